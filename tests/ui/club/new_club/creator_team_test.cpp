// The new-club wizard: its two Next rules, the step guidance, the finish in founding and
// rebuild mode, the reach of its controls and the look of its second page.

#include "ui/club/new_club/ui_ceo_creator_team.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "../../../support/canvas_reference.h"
#include "club/flow/ceo_flow_state_events.h"
#include "club/flow/club_founding.h"
#include "club/flow/create_team_extras.h"
#include "core/localization/locale_manager.h"
#include "creator_team_fixture.h"
#include "data/club/salaries.h"
#include "data/club/sponsor_state.h"
#include "data/club/team_data.h"
#include "data/league/teams.h"
#include "data/world/countries.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "support/ui_input.h"
#include "ui/club/new_club/ui_ceo_creator_team_editor.h"
#include "ui/club/new_club/ui_ceo_creator_team_gamers.h"
#include "ui/club/new_club/ui_ceo_creator_team_sponsor.h"

namespace {

using ui::UICEOCreatorTeam;

// Each test opens its own wizard over the data the base fixture sets up; the helpers here bring
// the screen or the data to the state a test starts from.
class WizardTest : public CreatorTeamTest {
  protected:
    // The return point is static and a finish writes it, so it is cleared here; otherwise the next
    // test could read the point an earlier one left behind.
    void TearDown() override {
        club::CEOState_CreateTeam_Extras::resetStatics();
        CreatorTeamTest::TearDown();
    }

    // Every step of the first page done: a name, both designs saved, a region and country.
    static void completeFirstPage(UICEOCreatorTeam& wizard, const std::string& name) {
        // The saved flags are set straight on the panels, without opening them, so the closing
        // CheckActiveNextStep has the wizard judge the whole page at once. Nothing here asserts
        // that Next came on: a blank name goes through the same steps and leaves it off.
        ui::UICEOCreatorTeamEditor& editor = *wizard.teamEditorPanel;
        editor.nameInput->setText(name);
        editor.shieldPanel->shieldSelected = true;
        editor.shieldBox->SelectRaw();
        editor.shirtPanel->shirtSelected = true;
        editor.shirtBox->SelectRaw();
        editor.conferencePopup->conferenceSelected = true;
        wizard.OnSelectedConference(DB::KYNConferences::west_europe,
                                    DB::DAO::Ceo_List_Countries->getByid(7));
        wizard.CheckActiveNextStep();
    }
    // A widget without a CanvasGroup gives -1, which no real alpha equals, so a missing group
    // fails the comparison instead of passing for a locked or an open step.
    static float alphaOf(engine::Component* widget) {
        auto* group = widget->gameObject().getComponent<engine::ui::CanvasGroup>();
        return group ? group->alpha : -1;
    }
    // Team 7 is the club, loaded by the club team.
    void makeClubOfSeven() {
        // The club record is created before the team's Init routine starts, and the frame lets
        // that routine run; a wizard opened after this finds team 7 as the club.
        DB::CCeo_Team_DataDAO::CreateClub(7, "Seven");
        team->startRoutine(team->Init());
        frames(1);
    }
    // Returns the first state that is both active and a main sponsor, or null when there is none.
    // The failed finish relies on the null to show that nothing was signed.
    static DB::CCeo_Sponsor_StatePtr mainContract() {
        for (const auto& state : *DB::DAO::Ceo_Sponsor_State->fill())
            if (state->active == 1 && state->is_main_sponsor == 1) return state;
        return nullptr;
    }
};

TEST_F(WizardTest, FinishNeedsFiveGamersAndABudgetThatCoversTheirCutSalaries) {
    // Each salary loses its fraction before it is added: 4000 + 3000 + 2000 + 1000 + 500 = 10500,
    // exactly the budget of sponsor 11. Added uncut they come to 10501.4, and the case with five
    // gamers and sponsor 11 would fail.
    const float salaries[] = {4000.9f, 3000.5f, 2000, 1000, 500};
    for (int i = 0; i < 5; ++i)
        addGamer(4001 + i, i + 1, 0, salaries[i], 50);
    addSponsor(11, 3, 35000);  // 35000 x 0.3 = 10500
    addSponsor(12, 3, 34997);  // 10499
    struct Case {
        int gamers;
        int sponsor;
        bool finish;
    };
    // Four gamers cost 10000, which either budget covers, so only the head count keeps Finish off
    // there. Five cost 10500: equal to the budget is enough, and one less, 10499, is not.
    for (const Case& c :
         {Case{4, 11, false}, Case{4, 12, false}, Case{5, 11, true}, Case{5, 12, false}}) {
        SCOPED_TRACE(std::to_string(c.gamers) + " gamers, sponsor " + std::to_string(c.sponsor));
        UICEOCreatorTeam* wizard = openWizard(false);
        ASSERT_TRUE(wizard && wizard->nextButtonSecond);
        // Emptied so that the gamers the wizard boxed by itself don't count; the roster then holds
        // just the c.gamers added by the loop, each for a position of his own.
        wizard->gamerDataByPosition.clear();
        for (int i = 0; i < c.gamers; ++i)
            wizard->OnSelectedGamer(DB::DAO::Gamer_Data_Ceo->getByid(4001 + i));
        wizard->OnSelectedSponsors(DB::DAO::Ceo_List_Sponsors->getByid(c.sponsor),
                                   DB::DAO::Ceo_List_Sponsors_Objectives->getByid(3));
        EXPECT_EQ(wizard->nextButtonSecond->interactable(), c.finish);
        // Every case closes its screen and lets two frames pass, so the next one starts from a
        // newly opened wizard and not from the last choice of sponsor.
        gui->DisableGUI(ui::GUIType::CEO_CREATE_TEAM);
        frames(2);
    }
}

TEST_F(WizardTest, FoundingTakesTheHighestBronzeTeamSignsTheDefaultsAndRerollsThem) {
    // One gamer enters as GOLDEN and one as SILVER, and both must end as SILVER. That tells a
    // ceiling at silver from a rule that lowers everyone by one step.
    DB::DAO::Gamer_Data_Ceo->getByid(kDefaultGamer + 2)->gamer_progression = DB::DbString("GOLDEN");
    DB::DAO::Gamer_Data_Ceo->getByid(kDefaultGamer + 1)->gamer_progression = DB::DbString("SILVER");
    UICEOCreatorTeam* wizard = openWizard(true, ui::GUIType::CEO_CREATE_TEAM_TUTORIAL);
    ASSERT_TRUE(wizard && wizard->teamEditorPanel);
    completeFirstPage(*wizard, "My\tClub\n");
    ASSERT_TRUE(wizard->nextButtonFirst->interactable());
    wizard->nextButtonFirst->onClick.invoke();
    // In founding mode Next on the first page already finishes, as the next test shows, so this is
    // a second finish. The single club and the single NextStep event below show that it adds
    // nothing.
    wizard->OnFinishButton();

    EXPECT_EQ(wizard->SelectedTeamID(), 112);
    auto clubs = DB::DAO::Ceo_Team_Data->fill();
    ASSERT_EQ(clubs->size(), 1u);
    EXPECT_EQ((*clubs)[0]->id, 112);
    // The history sheet stores its values as floats, so the team id and the flag are compared as
    // floats.
    EXPECT_FLOAT_EQ(sheet("mode_CEO_team_id")->Value, 112);
    EXPECT_FLOAT_EQ(sheet("ceo_HasCreatedTeam")->Value, 1);
    auto kynTeam = DB::DAO::kyn_team_data->getByid(112);
    // The field keeps no control characters; a name from elsewhere has them as blanks.
    EXPECT_EQ(kynTeam->name.str(), "MyClub");
    EXPECT_EQ((*clubs)[0]->name.str(), "MyClub");
    // Each control character becomes one blank and nothing is trimmed: the tab gives the blank
    // between the words, the \r and the \n give the two at the end.
    EXPECT_EQ(club_flow::ClubFounding::storedName("My\tClub\r\n"), "My Club  ");
    EXPECT_FALSE(kynTeam->real_licence);

    // The best starter (the highest skills: the default gamer of position 5) captains.
    for (int i = 0; i < 5; ++i) {
        // Two groups change places: the five default gamers join team 112, and its former members
        // 1120 to 1124 go to team 0, the free agents.
        SCOPED_TRACE(kDefaultGamer + i);
        auto contract = contractOf(kDefaultGamer + i);
        auto gamer = DB::DAO::Gamer_Data_Ceo->getByid(kDefaultGamer + i);
        EXPECT_EQ(contract->id_team, 112);
        EXPECT_EQ(contract->years, 2);
        // Index 4 is the gamer of position 5. Both role fields have to agree, for the captain as
        // for the starters.
        const char* role = i == 4 ? "CAPTAIN" : "STARTER";
        EXPECT_EQ(contract->role.str(), role);
        EXPECT_EQ(contract->contract_role.str(), role);
        EXPECT_TRUE(gamer->isNewRandom);
        EXPECT_EQ(gamer->current_position, i + 1);
        // The skills were set before the re-roll, and the progression: GOLDEN is SILVER.
        EXPECT_EQ(gamer->gamer_progression.str(), i == 1 || i == 2 ? "SILVER" : "BRONZE");
        EXPECT_EQ(contractOf(1120 + i)->id_team, 0);
    }
    // Staff member 1 takes over the founded club, and 500 is moved out to team 1, so the two don't
    // hold it together.
    EXPECT_EQ(DB::DAO::Ceo_Staff_State->getByid_staff(1)->id_team, 112);
    EXPECT_EQ(DB::DAO::Ceo_Staff_State->getByid_staff(500)->id_team, 1);
    auto contract = mainContract();
    ASSERT_TRUE(contract);
    EXPECT_EQ(contract->id_sponsor, 3);
    EXPECT_EQ(contract->objective, 3);
    // Founding signs for the running season; the rebuild test below expects the season after it.
    EXPECT_EQ(contract->season, kClubSeason);
    EXPECT_EQ(eventsOf<club::CEONewGame_NextStep>(), 1);
    EXPECT_EQ(club::CEOState_CreateTeam_Extras::specialReturnPointType,
              club::SpecialReturnPointType::TEAM_PLAYERS_TUTORIAL);
}

// The founding team's bench goes to the free agents with its starters: the club holds the five
// the wizard boxed, and shows the sponsor and budget the wizard picked for it.
TEST_F(WizardTest, AFoundedClubHoldsItsFiveAloneAndShowsTheSponsorThatWasPicked) {
    // Positions 6 and 7 lie past the five starting places, so a finish that freed the starters
    // alone would leave these two at the club.
    addGamer(1125, 1, 112, 700, 40)->current_position = 6;
    addGamer(1126, 3, 112, 700, 40)->current_position = 7;
    UICEOCreatorTeam* wizard = openWizard(true, ui::GUIType::CEO_CREATE_TEAM_TUTORIAL);
    ASSERT_TRUE(wizard && wizard->teamGamersPanel && wizard->teamSponsor);
    completeFirstPage(*wizard, "Harbour");
    // This single press is the whole finish; OnFinishButton isn't called here.
    wizard->nextButtonFirst->press();
    ASSERT_TRUE(wizard->finished());

    std::set<int> club;
    // The whole membership is collected and compared as a set, so a leftover member fails the test
    // just as a missing one does.
    for (const auto& contract : DB::DAO::kyn_team_member->fillByid_team(112))
        club.insert(contract->id_gamer);
    EXPECT_EQ(club, (std::set<int>{3001, 3002, 3003, 3004, 3005}));
    for (int bench : {1125, 1126})
        EXPECT_EQ(contractOf(bench)->id_team, 0) << bench;

    // Sponsor 3's 35000 a season, of which 0.3 is the salary budget.
    ui::UICEOCreatorTeamGamers& roster = *wizard->teamGamersPanel;
    // The panels are read after the finish: the sponsor picked without any input must show in
    // them, not only in the stored contract.
    ASSERT_TRUE(roster.chosenSponsor);
    EXPECT_EQ(roster.chosenSponsor->id, 3);
    EXPECT_FLOAT_EQ(roster.TotalBudget, 35000);
    EXPECT_FLOAT_EQ(roster.TotalSalaryBudjet, 10500);
    ASSERT_TRUE(wizard->teamSponsor->sponsorBox &&
                wizard->teamSponsor->sponsorBox->primaryNameText);
    // The expected name is looked up by its key, so the check follows whatever text the locale
    // holds.
    EXPECT_EQ(wizard->teamSponsor->sponsorBox->primaryNameText->text(),
              core::LocaleManager::getLiteral("_sponsor_name_03"));
}

TEST_F(WizardTest, RebuildSignsTheSponsorForNextSeasonAndFinishesOnce) {
    makeClubOfSeven();
    UICEOCreatorTeam* wizard = openWizard(false);
    ASSERT_TRUE(wizard && wizard->teamSponsor && wizard->teamSponsor->sponsorPanel);
    // The handler is called directly with no step of the first page done. The name field must
    // still show the club's own name, which the finish later keeps.
    wizard->OnNextButtonFirst();
    EXPECT_EQ(wizard->SelectedTeamID(), 7);
    EXPECT_EQ(wizard->teamEditorPanel->nameInput->text(), "Seven");
    EXPECT_TRUE(wizard->secondPanel->activeSelf());
    ui::UICEOCreatorTeamSponsors& panel = *wizard->teamSponsor->sponsorPanel;
    panel.Open();
    // Offers are searched by objective, so their order doesn't matter; an offer and its toggle
    // share an index. Should no offer have objective 1, index 0 is used and the check of the
    // chosen sponsor decides.
    int objective1 = 0;
    for (size_t i = 0; i < panel.offers.size(); ++i)
        if (panel.offers[i]->id_objective == 1) objective1 = static_cast<int>(i);
    panel.sponsorsToggleList[static_cast<size_t>(objective1)]->setIsOn(true);
    // The toggle only marks an offer in the panel; the sponsor is read from the wizard after Save.
    panel.saveButton->onClick.invoke();
    EXPECT_EQ(wizard->chosenSponsor->id, 1);
    ASSERT_TRUE(wizard->nextButtonSecond->interactable());

    wizard->nextButtonSecond->onClick.invoke();
    // The second click must change nothing: one sponsor state and one NextStep event are expected
    // below, where a repeated finish could leave two.
    wizard->nextButtonSecond->onClick.invoke();
    auto contract = mainContract();
    ASSERT_TRUE(contract);
    EXPECT_EQ(contract->id_sponsor, 1);
    // A rebuilt club signs from the coming season, unlike a founded one, which signs for
    // kClubSeason itself.
    EXPECT_EQ(contract->season, kClubSeason + 1);
    EXPECT_EQ(DB::DAO::Ceo_Sponsor_State->fill()->size(), 1u);
    // Team 7's members went where the chosen came from; the club kept its name.
    EXPECT_EQ(contractOf(700)->id_team, 0);
    EXPECT_EQ(contractOf(kDefaultGamer)->id_team, 7);
    EXPECT_EQ(DB::DAO::kyn_team_data->getByid(7)->name.str(), "Seven");
    EXPECT_EQ(eventsOf<club::CEONewGame_NextStep>(), 1);
    EXPECT_EQ(club::CEOState_CreateTeam_Extras::specialReturnPointType,
              club::SpecialReturnPointType::TEAM_PLAYERS_POST_TUTORIAL);
}

TEST_F(WizardTest, AFinishTheDataCannotCarryLogsWhatIsMissingAndWritesNothing) {
    makeClubOfSeven();
    UICEOCreatorTeam* wizard = openWizard(false);
    ASSERT_TRUE(wizard);
    wizard->OnNextButtonFirst();
    wizard->OnSelectedSponsors(DB::DAO::Ceo_List_Sponsors->getByid(1),
                               DB::DAO::Ceo_List_Sponsors_Objectives->getByid(1));
    // The bands go last, after the club, the roster and the sponsor are in place, so they are all
    // the finish lacks. The log capture starts after that and holds only what the finish writes.
    DB::DAO::Ceo_List_Player_Salaries->clear();
    engine::LogCapture log;
    wizard->OnFinishButton();
    EXPECT_TRUE(log.containsPart("The new club cannot be finished"));
    EXPECT_TRUE(log.containsPart("a salary band for level"));
    // Both sides of the exchange stay put: 700 is still in team 7 and the default gamer still
    // free. A finish that checked its data while writing could leave the move half done.
    EXPECT_EQ(contractOf(700)->id_team, 7);
    EXPECT_EQ(contractOf(kDefaultGamer)->id_team, 0);
    EXPECT_EQ(mainContract(), nullptr);
    EXPECT_EQ(eventsOf<club::CEONewGame_NextStep>(), 0);
    // The refused finish must not count as done, in contrast to the successful one, after which
    // further clicks are ignored.
    EXPECT_FALSE(wizard->finished());
}

TEST_F(WizardTest, ABlankNameMovesTheGuidanceButKeepsNextOff) {
    UICEOCreatorTeam* wizard = openWizard(false);
    ASSERT_TRUE(wizard && wizard->teamEditorPanel);
    ui::UICEOCreatorTeamEditor& editor = *wizard->teamEditorPanel;
    // At the start the guidance points at the name, and the shield step is dimmed until a name is
    // there.
    EXPECT_TRUE(editor.activeInputStepGo->activeSelf());
    EXPECT_FLOAT_EQ(alphaOf(editor.shieldBox.get()), UICEOCreatorTeam::kLockedAlpha);

    // Three blanks count as a name for the guidance, so its marker goes and the shield opens, but
    // not for Next, which stays off with every other step done.
    completeFirstPage(*wizard, "   ");
    EXPECT_FALSE(editor.activeInputStepGo->activeSelf());
    EXPECT_TRUE(editor.shieldBox->thisButton->interactable());
    EXPECT_FLOAT_EQ(alphaOf(editor.shieldBox.get()), 1);
    EXPECT_FALSE(wizard->nextButtonFirst->interactable());

    completeFirstPage(*wizard, "Club");
    EXPECT_TRUE(wizard->nextButtonFirst->interactable());
    for (auto* marker : {&editor.activeInputStepGo, &editor.activeShieldStepGo,
                         &editor.activeShirtStepGo, &editor.activeLocationStepGo})
        EXPECT_FALSE((*marker)->activeSelf());

    // Clearing the name after every step locks the three steps again.
    editor.nameInput->setText("");
    // The check is run by hand with the same text, so the result doesn't depend on setText
    // reporting the change.
    editor.checkName("");
    EXPECT_FALSE(wizard->nextButtonFirst->interactable());
    EXPECT_TRUE(editor.activeInputStepGo->activeSelf());
    // The country step is a plain button, not a box with a thisButton, so it is taken as a pointer
    // to share the loop and alphaOf with the other two.
    engine::ui::Button* country = editor.conferencePanel->selectCountryButton.get();
    for (engine::ui::Button* button :
         {editor.shieldBox->thisButton.get(), editor.shirtBox->thisButton.get(), country}) {
        SCOPED_TRACE(button->gameObject().name());
        EXPECT_FALSE(button->interactable());
    }
    EXPECT_FLOAT_EQ(alphaOf(editor.shieldBox.get()), UICEOCreatorTeam::kLockedAlpha);
    EXPECT_FLOAT_EQ(alphaOf(editor.shirtBox.get()), UICEOCreatorTeam::kLockedAlpha);
    EXPECT_FLOAT_EQ(alphaOf(country), UICEOCreatorTeam::kLockedAlpha);
}

TEST_F(WizardTest, EveryControlIsReachedByKeyboardAndByPad) {
    makeClubOfSeven();
    UICEOCreatorTeam* wizard = openWizard(false);
    ASSERT_TRUE(wizard);
    completeFirstPage(*wizard, "Club");
    frames(2);
    ASSERT_TRUE(ui_input::useKeyboard());
    // Presses Tab the given number of times and gathers the names of the controls that took the
    // focus. As a set it ignores repeats, so the count only has to be large enough to go round the
    // page.
    auto visit = [](int presses) {
        std::set<std::string> seen;
        for (int i = 0; i < presses; ++i) {
            ui_input::press(engine::KeyCode::Tab);
            seen.insert(ui_input::focused());
        }
        return seen;
    };
    std::set<std::string> first = visit(20);
    for (const char* name : {"Name", "Shield", "Shirt", "Country", "Back First", "Next First"})
        EXPECT_TRUE(first.count(name)) << name;

    // The page is turned from the keyboard as well: Tab until Next has the focus, then Return. The
    // frames after it let the second page come up before it is walked.
    ASSERT_TRUE(ui_input::tabTo(wizard->nextButtonFirst->gameObject()));
    ui_input::press(engine::KeyCode::Return);
    frames(5);
    ASSERT_TRUE(wizard->secondPanel->activeSelf());
    std::set<std::string> second = visit(30);
    for (const char* name : {"Sponsor", "Back Second"})
        EXPECT_TRUE(second.count(name)) << name;

    // The position boxes and Finish wait for a sponsor; the sponsor panel by the pad: open it,
    // pick, save.
    EXPECT_FALSE(second.count("Box 1"));
    input::InputEventManager* dispatcher = input::InputEventManager::Instance();
    ASSERT_NE(dispatcher, nullptr);
    // The change to the pad is made by hand: the dispatcher is disabled, the static flag set, and
    // only then is the change announced.
    dispatcher->setEnabled(false);
    input::InputEventManager::SetGamePadControlled(true);
    dispatcher->UpdateInputDeviceControlled(true);
    ui::UICEOCreatorTeamSponsors& panel = *wizard->teamSponsor->sponsorPanel;
    // From here the focus is set directly, and A acts on whatever holds it. The frame between the
    // two lets the focus take effect before the press.
    gui->SetFocus(&wizard->teamSponsor->sponsorBox->gameObject());
    frames(1);
    ui_input::pressPad(engine::PadButton::A);
    frames(1);
    ASSERT_TRUE(panel.gameObject().activeSelf());
    // Any offer will do, since the test only needs some sponsor; that is what opens the position
    // boxes.
    gui->SetFocus(&panel.sponsorsToggleList[0]->gameObject());
    frames(1);
    ui_input::pressPad(engine::PadButton::A);
    gui->SetFocus(&panel.saveButton->gameObject());
    frames(1);
    ui_input::pressPad(engine::PadButton::A);
    EXPECT_FALSE(panel.gameObject().activeSelf());
    ASSERT_TRUE(wizard->chosenSponsor);

    // A position box opens the selection panel; a candidate's button signs him.
    ui::UICEOCreatorTeamGamers& roster = *wizard->teamGamersPanel;
    gui->SetFocus(&roster.gamersBox[0]->thisButton->gameObject());
    frames(1);
    ui_input::pressPad(engine::PadButton::A);
    frames(1);
    ASSERT_TRUE(roster.gamerSelectionPanel->gameObject().activeSelf());
    ASSERT_FALSE(roster.gamerSelectionPanel->gamerBoxInstanceList.empty());
    auto& candidate = *roster.gamerSelectionPanel->gamerBoxInstanceList[0];
    gui->SetFocus(&candidate.selectButton->gameObject());
    frames(1);
    ui_input::pressPad(engine::PadButton::A);
    frames(1);
    EXPECT_FALSE(roster.gamerSelectionPanel->gameObject().activeSelf());

    // Only one box was changed by hand. The other four keep the gamers the wizard boxed, so the
    // roster is still five and Finish is on.
    ASSERT_TRUE(wizard->nextButtonSecond->interactable());
    gui->SetFocus(&wizard->nextButtonSecond->gameObject());
    frames(1);
    ASSERT_EQ(ui_input::focused(), "Finish");
    ui_input::pressPad(engine::PadButton::A);
    EXPECT_EQ(eventsOf<club::CEONewGame_NextStep>(), 1);
}

// VANTARO_UPDATE_REFERENCES=1 ./game_tests --gtest_filter='WizardTest.TheSecondPage*'
TEST_F(WizardTest, TheSecondPageLooksAsStored) {
    makeClubOfSeven();
    // The wizard is built inside the callback that the comparison runs, and the picture is
    // compared at 640 by 360.
    expectCanvasesLookAs(
        std::filesystem::path(VANTARO_TEST_REFERENCE_DIR) / "creator_team_second_page.png", 640,
        360, [this] {
            UICEOCreatorTeam* wizard = openWizard(false);
            wizard->OnNextButtonFirst();
            wizard->OnSelectedSponsors(DB::DAO::Ceo_List_Sponsors->getByid(1),
                                       DB::DAO::Ceo_List_Sponsors_Objectives->getByid(1));
            // The roster gets the same sponsor and objective as the selection, so the budget in
            // the picture belongs to the sponsor shown beside it.
            wizard->teamGamersPanel->RefreshTotalBudget(
                DB::DAO::Ceo_List_Sponsors->getByid(1),
                DB::DAO::Ceo_List_Sponsors_Objectives->getByid(1));
            frames(5);
        });
}

}  // namespace
