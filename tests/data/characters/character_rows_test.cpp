/*
 * Tests the rows that make up a character, which are its bio, its looks and its morph weights, on
 * their way from text to stored row and back to text. Checks made while compiling come first and
 * fix which operations the types offer. The tests then load small tables, fetch rows by id and
 * change, save or delete them. Rows are handled through shared pointers, and a saved object is
 * itself the stored row. An id can be assigned just once, which is why new rows, numbering and
 * copies each get their own checks.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "character_tables_fixture.h"
#include "data/characters/character_aspect.h"
#include "data/characters/character_bio.h"
#include "data/characters/skins.h"
#include "data/store/set_once_id.h"

namespace DB {
namespace {

// The operations a table offers or leaves out, as the compiler sees them.
template <class Table>
constexpr bool hasDelete = requires(Table& t) {
    // The braces make an empty row pointer. The expression is only checked for validity and not
    // run, so nothing is deleted.
    t.Delete(typename Table::RowPtr{});
};
static_assert(hasDelete<CCharacter_AspectDAO>);
static_assert(!hasDelete<CCharacter_Aspect_MorphDAO>, "a morph row stays once stored");
template <class Row>
constexpr bool readsBirthday = requires(Row& r) {
    r.birthday;
};
template <class Row>
constexpr bool writesSpecialPrefab = requires(Row& r) {
    r.Special_prefab() = DbString("x");
};
// The birthday cannot be read directly, so a test below sets it with setBirthday and finds it
// again in the formatData text. Special_prefab() can be read but not assigned to.
static_assert(!readsBirthday<CCharacter_Bio> && !writesSpecialPrefab<CCharacter_Bio>);

using CharacterRows = CharacterTablesTest;

CCharacter_BioPtr bioWithId(int id) {
    auto bio = std::make_shared<CCharacter_Bio>();
    bio->id = id;
    return bio;
}

TEST_F(CharacterRows, BioNumberingFollowsTheHighestIdAndExplicitIds) {
    std::string text = "###Character_Bio\nid\tName\t\n";
    for (int id = 1; id <= 40; ++id)
        text += row({std::to_string(id), "N" + std::to_string(id)});
    load(text + row({"12", "Later"}) + "\n");
    auto& bios = *DAO::Character_Bio;
    ASSERT_EQ(bios.count(), 40u);
    EXPECT_EQ(bios.getByid(12)->Name, "Later");  // a duplicate replaces the earlier row
    // The steps share one table, so each builds on the one before. The first 0 takes 41, after the
    // loaded 40; 100 is kept, so the next 0 takes 101; 7 is below the highest id and leaves the
    // expected counter at 102.
    struct Step {
        int id;  // 0: numbered by the table
        int expectedId;
        int expectedCounter;
    };
    for (const auto& step :
         {Step{0, 41, 42}, Step{100, 100, 101}, Step{0, 101, 102}, Step{7, 7, 102}}) {
        // For a 0 step the row keeps its id unassigned, and save writes the new number into this
        // same object.
        auto bio = step.id ? bioWithId(step.id) : std::make_shared<CCharacter_Bio>();
        bios.save(bio, true);
        EXPECT_EQ(bio->id.get(), step.expectedId);
        EXPECT_EQ(bios.au, step.expectedCounter);
    }
}

TEST_F(CharacterRows, IdsAreWrittenOnce) {
    CCharacter_Bio bio;
    bio.id = 0;  // still unassigned
    bio.id = 5;
    // The value 5, which the id already has, is refused just like 6: what counts is that an id is
    // set, not whether it would change.
    for (int value : {5, 6}) {
        try {
            bio.id = value;
            ADD_FAILURE() << "an assigned id took " << value;
        } catch (const std::invalid_argument& e) {
            // The message is compared letter by letter, so rewording or translating it fails here.
            EXPECT_STREQ(e.what(), "no puedes cambiar el id una vez establecido");
        }
    }
    EXPECT_EQ(bio.id.get(), 5);
    CCharacter_Aspect looks;
    looks.id = 3;
    EXPECT_THROW(looks.id = 4, std::invalid_argument);
    CCharacter_Aspect_Morph morph;
    morph.id = 3;
    EXPECT_THROW(morph.id = 3, std::invalid_argument);
}

TEST_F(CharacterRows, BioTextsRoundTripAndShortLinesAreDropped) {
    // The capture has to exist before the load, because the line about the short row is logged
    // while the text is parsed.
    engine::LogCapture capture;
    load(
        "###Character_Bio\n"
        "id\tName\tSurname\tNick\tsex\tage\tbirthday\tid_Country\tSpecial_prefab\tSpecial_photo\t"
        "voiceType\tvoicePitch\tmorphType\t\n" +
        row({"7", "Ana\\nMaria", "Ruiz", "", "2", "24", "200", "3", "mum_1", "photo_7", "Voice3",
             "1.25", "etnia_latin_f"}) +
        "8\tShort\tline\t1\t20\n\n");  // five cells
    // The message names the table, the cells found and the cells expected. The expected 13 comes
    // from the section's own header; tests with shorter headers load shorter rows.
    EXPECT_TRUE(capture.contains(engine::LogLevel::Info, "Wrong parse data Character_Bio 5 13"));
    ASSERT_EQ(DAO::Character_Bio->count(), 1u);
    auto bio = DAO::Character_Bio->getByid(7);
    // A backslash followed by n in the text becomes a real line break in memory. formatData turns
    // it back, so that a row stays on one line.
    EXPECT_EQ(bio->Name, "Ana\nMaria");
    EXPECT_EQ(bio->Special_prefab(), "mum_1");
    EXPECT_EQ(bio->Special_photo(), "photo_7");
    const std::string written =
        "7\tAna\\nMaria\tRuiz\t\t2\t24\t200\t3\tmum_1\tphoto_7\tVoice3\t1.25\tetnia_latin_f\t";
    EXPECT_EQ(bio->formatData(), written);
    EXPECT_EQ(bio->getColumnNames(),
              "id\tName\tSurname\tNick\tsex\tage\tbirthday\tid_Country\tSpecial_prefab\t"
              "Special_photo\tvoiceType\tvoicePitch\tmorphType\t");

    // A TAB typed into a name is stored as a blank, so the row keeps its 13 cells.
    bio->Nick = DbString("Big\tBoss");
    bio->setBirthday(21);
    EXPECT_EQ(bio->Nick, "Big Boss");
    EXPECT_EQ(splitCells(bio->formatData()).size(), 14u);  // 13 cells and the final TAB
    // Cells are counted from 0, so index 6 is the birthday column.
    EXPECT_EQ(splitCells(bio->formatData())[6], "21");
}

TEST_F(CharacterRows, CharacterBioListIsTheFirstListReadAndHoldsAddedBiosOnce) {
    load("###Character_Bio\nid\tName\t\n" + row({"1", "Ana"}) + row({"2", "Bea"}) + "\n");
    // Kept for the whole test, so that later comparisons can tell this same list from a rebuilt
    // one with equal rows.
    auto first = DAO::Character_Bio->fill();
    const auto& list = CCharacter_BioDAO::CharacterBioList();
    EXPECT_EQ(list, first);  // the very list object
    auto bio = std::make_shared<CCharacter_Bio>();
    CCharacter_BioDAO::addCharacterBio(bio);
    // The first call numbers the bio 3, after the loaded 1 and 2, and puts it in the list; the
    // second finds it there and adds nothing.
    CCharacter_BioDAO::addCharacterBio(bio);
    EXPECT_EQ(bio->id.get(), 3);
    EXPECT_EQ(DAO::Character_Bio->getByid(3), bio);
    EXPECT_EQ(CCharacter_BioDAO::CharacterBioList(), first);  // never rebuilt
    EXPECT_EQ(std::count(list->begin(), list->end(), bio), 1);
    EXPECT_EQ(list->size(), 3u);
}

TEST_F(CharacterRows, MorphColumnsAreReadByTheirExactNames) {
    // The header holds both spellings with different values, 0.9 and 0.25, so the result shows
    // which column feeds the member. Weights are read as they stand here, without the division by
    // 100 that applying a template brings.
    load("###Character_Aspect_Morph\nid\tasian\tnariz_pequena\tnariz_pequeña\tpecho\t\n" +
         row({"4", "0.5", "0.9", "0.25", "1"}) + "\n");
    auto morph = DAO::Character_Aspect_Morph->getByid(4);
    ASSERT_TRUE(morph);
    EXPECT_FLOAT_EQ(morph->asian, 0.5f);
    EXPECT_FLOAT_EQ(morph->nariz_pequena, 0.25f);  // the column with the tilde
    EXPECT_FLOAT_EQ(morph->pecho, 1.0f);
    // Every weight the header leaves out stays 0.
    EXPECT_EQ(morph->african, 0.0f);
    EXPECT_EQ(morph->ojos_pequenos, 0.0f);
    EXPECT_EQ(morph->barriga, 0.0f);
    // The ten characters cover id, asian and the first letter of the third column.
    EXPECT_EQ(CCharacter_Aspect_Morph().getColumnNames().substr(0, 10), "id\tasian\ta");
}

TEST_F(CharacterRows, LooksCopiesCarryTheIdAndDeletingLooksKeepsTheMorphRow) {
    load("###Character_Aspect\nid\tskin\tmask\that\ttorso\t\n" +
         row({"9", "skin_m_Latin", "", "", "torso_m_tshirt_shark"}) +
         "\n###Character_Aspect_Morph\nid\tasian\t\n" + row({"9", "0.3"}) + "\n");
    auto looks = DAO::Character_Aspect->getByid(9);
    EXPECT_EQ(looks->mask, "");
    EXPECT_EQ(looks->hat, "");
    // The copy constructor carries the assigned id over, so the copy can be changed and saved in
    // place of the original.
    auto copy = std::make_shared<CCharacter_Aspect>(*looks);
    EXPECT_EQ(copy->id.get(), 9);
    EXPECT_EQ(copy->formatData(), looks->formatData());
    copy->torso = DbString("torso_m_esport_tshirt");
    // Saving the copy replaces the row with the same id 9, so the count stays at 1.
    DAO::Character_Aspect->save(copy, true);
    EXPECT_EQ(DAO::Character_Aspect->getByid(9), copy);
    EXPECT_EQ(DAO::Character_Aspect->count(), 1u);

    EXPECT_TRUE(DAO::Character_Aspect->Delete(copy));
    // The second call finds no such row any more and reports that with false.
    EXPECT_FALSE(DAO::Character_Aspect->Delete(copy));
    EXPECT_FALSE(DAO::Character_Aspect->getByid(9));
    // The morph row shares the id 9 but is not removed along with the looks.
    ASSERT_TRUE(DAO::Character_Aspect_Morph->getByid(9));
    EXPECT_FLOAT_EQ(DAO::Character_Aspect_Morph->getByid(9)->asian, 0.3f);
}

TEST_F(CharacterRows, HairColoursAreTheBasicOrCosplayHairRows) {
    // eyes_Blue is left out by its part. hair_odd is in neither list, because its type "basic" is
    // compared exactly and differs from "Basic".
    load(section("List_Skins", {"id", "part", "type"},
                 {{"hair_black", "hair", "Basic"},
                  {"eyes_Blue", "eye", "Basic"},
                  {"hair_green", "hair", "cosplay"},
                  {"hair_red", "hair", "Basic"},
                  {"hair_odd", "hair", "basic"}}));
    auto ids = [](const std::vector<CList_SkinsPtr>& rows) {
        std::vector<std::string> out;
        for (const auto& r : rows)
            out.push_back(r->id);
        return out;
    };
    EXPECT_EQ(ids(CCharacter_AspectDAO::GetHairColors(false)),
              (std::vector<std::string>{"hair_black", "hair_red"}));
    EXPECT_EQ(ids(CCharacter_AspectDAO::GetHairColors(true)),
              (std::vector<std::string>{"hair_green"}));
}

}  // namespace
}  // namespace DB
