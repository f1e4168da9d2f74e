// The competition-start alert over the card tests' club: its drawn description, the night's
// flag, and the view and close answers to the night.

#include <memory>
#include <string>
#include <vector>

#include "../../framework/widgets/club_cards_fixture.h"
#include "club/flow/ceo_flow_state_events.h"
#include "club/flow/ceo_state_team_sleep.h"
#include "club/flow/player_controller_ceo.h"
#include "core/localization/locale_manager.h"
#include "data/league/fixtures.h"
#include "engine/ui/selectable.h"
#include "support/ui_input.h"
#include "ui/club/competition/ui_ceo_alert_start_competition.h"
#include "ui/framework/canvas_loader.h"

namespace {

using ui::UICEOAlertStartCompetition;

// Stands in for the club's manager and keeps the events it is handed instead of acting on them, so
// a test can read the alert's answers.
class RecordingManager : public club::PlayerControllerCEO {
  public:
    void ManageEvent(const core::BaseEventPtr& e) override { events.push_back(e); }
    // The leagues of the finish events in the order they came. Other events are skipped, and a
    // repeated answer gives a second entry, so comparing the whole list also checks the count.
    std::vector<int> finishedLeagues() const {
        std::vector<int> leagues;
        for (const auto& e : events)
            if (auto* finish = dynamic_cast<club::CEOTeamSleepFinishEvent*>(e.get()))
                leagues.push_back(finish->idLeague);
        return leagues;
    }
    std::vector<core::BaseEventPtr> events;
};

class AlertStartCompetitionTest : public ClubCardsTest {
  protected:
    void SetUp() override {
        ClubCardsTest::SetUp();
        manager = mode->gameObject().addComponent<RecordingManager>();
        // Has to happen before the alert answers, because the answers go to the player set here.
        mode->setPlayer(manager);
        // The club's next match is in the Gold league (50).
        auto match = std::make_shared<DB::Ckyn_league_match_data>();
        match->id = 1;
        match->idLeague = 50;
        match->idTeam1 = kClub;
        match->idTeam2 = 101;
        match->date = 3;
        DB::DAO::kyn_league_match_data->save(match, false);
    }
    UICEOAlertStartCompetition* open(int drawn) {
        // Queued before the screen is shown, so the value is waiting whichever step of the opening
        // draws it.
        random->pushInt(drawn);
        gui->ShowGUI(ui::GUIType::CEO_ALERT_START_COMPETITION);
        ui::CanvasLoader* loader = gui->GetGUI(ui::GUIType::CEO_ALERT_START_COMPETITION);
        auto* alert =
            dynamic_cast<UICEOAlertStartCompetition*>(loader ? loader->screen.get() : nullptr);
        // Skipped when the screen is missing, so that the test's own null check reports it.
        if (alert) alert->Init({{"League/Gold"}, {"Trophy/Gold"}, "Gold League"});
        return alert;
    }
    bool isOpen() const { return gui->IsScreenOpen(ui::GUIType::CEO_ALERT_START_COMPETITION); }
    // Not owned here: the component belongs to the mode's game object.
    RecordingManager* manager = nullptr;
};

TEST_F(AlertStartCompetitionTest, ShowsTheDrawnDescriptionAndClearsTheNightsFlag) {
    for (int drawn = 1; drawn <= 3; ++drawn) {
        SCOPED_TRACE(drawn);
        // Set again in each round, because the round before has cleared it. Otherwise the check
        // below would pass without the alert doing anything.
        club::CEOState_TeamSleep::hasStartCompetition = true;
        auto* alert = open(drawn);
        ASSERT_NE(alert, nullptr);
        const std::string keys[] = {alert->description_key_1, alert->description_key_2,
                                    alert->description_key_3};
        // Draws run from 1 to 3 and the array from 0, so a draw of 3 picks keys[2], the third
        // description.
        EXPECT_EQ(alert->descriptionText->text(), core::LocaleManager::getLiteral(keys[drawn - 1]));
        EXPECT_EQ(alert->nameText->text(), "Gold League");
        EXPECT_FALSE(club::CEOState_TeamSleep::hasStartCompetition);
        gui->DisableGUI(ui::GUIType::CEO_ALERT_START_COMPETITION);
    }
}

TEST_F(AlertStartCompetitionTest, ViewAnswersWithTheNextMatchsLeagueAndClosesTheAlert) {
    auto* alert = open(1);
    ASSERT_NE(alert, nullptr);
    // By keyboard: Return on the view button.
    ui_input::useKeyboard();
    ASSERT_TRUE(ui_input::tabTo(alert->viewButton->gameObject()));
    ui_input::press(engine::KeyCode::Return);
    // The answer carries 50, the league of the club's next match saved in the setup, though the
    // alert itself was given only pictures and a name.
    EXPECT_EQ(manager->finishedLeagues(), std::vector<int>{50});
    EXPECT_FALSE(isOpen());
}

TEST_F(AlertStartCompetitionTest, CloseAnswersWithNoLeague) {
    auto* alert = open(2);
    ASSERT_NE(alert, nullptr);
    // Both in the same frame: the alert answers once.
    alert->closeButton->onClick.invoke();
    // Called directly, because the alert may already be closed by now and its button out of reach.
    alert->onClickView();
    // A list with the single entry 0: one answer, from the close button, with 0 standing for no
    // league. A second answer from the view call would add a 50.
    EXPECT_EQ(manager->finishedLeagues(), std::vector<int>{0});
    EXPECT_FALSE(isOpen());
}

}  // namespace
