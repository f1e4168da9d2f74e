/*
 * Loads small hand-written tables into a fresh hub and reads them back through the table finders,
 * the named row members and the functions that apply a template. The expectations fix which
 * spelling, duplicate or marker counts. The outfit tests share a fixture that presets a look, so
 * that a changed column can be told from a kept one. The later template tests go a step further
 * and apply a found row to a look or to a set of morph weights. The base fixture's SetUp has to
 * run before a load, because it creates the hub that the DAO members belong to.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "character_tables_fixture.h"
#include "data/characters/character_aspect.h"
#include "data/characters/character_bio.h"
#include "data/characters/cloth.h"
#include "data/characters/cloth_templates.h"
#include "data/characters/morph_templates.h"
#include "data/characters/npc_random_definition.h"
#include "data/characters/owned_cloth.h"
#include "data/characters/skins.h"
#include "data/characters/template_apply.h"

namespace DB {
namespace {

// True when the table offers a getByid that takes 0. Because Table is a template parameter, a
// missing member gives false here instead of a compile error.
template <class Table>
constexpr bool hasGetByid = requires(Table& t) {
    t.getByid(0);
};
// Checked while compiling: giving this table a getByid that accepts an int stops the build.
static_assert(!hasGetByid<CList_Npc_Random_DefinitionDAO>, "the generator reads fill() only");

using Catalogues = CharacterTablesTest;

// Reduces rows to their ids in list order, so one comparison covers content, order and count. It
// is a template because it takes both the list behind fill() and the lists the finders return.
template <class List>
std::vector<std::string> idsOf(const List& rows) {
    std::vector<std::string> out;
    for (const auto& r : rows) {
        // Binding to a const DbString reference also works for an id field that merely converts to
        // DbString; a temporary made that way lives until the end of the loop body.
        const DbString& id = r->id;
        out.push_back(id.str());
    }
    return out;
}
using Ids = std::vector<std::string>;

// Five lines give four rows. The second skin_m_Latin line takes over the place of the first, so
// the id stays at the front of the list while its type becomes cosplay, and the finder for Basic
// no longer returns it.
TEST_F(Catalogues, SkinFindersCompareExactlyAndMembersBindTheLaterDuplicate) {
    load(section("List_Skins", {"id", "part", "type", "template_morf", "sex"},
                 {{"skin_m_Latin", "skin", "Basic", "etnia_latin", "1"},
                  {"eyes_Blue", "eye", "Basic", "", "0"},
                  {"skin_m_White", "skin", "Basic", "etnia_german", "1"},
                  {"skin_m_Latin", "skin", "cosplay", "etnia_latin", "1"},
                  {"skin_f_White", "skin", "Basic", "etnia_german", "2"}}));
    auto& skins = *DAO::List_Skins;
    EXPECT_EQ(idsOf(*skins.fill()),
              (Ids{"skin_m_Latin", "eyes_Blue", "skin_m_White", "skin_f_White"}));
    EXPECT_EQ(skins.skin_m_Latin->type, "cosplay");
    EXPECT_TRUE(skins.eyes_Blue);
    // A named member whose id is not among the loaded rows tests false; the load itself still
    // succeeds.
    EXPECT_FALSE(skins.skin_RANDOM);
    // This counts the named members, bound or not, so it is 36 although four rows are loaded.
    // Adding or removing a member means changing the number.
    EXPECT_EQ(skins.namedRows().size(), 36u);
    // An empty key is an ordinary value for this finder and matches the row whose template_morf
    // cell is empty.
    EXPECT_EQ(skins.getBytemplate_morf("")->id, "eyes_Blue");
    // Two rows hold etnia_german. The finder for a single row returns the first in list order,
    // skin_m_White, and not skin_f_White.
    EXPECT_EQ(skins.getBytemplate_morf("etnia_german")->id, "skin_m_White");
    EXPECT_FALSE(skins.getBytemplate_morf("etnia_German"));
    EXPECT_EQ(idsOf(skins.fillBypart("skin")).size(), 3u);
    EXPECT_TRUE(skins.fillBypart("Skin").empty());
    EXPECT_EQ(idsOf(skins.fillBytype("Basic")), (Ids{"eyes_Blue", "skin_m_White", "skin_f_White"}));
}

TEST_F(Catalogues, ClothFindersAndNamedPieces) {
    load(section("List_Cloth", {"id", "bodypart", "material", "inicial", "Prob_Mult"},
                 {{"torso_m_tshirt_team", "Torso", "team", "0", "0"},
                  {"piercing_emty", "Piercing", "", "1", "1"},
                  {"mask_empty", "Mask", "", "1", "0"},
                  {"torso_m_esport_tshirt", "Torso", "esport", "2", "0.5"},
                  {"torso_m_tshirt_team", "Torso", "team2", "0", "0"}}));
    auto& cloth = *DAO::List_Cloth;
    EXPECT_EQ(cloth.namedRows().size(), 507u);
    EXPECT_EQ(cloth.torso_m_tshirt_team->material, "team2");
    // The constant and the named member must lead to one and the same row.
    EXPECT_EQ(cloth.piercing_emty, cloth.getByid(DbString(kEmptyPiercing)));
    EXPECT_FALSE(cloth.torso_f_tshirt_team);
    EXPECT_FALSE(cloth.namedRow("mask_empty"));  // a row, but no named member
    EXPECT_EQ(idsOf(cloth.fillBybodypart("Torso")),
              (Ids{"torso_m_tshirt_team", "torso_m_esport_tshirt"}));
    EXPECT_TRUE(cloth.fillBybodypart("torso").empty());
    // "All" has no special meaning for this finder: it is compared like other text, matches no row
    // and gives an empty list, not the whole catalogue.
    EXPECT_TRUE(cloth.fillBybodypart("All").empty());
    EXPECT_EQ(cloth.torso_m_esport_tshirt->inicial, 2);
    EXPECT_FLOAT_EQ(cloth.torso_m_esport_tshirt->Prob_Mult, 0.5f);
    auto list = cloth.fill();
    // Two calls in a row, with no change between them, give equal lists.
    EXPECT_EQ(cloth.fill(), list);
    // A null piece is accepted and gives no sprite.
    EXPECT_FALSE(CList_ClothDAO::GetStoreSprite(nullptr));
}

// Holds two outfits, with a look and a bio to apply them to. The outfits put the markers in
// different columns, so between them they clear, keep and set values.
class OutfitTemplates : public CharacterTablesTest {
  protected:
    void SetUp() override {
        CharacterTablesTest::SetUp();
        const std::vector<std::string> header{"id",    "hat",        "eyes", "hair", "glasses",
                                              "torso", "hair_color", "sex",  "skin"};
        load(section("List_Cloth_Templates", header,
                     {{"outfit_m_punk", "no", "random", " hair_m_crest ", " no", "random", "C8641E",
                       "1", "skin_m_White"},
                      {"outfit_f_echeleon", "hat_empty", "eyes_Blue", "no", "glasses_empty",
                       "torso_f_suit_black", "random", "2", "no"}}) +
             section("List_Cloth", {"id", "bodypart"}, {{"hair_f_standard", "Hair"}}));
        looks = std::make_shared<CCharacter_Aspect>();
        // Goes through pointers to members to give each listed column the value "old"; a column
        // that still reads "old" after an apply was left alone. head, neck and mask are included
        // although the loaded outfit table has no such columns.
        for (DbString CCharacter_Aspect::*column :
             {&CCharacter_Aspect::hat, &CCharacter_Aspect::eyes, &CCharacter_Aspect::hair,
              &CCharacter_Aspect::glasses, &CCharacter_Aspect::torso, &CCharacter_Aspect::head,
              &CCharacter_Aspect::neck, &CCharacter_Aspect::mask, &CCharacter_Aspect::skin,
              &CCharacter_Aspect::hair_color})
            (*looks).*column = DbString("old");
        bio = std::make_shared<CCharacter_Bio>();
    }
    CCharacter_AspectPtr looks;
    CCharacter_BioPtr bio;
};

TEST_F(OutfitTemplates, MarkersAreExactAndOtherValuesTrimmed) {
    // The table compares ids as they stand, so the blanks make this look-up fail.
    // applyClothTemplate accepts the same text on the next line, so the trimming is done there and
    // not in the table.
    EXPECT_FALSE(DAO::List_Cloth_Templates->getByid(DbString(" outfit_m_punk ")));
    ASSERT_TRUE(applyClothTemplate(" outfit_m_punk ", looks.get(), bio.get()));
    struct Case {
        DbString CCharacter_Aspect::*column;
        const char* expected;
    };
    // Markers are compared before the blanks are cut off: "no" empties the hat, while " no" misses
    // that test and is stored as the id "no". The hair piece hair_m_crest is set although
    // List_Cloth holds just hair_f_standard, so an outfit's pieces are not looked up in the
    // catalogue when applied.
    for (const auto& c :
         {Case{&CCharacter_Aspect::hat, ""},      // "no": empty
          Case{&CCharacter_Aspect::eyes, "old"},  // "random": kept
          Case{&CCharacter_Aspect::hair, "hair_m_crest"},
          Case{&CCharacter_Aspect::glasses, "no"},    // " no" is a piece id
          Case{&CCharacter_Aspect::torso, "random"},  // no keep marker here
          Case{&CCharacter_Aspect::hair_color, "C8641E"},
          Case{&CCharacter_Aspect::skin, "skin_m_White"}, Case{&CCharacter_Aspect::head, "old"},
          Case{&CCharacter_Aspect::neck, "old"}, Case{&CCharacter_Aspect::mask, "old"}})
        EXPECT_EQ((*looks).*c.column, c.expected);
    EXPECT_EQ(bio->sex, 1);

    // The second outfit goes on top of the first: its skin "no" wipes skin_m_White, its "random"
    // hair colour keeps the C8641E of the first, and the sex changes from 1 to 2.
    ASSERT_TRUE(applyClothTemplate("outfit_f_echeleon", looks.get(), bio.get()));
    EXPECT_EQ(looks->skin, "");
    EXPECT_EQ(looks->eyes, "eyes_Blue");
    EXPECT_EQ(looks->hair_color, "C8641E");
    EXPECT_EQ(bio->sex, 2);
    EXPECT_FALSE(applyClothTemplate("", looks.get(), bio.get()));
    EXPECT_FALSE(applyClothTemplate("outfit_missing", looks.get(), bio.get()));
}

TEST_F(OutfitTemplates, OutfitTypesMapToTemplateIds) {
    const auto& ids = CList_Cloth_TemplatesDAO::ClothTemplateIds();
    // Equal addresses show that the map is handed out by reference and not built anew for each
    // call.
    EXPECT_EQ(&ids, &CList_Cloth_TemplatesDAO::ClothTemplateIds());
    EXPECT_EQ(ids.size(), 17u);
    // The loop finds an enum value that has no template id, while the count above notices entries
    // added or dropped.
    for (auto type : EnumUtil::GetValueList<ClothTemplateType>())
        EXPECT_TRUE(ids.count(type)) << enumName(type);
    // The two ids differ in a capital as well as in the sex letter, so one cannot be derived from
    // the other by swapping m and f.
    EXPECT_EQ(ids.at(ClothTemplateType::QOR_WARRIOR_M), "outfit_m_qorWarrior");
    EXPECT_EQ(ids.at(ClothTemplateType::QOR_WARRIOR_F), "outfit_f_qorwarrior");
    EXPECT_EQ(CList_Cloth_TemplatesDAO::getClothTemplate(ClothTemplateType::ECHELEON_F),
              DAO::List_Cloth_Templates->outfit_f_echeleon.row());
    // This type has an id in the map but no loaded row, and the result is then empty.
    EXPECT_FALSE(CList_Cloth_TemplatesDAO::getClothTemplate(ClothTemplateType::ECHELEON_M));
    EXPECT_EQ(DAO::List_Cloth_Templates->namedRows().size(), 61u);
}

TEST_F(Catalogues, MorphTemplatesGiveWeightsAndFlags) {
    load(section("List_Morph_Bodies_Templates", {"id", "sex", "hombros", "barriga", "pecho"},
                 {{"body_fat", "1", "150", "0", "100"}}) +
         section("List_Morph_Faces_Templates",
                 {"id", "is_in_character_creator", "sex", "asian", "nariz_pequeña", "cejas_finas"},
                 {{"face_round", " TRUE ", "1", "True", "50", "10"},
                  {"face_elf", "1", "0", "False", "20", "0"},
                  {"face_sharp_f", "true", "2", "False", "0", "0"}}) +
         section("List_Morph_Templates",
                 {"id", "hair", "hair_color", "eyes", "asian", "african", "ojos_pequeños"},
                 {{"etnia_chinito", "hair_m_asian", "1C1714", "eyes_Black", "90", "0", "40"}}));
    auto faces = DAO::List_Morph_Faces_Templates.get();
    // " TRUE " and "true" both read as true, so capitals and surrounding blanks do not matter. The
    // cell "1" reads as false, which puts face_elf in the other list.
    EXPECT_EQ(idsOf(faces->fillByis_in_character_creator(true)),
              (Ids{"face_round", "face_sharp_f"}));
    EXPECT_EQ(idsOf(faces->fillByis_in_character_creator(false)), (Ids{"face_elf"}));
    // The flag is written as True however it was spelled in the text, and the last False belongs
    // to a flag column that the header leaves out.
    EXPECT_EQ(faces->face_round->formatData().substr(0, 28), "face_round\tTrue\t1\tTrue\tFalse");
    EXPECT_TRUE(DAO::List_Morph_Bodies_Templates->body_fat);
    EXPECT_TRUE(DAO::List_Morph_Templates->etnia_chinito);

    CCharacter_Aspect_Morph morph;
    // Set beforehand to show which template touches it: the body and face templates leave 0.7
    // alone, the ethnic one replaces it.
    morph.asian = 0.7f;
    // Template cells are percentages, and applying them divides by 100: hombros 150 becomes 1.5
    // and pecho 100 becomes 1.
    applyBodyTemplate(*DAO::List_Morph_Bodies_Templates->body_fat, morph);
    EXPECT_FLOAT_EQ(morph.hombros, 1.5f);  // not clamped
    EXPECT_FLOAT_EQ(morph.pecho, 1.0f);
    EXPECT_EQ(morph.barriga, 0.0f);
    applyFaceTemplate(*faces->face_round, morph);
    EXPECT_FLOAT_EQ(morph.nariz_pequena, 0.5f);
    EXPECT_FLOAT_EQ(morph.cejas_finas, 0.1f);
    EXPECT_FLOAT_EQ(morph.asian, 0.7f);  // a face template leaves the ethnic weights

    CCharacter_Aspect looks;
    looks.hair = DbString("hair_m_standard");
    EXPECT_FALSE(applyEthnicTemplate("no", looks, &morph));
    EXPECT_FALSE(applyEthnicTemplate("etnia_missing", looks, &morph));
    // The hair stays because hair_m_asian is not in the loaded List_Cloth, yet the call still
    // succeeds. Eyes and hair colour are taken without such a check, as no List_Skins is loaded
    // here.
    ASSERT_TRUE(applyEthnicTemplate("etnia_chinito", looks, &morph));
    EXPECT_EQ(looks.hair, "hair_m_standard");  // the catalogue has no such hair piece
    EXPECT_EQ(looks.eyes, "eyes_Black");
    EXPECT_EQ(looks.hair_color, "1C1714");
    EXPECT_FLOAT_EQ(morph.asian, 0.9f);
    EXPECT_FLOAT_EQ(morph.ojos_pequenos, 0.4f);
    // The ethnic template also resets weights it has no cell for: the 0.5 that face_round set is
    // back at 0.
    EXPECT_EQ(morph.nariz_pequena, 0.0f);
}

TEST_F(Catalogues, OwnedClothesHoldCataloguePiecesOnce) {
    load(section("List_Cloth", {"id", "bodypart"},
                 {{"hat_m_lana", "Hat"}, {"torso_m_qor", "Torso"}}));
    // Five calls leave two rows: the repeated hat adds nothing, and the unknown and the empty id
    // are turned away.
    for (const char* id : {"hat_m_lana", "hat_m_lana", "torso_m_qor", "hat_m_missing", ""})
        Cplayer_own_ClothDAO::GiveCloth(id);
    EXPECT_EQ(idsOf(*DAO::player_own_Cloth->fill()), (Ids{"hat_m_lana", "torso_m_qor"}));
    EXPECT_EQ(DAO::player_own_Cloth->fill()->front()->formatData(), "hat_m_lana\t");
}

TEST_F(Catalogues, RandomDefinitionsAreNumberedInOrder) {
    load(section("List_Npc_Random_Definition", {"id", "List_skins_id", "morph_faces_templates"},
                 {{"0", "skin_m_Latin", "face_round"},
                  {"", "skin_m_Latin", "face_round"},
                  {"10", "skin_f_Latin", ""},
                  {"0", "skin_f_Latin", ""}}));
    auto rows = *DAO::List_Npc_Random_Definition->fill();
    std::vector<int> ids;
    for (const auto& r : rows) {
        ids.push_back(r->id);
        EXPECT_EQ(r->morph__faces_templates, DbString::absent());  // one underscore: no column
    }
    // A row whose id is 0 or empty gets the number after the highest so far, giving 1 and 2. The
    // explicit 10 is kept and moves the numbering on, so the last 0 becomes 11.
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 10, 11}));
}

}  // namespace
}  // namespace DB
