// The new club's players overview and its basic gamer editor: the cards, the names written at
// each end of edit, the country handed back by the popup and the hand-back of the controls.

#include "ui/club/new_club/ui_ceo_creator_team_players.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "club/flow/ceo_flow_state_events.h"
#include "club/flow/create_team_extras.h"
#include "creator_team_fixture.h"
#include "data/characters/character_bio.h"
#include "data/hub/dao.h"
#include "data/world/countries.h"
#include "engine/core/log.h"
#include "engine/ui/input_field.h"
#include "engine/ui/selectable.h"
#include "support/ui_input.h"
#include "ui/club/new_club/ui_ceo_creator_team_conference.h"
#include "ui/framework/widgets/gamer_avatar_box.h"

namespace {

using ui::GUIType;
using ui::UICEOCreatorTeamGamerEditBasic;
using ui::UICEOCreatorTeamPlayers;

// Forty frames at 1/60 of a second are about 0.67 seconds, a margin of ten frames over the thirty
// that half a second takes.
constexpr int kHalfSecondFrames = 40;

// Opens the players overview on team 7 and reaches the basic editor through the first card, as a
// player would. Next serves as the probe for who holds the controls: it sends CEONewGame_NextStep
// when the overview has them and nothing while another screen does.
class TeamPlayersTest : public CreatorTeamTest {
  protected:
    void SetUp() override {
        CreatorTeamTest::SetUp();
        // Team 7 has five starters (700 to 704); two substitutes make seven.
        addGamer(705, 1, 7, 900, 40)->current_position = 6;
        // addGamer puts a contracted gamer in the natural position, so both substitutes are moved
        // to 6 and 7, behind the five starters.
        addGamer(706, 2, 7, 900, 40)->current_position = 7;
        // Shown after the substitutes are saved, so that the overview finds seven gamers when it
        // opens.
        gui->ShowGUI(GUIType::CEO_CREATE_TEAM_PLAYERS);
        overview = dynamic_cast<UICEOCreatorTeamPlayers*>(
            gui->GetGUI(GUIType::CEO_CREATE_TEAM_PLAYERS)->screen.get());
        ASSERT_TRUE(overview);
        frames(3);
    }
    // editingGamerId is static; without the reset, the gamer picked in one test would still be set
    // in the next.
    void TearDown() override {
        club::CEOState_CreateTeam_Extras::resetStatics();
        CreatorTeamTest::TearDown();
    }

    // Clicks the card's button instead of showing the editor directly, so the overview's own
    // handler runs and gives up the controls. Returns null if the editor did not open.
    UICEOCreatorTeamGamerEditBasic* editFirst() {
        overview->avatarCreatorBoxes[0]->editBasicButton->onClick.invoke();
        frames(2);
        auto* loader = gui->GetGUI(GUIType::CEO_CREATE_TEAM_PLAYERS_EDIT_BASIC);
        return loader ? dynamic_cast<UICEOCreatorTeamGamerEditBasic*>(loader->screen.get())
                      : nullptr;
    }
    int firstGamer() const { return overview->avatarCreatorBoxes[0]->gamerDataCEO->id; }
    bool editorOpen() const {
        return gui->IsScreenOpen(GUIType::CEO_CREATE_TEAM_PLAYERS_EDIT_BASIC);
    }

    UICEOCreatorTeamPlayers* overview = nullptr;
};

// Two gamers more than there are cards: the list keeps seven, while the cards stop at the fifth.
// The cards are compared by pointer, so they must hold the team's own gamer objects and not
// copies.
TEST_F(TeamPlayersTest, SevenGamersFillFiveCardsWithTheFirstFiveInContractOrder) {
    const auto gamers = team->getAllGamerDataCeo();
    ASSERT_EQ(gamers.size(), 7u);
    ASSERT_TRUE(overview->gamerDataList);
    EXPECT_EQ(overview->gamerDataList->size(), 7u);
    ASSERT_EQ(overview->avatarCreatorBoxes.size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(overview->avatarCreatorBoxes[i]->gamerDataCEO, gamers[i]) << i;
        EXPECT_EQ(overview->avatarCreatorBoxes[i]->avatarBox.get(), overview->avatarBoxes[i].get());
    }
}

TEST_F(TeamPlayersTest, TheNameFieldsLeaveOutWhatATableCellCannotHold) {
    UICEOCreatorTeamGamerEditBasic* editor = editFirst();
    ASSERT_TRUE(editor);
    const int id = firstGamer();
    for (engine::ui::InputField* field :
         {editor->nameInputField.get(), editor->surnameInputField.get(),
          editor->nickInputField.get()}) {
        ASSERT_TRUE(field);
        field->setText("");
        field->activateInputField();
        // The typed text is a backslash followed by the letter n, not a line break. Dropping both
        // backslashes therefore leaves the n in place and gives "Ronok".
        field->typeText("Ro\\nok\\");
        field->deactivateInputField();
        EXPECT_EQ(field->text(), "Ronok");
    }
    // The commit button has not been pressed: leaving the field is enough to store the nick.
    EXPECT_EQ(DB::DAO::Character_Bio->getByid(id)->Nick.str(), "Ronok");
}

TEST_F(TeamPlayersTest, ANickIsStoredAtTheEndOfItsEditAndTheCommitHandsTheControlsBack) {
    UICEOCreatorTeamGamerEditBasic* editor = editFirst();
    ASSERT_TRUE(editor);
    const int id = firstGamer();
    EXPECT_EQ(editor->nickInputField->text(), DB::DAO::Character_Bio->getByid(id)->Nick.str());

    // While the editor is open, Next does nothing.
    overview->nextButton->onClick.invoke();
    EXPECT_EQ(eventsOf<club::CEONewGame_NextStep>(), 0);

    // setText alone does not stand for a finished edit here, so the end of the edit is invoked by
    // hand with the same text.
    editor->nickInputField->setText("Rook");
    editor->nickInputField->onEndEdit.invoke("Rook");
    EXPECT_EQ(DB::DAO::Character_Bio->getByid(id)->Nick.str(), "Rook");

    // No popup: the country stays.
    editor->commitChangesButton->onClick.invoke();
    frames(2);
    EXPECT_FALSE(editorOpen());
    EXPECT_EQ(DB::DAO::Character_Bio->getByid(id)->Nick.str(), "Rook");
    EXPECT_EQ(DB::DAO::Character_Bio->getByid(id)->id_Country, 7);
    // The same click that sent nothing while the editor was open now sends one event, which shows
    // that the controls are back.
    overview->nextButton->onClick.invoke();
    EXPECT_EQ(eventsOf<club::CEONewGame_NextStep>(), 1);
}

// Closing through the GUI manager bypasses the commit button, so the hand-back has to work on this
// path as well.
TEST_F(TeamPlayersTest, BackClosesTheEditorAndHandsTheControlsBackAsTheCommitDoes) {
    ASSERT_TRUE(editFirst());
    gui->CloseTopScreenRequest();
    frames(2);
    EXPECT_FALSE(editorOpen());
    overview->nextButton->onClick.invoke();
    EXPECT_EQ(eventsOf<club::CEONewGame_NextStep>(), 1);
}

// The gamer starts with country 30 so that a write of the popup's start country, 7, shows. Closing
// the popup sets selectedCountry to 7 while the biography still says 30; the commit then changes
// it to 7.
TEST_F(TeamPlayersTest, ThePopupsCloseHandsBackItsStartCountryAndTheCommitWritesIt) {
    auto spare = std::make_shared<DB::CCeo_List_Countries>();
    spare->id = 30;
    spare->name = DB::DbString("country_30");
    spare->conference_id = DB::DbString("america");
    DB::DAO::Ceo_List_Countries->save(spare, false);
    const int id = firstGamer();
    DB::DAO::Character_Bio->getByid(id)->id_Country = 30;

    UICEOCreatorTeamGamerEditBasic* editor = editFirst();
    ASSERT_TRUE(editor);
    editor->changeCountryButton->onClick.invoke();
    EXPECT_TRUE(editor->countryContent->activeSelf());
    EXPECT_FALSE(editor->basicContent->activeSelf());
    editor->countrySelector->closeButton->onClick.invoke();
    // The switch from the country content back to the basic content takes time, so the frames must
    // pass before either is checked.
    frames(kHalfSecondFrames);
    EXPECT_FALSE(editor->countryContent->activeSelf());
    EXPECT_TRUE(editor->basicContent->activeSelf());
    ASSERT_TRUE(editor->selectedCountry);
    EXPECT_EQ(editor->selectedCountry->id, 7);
    // Shown on the card, not stored yet.
    EXPECT_EQ(DB::DAO::Character_Bio->getByid(id)->id_Country, 30);

    editor->commitChangesButton->onClick.invoke();
    // Read without running a frame: the click itself writes the country.
    EXPECT_EQ(DB::DAO::Character_Bio->getByid(id)->id_Country, 7);
}

TEST_F(TeamPlayersTest, WithoutABioTheEditLogsButStillClosesAndCallsBack) {
    UICEOCreatorTeamGamerEditBasic* editor = editFirst();
    ASSERT_TRUE(editor);
    const int id = firstGamer();
    // Deleted after the editor has opened, so the loss is met by the two writes below and not by
    // the opening of the screen.
    DB::DAO::Character_Bio->Delete(DB::DAO::Character_Bio->getByid(id));
    // Set directly so that the commit has a country to write and must look for the missing
    // biography.
    editor->selectedCountry = DB::DAO::Ceo_List_Countries->getByid(7);
    engine::LogCapture log;
    editor->nickInputField->onEndEdit.invoke("Ghost");
    editor->commitChangesButton->onClick.invoke();
    frames(2);
    const std::string message = "Gamer data id " + std::to_string(id) + " has no character bio";
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, message));
    // Neither write may create a biography to make up for the deleted one.
    EXPECT_FALSE(DB::DAO::Character_Bio->getByid(id));
    EXPECT_FALSE(editorOpen());
    overview->nextButton->onClick.invoke();
    EXPECT_EQ(eventsOf<club::CEONewGame_NextStep>(), 1);
}

// The second card is used so that a handler tied to the first gamer would fail. Next must stay
// silent, as the overview has passed the controls on.
TEST_F(TeamPlayersTest, TheLooksButtonOpensTheCustomisationForThatGamer) {
    overview->avatarCreatorBoxes[1]->customizeButton->onClick.invoke();
    EXPECT_EQ(club::CEOState_CreateTeam_Extras::editingGamerId,
              overview->avatarCreatorBoxes[1]->gamerDataCEO->id);
    overview->nextButton->onClick.invoke();
    EXPECT_EQ(eventsOf<club::CEONewGame_NextStep>(), 0);
}

TEST_F(TeamPlayersTest, EveryControlOfBothScreensIsReachedByKeyboard) {
    ASSERT_TRUE(ui_input::useKeyboard());
    // Collects the names focused after each Tab press. Thirty presses exceed the eleven controls
    // of the overview, two on each of five cards plus Next, and names met again merge in the set.
    auto visit = [](int presses) {
        std::set<std::string> seen;
        for (int i = 0; i < presses; ++i) {
            ui_input::press(engine::KeyCode::Tab);
            seen.insert(ui_input::focused());
        }
        return seen;
    };
    std::set<std::string> overviewControls = visit(30);
    for (const char* name : {"Edit 1", "Looks 1", "Edit 5", "Looks 5", "Next"})
        EXPECT_TRUE(overviewControls.count(name)) << name;

    UICEOCreatorTeamGamerEditBasic* editor = editFirst();
    ASSERT_TRUE(editor);
    // Half a second of frames lets the editor take the focus before the first check.
    frames(30);
    EXPECT_EQ(ui_input::focused(), "Name");
    std::set<std::string> editorControls = visit(30);
    for (const char* name : {"Name", "Surname", "Nick", "Country", "Done"})
        EXPECT_TRUE(editorControls.count(name)) << name;
    ASSERT_TRUE(ui_input::tabTo(editor->commitChangesButton->gameObject()));
    ui_input::press(engine::KeyCode::Return);
    frames(2);
    EXPECT_FALSE(editorOpen());
    // Focus returns to the button that opened the editor, so a keyboard user carries on from the
    // same card.
    EXPECT_EQ(ui_input::focused(), "Edit 1");
}

}  // namespace
