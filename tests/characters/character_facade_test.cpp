// The league's view of a person by id, and the developer menu that dresses the player figure as
// each biography in turn.

#include <gtest/gtest.h>

#include "characters/character.h"
#include "characters/customize_npc_menu.h"
#include "data/catalogs/gamer_data.h"
#include "data/characters/character_aspect.h"
#include "engine/ui/text.h"
#include "looks_fixture.h"

using DB::DAO;

namespace {

class CharacterTest : public LooksTest {
  protected:
    // Stores the three rows of one person, biography, looks and morphs, under the same id, so that
    // a figure can be dressed from it.
    static void saveBio(int id, const char* name) {
        auto bio = std::make_shared<DB::CCharacter_Bio>();
        bio->id = id;
        bio->sex = 1;
        bio->Name = DB::DbString(name);
        DAO::Character_Bio->save(bio, false);
        auto aspect = std::make_shared<DB::CCharacter_Aspect>();
        aspect->id = id;
        aspect->skin = DB::DbString("skin_m_White");
        aspect->eyes = DB::DbString("eyes_Blue");
        DAO::Character_Aspect->save(aspect, false);
        auto morph = std::make_shared<DB::CCharacter_Aspect_Morph>();
        morph->id = id;
        DAO::Character_Aspect_Morph->save(morph, false);
    }
};

// Id 42 has a gamer row but no biography, so constructing the facade has to make one. Id 77 has
// neither and stays empty.
TEST_F(CharacterTest, AGamerWithoutBioGetsOneGeneratedAndSavedAndTheMissingRowIsLogged) {
    auto gamer = std::make_shared<DB::CGamer_Data_Ceo>();
    gamer->id = 42;
    gamer->retiring_age = 30;
    DAO::Gamer_Data_Ceo->save(gamer, false);
    engine::LogCapture log;
    characters::Character character(42);
    ASSERT_TRUE(character._characterBio);
    EXPECT_EQ(character._characterBio->id.get(), 42);
    // Compares pointers: the facade holds the very object kept in the table, not a copy.
    EXPECT_EQ(DAO::Character_Bio->getByid(42), character._characterBio);
    EXPECT_TRUE(
        log.contains(engine::LogLevel::Error, "ESTOY INTENTANDO CREAR UN CHARACTER CON ID: 42"));

    log.clear();
    characters::Character nobody(77);
    EXPECT_FALSE(nobody._characterBio);
    // Without a biography there is no id to file a profile under, so the call gives nothing back
    // and, as the last check shows, saves nothing.
    EXPECT_FALSE(nobody.KYNProfile());
    EXPECT_TRUE(
        log.contains(engine::LogLevel::Error, "ESTOY INTENTANDO CREAR UN CHARACTER CON ID: 77"));
    EXPECT_FALSE(DAO::kyn_profile->getByid(77));
}

// KYNProfile is called three times here, through two facades. The first call makes, saves and logs
// the profile; the others must find it, hence one row and one error.
TEST_F(CharacterTest, AMissingProfileIsMadeOnceUnderTheBiosId) {
    saveBio(9, "Iker");
    engine::LogCapture log;
    characters::Character character(9);
    DB::Ckyn_profilePtr first = character.KYNProfile();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->id.get(), 9);
    EXPECT_EQ(DAO::kyn_profile->getByid(9), first);
    EXPECT_EQ(characters::Character(9).KYNProfile(), first);  // a second facade finds the saved row
    EXPECT_EQ(character.KYNProfile(), first);
    EXPECT_EQ(DAO::kyn_profile->fill()->size(), 1u);
    EXPECT_EQ(log.count(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(log.contains("ESTOY INTENTANDO cojer un profil null CON ID: 9"));
}

// The ids leave gaps, so a step has to go to the next stored biography and not to the id plus or
// minus one.
TEST_F(CharacterTest, TheMenuStepsThroughTheBiosAndKeepsTheFigureAtEitherEnd) {
    saveBio(1, "Uno");
    saveBio(3, "Tres");
    saveBio(5, "Cinco");
    characters::Customizer* figure = dress(3);
    auto* menu = engine::GameObject::create("Menu")->addComponent<characters::CustomizeNPCMenu>();
    // The label and the figure are set before setUp, which takes the starting id 3 from the figure
    // and writes the label.
    menu->npcNameText = engine::GameObject::create("Label")->addComponent<engine::ui::Text>();
    menu->playerFigure = figure;
    menu->setUp();
    EXPECT_EQ(menu->ID_NPC, 3);
    EXPECT_EQ(menu->npcNameText->text(), "3 Tres");

    struct Step {
        bool right;
        int id;
        const char* label;
    };
    // Starting at 3, the ids run 5, 5, 3, 1, 1, 3. A step past either end leaves id, figure and
    // label as they were, and the next step the other way works at once.
    const Step steps[] = {
        {true, 5, "5 Cinco"}, {true, 5, "5 Cinco"},  // past the last: the figure stays
        {false, 3, "3 Tres"}, {false, 1, "1 Uno"},
        {false, 1, "1 Uno"},  // before the first: the figure stays
        {true, 3, "3 Tres"},
    };
    for (const Step& s : steps) {
        s.right ? menu->OnbuttonRight() : menu->OnButtonLeft();
        EXPECT_EQ(menu->ID_NPC, s.id);
        EXPECT_EQ(figure->BioData()->id.get(), s.id);
        EXPECT_EQ(menu->npcNameText->text(), s.label);
    }

    // The figure still wears biography 3, so landing on 1 shows that the step is counted from
    // ID_NPC and not from the figure.
    menu->ID_NPC = 0;
    menu->OnbuttonRight();  // from none: bio 1
    EXPECT_EQ(figure->BioData()->id.get(), 1);
    EXPECT_EQ(menu->currentBio, DAO::Character_Bio->getByid(1));
}

}  // namespace
