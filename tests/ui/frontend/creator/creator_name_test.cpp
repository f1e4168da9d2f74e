/*
 * Checks the last steps of creating a character: the talents screen, the name screen opened over
 * it, and where finishing or going back leads. The fixture puts a recorder in place of the
 * cinematic port, resets the scene loader and saves a bio for the player, so that a test can read
 * which cinematic and which scene were asked for. The tests reach the name screen through the
 * talents' continue handler, fill its field and invoke its buttons. The game type and the loading
 * scene are static state, so TearDown resets both.
 */
#include "ui/frontend/creator/ui_character_creator_name.h"

#include "data/catalogs/random_names.h"

#include <gtest/gtest.h>

#include "character_creator_fixture.h"
#include "club/flow/new_game_ports.h"
#include "core/scene/scene_loader.h"
#include "engine/ui/input_field.h"
#include "support/stand_in.h"
#include "ui/frontend/creator/ui_character_creator_talents.h"

namespace {

// Keeps the types in the order of the calls and plays nothing. An empty list means that no
// cinematic was asked for, and a repeated entry that one was asked for twice.
class RecordedCinematic : public club::CinematicPort {
  public:
    void setCinematicType(club::CEOCinematicType type) override { types.push_back(type); }
    std::vector<club::CEOCinematicType> types;
};

TEST(CreatorNameText, OnlyANameWithALetterFinishesAndItIsStoredTrimmed) {
    for (const char* blank : {"", "   ", "\t \n"})
        EXPECT_FALSE(ui::isUsableName(blank)) << '"' << blank << '"';
    EXPECT_TRUE(ui::isUsableName(" Ana "));
    EXPECT_EQ(ui::trimmedName(" Ana "), "Ana");
    // Only the ends are trimmed, tabs included; the space between the two words stays.
    EXPECT_EQ(ui::trimmedName("\tAna María  "), "Ana María");
    EXPECT_EQ(ui::trimmedName("   "), "");
}

class CreatorNameTest : public CreatorTest {
  protected:
    void SetUp() override {
        CreatorTest::SetUp();
        if (HasFatalFailure()) return;
        cinematic = standIn<club::CinematicPort>(std::make_shared<RecordedCinematic>());
        core::SceneLoader::resetForTesting();
        // The fixture holds no sheet table: the data manager's player is bio 0.
        auto bio = std::make_shared<DB::CCharacter_Bio>();
        bio->id = 0;
        bio->sex = 1;
        // Saved before dress, so that the player's row is already there when the character is set
        // up.
        DB::DAO::Character_Bio->save(bio, false);
        dress({});
    }
    void TearDown() override {
        // A test may leave a scene marked as loading and another game type set; the next one must
        // start with neither.
        core::SceneLoader::resetForTesting();
        core::GameMode_DataManager::setGameType(core::GameType::HISTORY);
        CreatorTest::TearDown();
    }
    // The talents opened as by the creator's completion, and the name screen over them.
    ui::UICharacterCreatorPanelName* openName() {
        manager->ShowGUI(ui::GUIType::CHARACTER_CREATOR_TALENTS);
        frames(2);
        auto* loader = manager->GetGUI(ui::GUIType::CHARACTER_CREATOR_TALENTS, "");
        talents =
            loader ? dynamic_cast<ui::UICharacterCreatorTalents*>(loader->screen.get()) : nullptr;
        // A null result covers both a missing loader and a screen of another type; the tests
        // assert on it before they go on.
        if (!talents) return nullptr;
        // The frames after this call let the name screen come up before its pointer is read.
        talents->onClickContinue();
        frames(2);
        return talents->namePanelScreen.get();
    }

    RecordedCinematic* cinematic = nullptr;
    ui::UICharacterCreatorTalents* talents = nullptr;
};

TEST_F(CreatorNameTest, BlankKeepsFinishOffAndANewClubGameStartsWithTheManagersPresentation) {
    // The game type decides where finishing leads: this one goes to the cinematics scene with the
    // presentation, CEO_MODE to the team choice without a cinematic.
    core::GameMode_DataManager::setGameType(core::GameType::PRO_MODE);
    ui::UICharacterCreatorPanelName* name = openName();
    ASSERT_TRUE(name && name->nameInputField && name->finishButton);
    EXPECT_FALSE(name->finishButton->isInteractable());
    name->nameInputField->setText("   ");
    EXPECT_FALSE(name->finishButton->isInteractable());
    // Invoking onClick directly goes past the disabled button, so this shows that the handler
    // itself refuses a blank name.
    name->finishButton->onClick.invoke();
    EXPECT_EQ(core::SceneLoader::LoadingScene(), core::SceneType::NONE);

    name->nameInputField->setText(" Ana ");
    EXPECT_TRUE(name->finishButton->isInteractable());
    name->finishButton->onClick.invoke();
    // Stands for a double click made before the screen has closed: the recorder must still hold a
    // single entry.
    name->finishButton->onClick.invoke();
    EXPECT_EQ(mode->DataManager()->GetPlayerName(), "Ana");
    EXPECT_EQ(core::SceneLoader::LoadingScene(), core::SceneType::CEO_CINEMATICS);
    EXPECT_EQ(cinematic->types, std::vector{club::CEOCinematicType::PresentacionCEO});
    frames(2);
    EXPECT_FALSE(manager->IsScreenOpen(ui::GUIType::CHARACTER_CREATION_NAME));
}

TEST_F(CreatorNameTest, TheNameFieldLeavesOutWhatATableCellCannotHold) {
    ui::UICharacterCreatorPanelName* name = openName();
    ASSERT_TRUE(name && name->nameInputField);
    name->nameInputField->activateInputField();
    // The literal is five characters, A, backslash, n, a, backslash, and not a line break. Both
    // backslashes are dropped and "Ana" is left.
    name->nameInputField->typeText("A\\na\\");
    EXPECT_EQ(name->nameInputField->text(), "Ana");
}

TEST_F(CreatorNameTest, TheManagersModeGoesOnToTheTeamChoice) {
    core::GameMode_DataManager::setGameType(core::GameType::CEO_MODE);
    ui::UICharacterCreatorPanelName* name = openName();
    ASSERT_TRUE(name);
    name->nameInputField->setText("Leo");
    name->finishButton->onClick.invoke();
    EXPECT_EQ(core::SceneLoader::LoadingScene(), core::SceneType::CEO_SELECT_TEAM);
    EXPECT_TRUE(cinematic->types.empty());
}

TEST_F(CreatorNameTest, BackReturnsToTheCreatorAndClosesTheTalents) {
    ui::UICharacterCreatorPanelName* name = openName();
    ASSERT_TRUE(name && name->backButton);
    press(name->backButton);
    frames(30);
    EXPECT_TRUE(manager->IsScreenOpen(ui::GUIType::CHARACTER_CREATION));
    EXPECT_FALSE(manager->IsScreenOpen(ui::GUIType::CHARACTER_CREATOR_TALENTS));
    EXPECT_FALSE(manager->IsScreenOpen(ui::GUIType::CHARACTER_CREATION_NAME));
    // Going back must keep the character as dressed, not start it afresh.
    EXPECT_EQ(mode->GetPlayerCustomizer()->AspectData()->torso.str(), "torso_m_tshirt_shark");
}

// The name and talent steps are left by their own buttons: Escape (the back request) on them
// must not close them and leave the creation with no screen to go on from.
TEST_F(CreatorNameTest, EscapeLeavesTheNameStepsOpen) {
    ui::UICharacterCreatorPanelName* name = openName();
    ASSERT_TRUE(name);
    // Two requests, because two screens are stacked: if the first were to close the name screen,
    // the second could close the talents beneath it.
    for (int press = 0; press < 2; ++press) {
        manager->CloseLastOpenedGUIRequest();
        frames(30);
    }
    EXPECT_TRUE(manager->IsScreenOpen(ui::GUIType::CHARACTER_CREATION_NAME));
    EXPECT_TRUE(manager->IsScreenOpen(ui::GUIType::CHARACTER_CREATOR_TALENTS));
}

TEST_F(CreatorNameTest, TheScreensOwnNameMakersGiveAFirstNameOfTheirTable) {
    ui::UICharacterCreatorPanelName* name = openName();
    ASSERT_TRUE(name);
    // With no row saved the maker gives an empty name and does not fail. The rows below are added
    // while the screen is open, so the table has to be read at each call.
    EXPECT_EQ(name->GenerateRandomMaleName(), "");
    auto male = std::make_shared<DB::CRandonmatic_Human_Names_Male>();
    male->id = 1;
    male->name = DB::DbString("Iker");
    DB::DAO::Randonmatic_Human_Names_Male->save(male, false);
    auto female = std::make_shared<DB::CRandonmatic_Human_Names_Females>();
    female->id = 1;
    female->name = DB::DbString("Lucia");
    DB::DAO::Randonmatic_Human_Names_Females->save(female, false);
    // With one row saved in each table the random draw has a single outcome, which allows an exact
    // comparison.
    EXPECT_EQ(name->GenerateRandomMaleName(), "Iker");
    EXPECT_EQ(name->GenerateRandomFemaleName(), "Lucia");
}

}  // namespace
