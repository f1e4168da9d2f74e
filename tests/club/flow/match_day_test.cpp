/*
 * Drives a club manager's state machine through match day and checks what each ending leaves
 * behind: screens, clock, league row, points and current state. The fixture loads small data
 * tables, stops the clock at 14:30 on day 10 and puts a controller in the day hub. Tests then send
 * a play event, end the match by an event or a button, and read the results from the shared league
 * row, from static fields of the states and from a screen recorder. Loops over cases call
 * freshCase and then startDay, since events, screens and static fields would otherwise carry over.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/events/event_manager.h"
#include "club/club_team_fixture.h"
#include "club/flow/ceo_flow_states.h"
#include "club/flow/flow_ports.h"
#include "club/flow/player_controller_ceo.h"
#include "club/flow/recording_screens.h"
#include "club/flow/screens_under_test.h"
#include "club/house/team_task_events.h"
#include "core/events/screen_events.h"
#include "data/catalogs/sponsor_catalogs.h"
#include "data/club/ceo_history_events.h"
#include "data/club/member_state.h"
#include "data/hub/dao.h"
#include "data/league/fixtures.h"
#include "data/league/friendly_matches.h"
#include "match/kyn_match_simulator.h"
#include "match/match_events.h"
#include "support/stand_in.h"

using club::CEOCloseMatchResultEvent;
using club::CEOPlayMatchEvent;
using club::CEOState_Idle;
using club::CEOState_PlayMatch;
using club::CEOState_PlayMatchTournament;
using club::PlayerControllerCEO;

using namespace club;

namespace {

// Adds to the recorder what the kind of screen alone can't tell: which request filled it and with
// what data.
class MatchScreens : public RecordingScreens {
  public:
    // Tells whether the screen is open now, not whether it ever was: the tournament test expects
    // false again once the panel is closed.
    bool opened(ui::GUIType guiType) const { return open.count(guiType) > 0; }
    // Sorts requests by their type, so one kind of screen reached by two routes can be told apart.
    // A request of another type leaves the counters alone.
    void fill(const core::ScreenRequest& request) override {
        if (request.is<core::DefaultedMatchResultRequest>()) ++directToLeague;
        if (auto* panel = request.as<core::SponsorChallengeRequest>())
            panelChallenges.push_back(panel->challenge);
        if (request.is<core::MatchLineUpRequest>()) ++playersFromMatch;
    }
    // One entry per panel request, in order, so its size also shows whether a late event opened
    // the panel again.
    std::vector<DB::CCeo_List_Sponsor_ChallengesPtr> panelChallenges;
    int directToLeague = 0;
    // The players screens opened to lead on to the pre-match screen.
    int playersFromMatch = 0;
};

constexpr int kLeague = 3;
// Serves both as the second team of the league row and as the winner expected when the club
// forfeits.
constexpr int kRival = 8;

class MatchDayTest : public ClubTeamTest {
  protected:
    void SetUp() override {
        ClubTeamTest::SetUp();
        // A new recorder for each set-up, so its counters start at zero.
        screens = std::make_shared<MatchScreens>();
        installScreens(screens);
    }
    void TearDown() override { uninstallScreens(); }

    // A club of that many gamers (the sixth on the bench), at 14:30 on day 10, with one league
    // match against the rivals, in the day hub. With `ban` the first starter is banned.
    void startDay(int gamerCount, bool ban) {
        std::vector<Gamer> gamers;
        // Gamers 1 to 5 fill the positions of the same number; a sixth goes to the bench. With
        // gamer 1 banned, six gamers leave five who can play and five leave four, which decides
        // the alert.
        for (int id = 1; id <= gamerCount; ++id)
            gamers.push_back(id <= 5 ? Gamer{id, kClub, id}
                                     : Gamer{id, kClub, 6, 2, false, "BENCH"});
        // The match date counts days with the time as a fraction: 10.604166 is day 10 plus
        // 0.604166 * 1440, about 870 minutes, so 14:30. It must agree with the clock set below.
        // The celebration value of 4 is the number of seconds the celebration test waits.
        loadClub(gamers,
                 tableSection("Ceo_GameBalance", {"id", "value"},
                              {{"gb_time_aftermatch_celebration", "4"},
                               {"gb_Daysleep_Time_punishment_End", "2"},
                               {"gb_Daysleep_Time_Wakeup", "8"},
                               {"gb_Daysleep_Time_Windows", "23"}}) +
                     tableSection("kyn_league_match_data",
                                  {"id", "idLeague", "idTeam1", "idTeam2", "date"},
                                  {{"1", std::to_string(kLeague), std::to_string(kClub),
                                    std::to_string(kRival), "10.604166"}}) +
                     tableSection("Ceo_List_Sponsor_Challenges",
                                  {"id", "name", "challenge_type", "amount_required", "reward",
                                   "team_rival_echelon"},
                                  {{"1", "kills", "KILL_ENEMIES_TOTAL", "5", "100", "0"}}) +
                     tableSection("Ceo_HistoryBlocks", {"id", "id_block"}, {{"1", "LEAGUES"}}));
        clock = startClockAt(10);
        clock->setCurrentDate(core::GameDate::startDate().addDays(10).addMinutes(14 * 60 + 30));
        startClub();
        data->setSeasonActive(true);
        // The ban is written to the member's live state, so it needs the club started, and it must
        // be there before a match event is sent.
        if (ban) member(1)->MyState()->ban_id = DB::DbString("Ban_Cheats_Light");
        controller = engine::GameObject::create("Manager")->addComponent<PlayerControllerCEO>();
        controller->InitPlayer(1);
        controller->stateMachine()->ChangeState(CEOState_Idle::Name,
                                                core::StateChangeReason::ACTION, true);
    }

    // Looks the row up on every call and returns the shared object, so a winner or date written
    // through it is what the flow reads, and no test keeps a row from an earlier case.
    static DB::Ckyn_league_match_dataPtr leagueMatch() {
        return DB::DAO::kyn_league_match_data->getByid(1);
    }
    void playLeagueMatch() {
        controller->ManageEvent(
            std::make_shared<CEOPlayMatchEvent>(leagueMatch(), match::CEOMatchType::LEAGUE_MATCH));
    }
    // The friendly is built here and has no row in the league table, so the league row should stay
    // without a winner after it.
    void playFriendly() {
        auto friendly = std::make_shared<DB::Ckyn_friendly_match_data>();
        friendly->id_rival_team = kRival;
        controller->ManageEvent(std::make_shared<CEOPlayMatchEvent>(friendly));
    }

    // Minutes since midnight, 14:30 being 870. The day is dropped, so a jump of exactly one day
    // would go unnoticed here.
    int minutesNow() const {
        return clock->CurrentDate().hour() * 60 + clock->CurrentDate().minute();
    }
    std::string current() const { return controller->CurrentStateName(); }
    // Fetches the state by name even when it isn't the current one, which lets a test look at it
    // after the exit. The cast is unchecked: the state registered under that name must have this
    // type.
    CEOState_PlayMatch* matchDay() {
        return static_cast<CEOState_PlayMatch*>(
            controller->stateMachine()->GetState(CEOState_PlayMatch::Name));
    }
    // Passes the seconds straight to the state machine, so timed steps need no real waiting.
    void frame(float seconds) { controller->stateMachine()->OnUpdate(seconds); }

    std::shared_ptr<MatchScreens> screens;
    // Null until startDay sets it, as is the controller; both are assigned anew for each case.
    core::ScheduleManager* clock = nullptr;
    PlayerControllerCEO* controller = nullptr;
};

TEST_F(MatchDayTest, BannedStartersEitherChangeTheLineUpOrLoseTheLeagueMatch) {
    // The expected values describe the moment after the alert, if any, has been accepted. A winner
    // of 0 means that no result was written, and minutesAfter counts from midnight.
    struct Case {
        const char* name;
        int gamers;
        bool ban;
        bool league;
        const char* alert;  // empty: none
        bool playersScreen;
        bool preMatch;
        bool challenge;
        int winner;
        int minutesAfter;
        int afterMatchLeague;
        const char* stateAfter;
    };
    const std::string title = "_ui_warning_not_five_guys_title|";
    const std::vector<Case> cases = {
        {"banned, five free, friendly", 6, true, false, "_ui_warning_not_five_guys_can_change_Desc",
         true, false, true, 0, 14 * 60 + 30, 0, "CEO_PlayMatch"},
        {"banned, four free, league match", 5, true, true,
         "_ui_warning_not_five_guys_cannot_change_Desc", false, false, false, kRival, 21 * 60 + 55,
         kLeague, "CEO_PlayMatch"},
        {"banned, four free, friendly: nothing is booked", 5, true, false,
         "_ui_warning_not_five_guys_cannot_change_Desc", false, false, false, 0, 21 * 60 + 55, 0,
         "CEO_Idle"},
        {"no ban, friendly", 5, false, false, "", false, true, false, 0, 14 * 60 + 30, 0,
         "CEO_PlayMatch"},
        {"no ban, league match", 5, false, true, "", false, true, true, 0, 14 * 60 + 30, 0,
         "CEO_PlayMatch"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Needed before each day: the forfeit case leaves a direct-to-league count of 1 and the
        // next case expects 0.
        freshCase();
        startDay(c.gamers, c.ban);

        c.league ? playLeagueMatch() : playFriendly();
        ASSERT_EQ(current(), "CEO_PlayMatch");
        EXPECT_TRUE(matchDay()->Locked());
        // Stops the test on a wrong count, because the lines below index the first alert and its
        // answer.
        ASSERT_EQ(screens->alerts.size(), *c.alert ? 1u : 0u);
        if (*c.alert) {
            EXPECT_EQ(screens->alerts[0], title + c.alert);
            // Accepts the alert by calling its stored callback. This has to come before the
            // checks, which expect the line-up screen or the forfeit that follows the answer.
            screens->answers[0](true);
        }
        EXPECT_EQ(screens->opened(ui::GUIType::CEO_PLAYERS), c.playersScreen);
        EXPECT_EQ(screens->playersFromMatch, c.playersScreen ? 1 : 0);
        EXPECT_EQ(screens->opened(ui::GUIType::CEO_PREMATCH), c.preMatch);
        EXPECT_EQ(matchDay()->challenge != nullptr, c.challenge);
        // Read for friendlies too: even a friendly that can't be played must leave the league
        // match undecided.
        EXPECT_EQ(leagueMatch()->idTeamWinner, c.winner);
        EXPECT_EQ(minutesNow(), c.minutesAfter);
        // A static field, so the league id 3 set by the forfeit would reach the following
        // friendly, which expects 0, if it weren't reset between cases.
        EXPECT_EQ(CEOState_Idle::afterMatchLeagueId, c.afterMatchLeague);
        // A winner before any play can only come from a forfeit. The friendly with four free
        // gamers shows the same alert but has no winner, so it expects no result screen.
        bool defaulted = c.winner != 0;
        EXPECT_EQ(screens->opened(ui::GUIType::CEO_MATCH_RESULT), defaulted);
        EXPECT_EQ(screens->directToLeague, defaulted ? 1 : 0);
        // Asks member 2 because he is a starter who is never banned; he is sent to play just when
        // the pre-match screen opens.
        EXPECT_EQ(member(2)->count<house::TMPlayMatchEvent>(), c.preMatch ? 1 : 0);
        EXPECT_EQ(current(), c.stateAfter);
    }
}

TEST_F(MatchDayTest, MatchEndMovesTheClockOneTickBeforeTheEvening) {
    // 14:30 is minute 870, and 870 + 445 = 1315, which is 21:55: one tick of 5 minutes before
    // 22:00.
    EXPECT_EQ(CEOState_PlayMatch::MinutesToEndMatch(
                  core::GameDate::startDate().addDays(10).addMinutes(14 * 60 + 30), 5),
              445);
    struct Case {
        float tick;
        int landsOn;
    };
    for (const Case& c : {Case{5, 21 * 60 + 55}, Case{10, 21 * 60 + 50}}) {
        SCOPED_TRACE(c.tick);
        freshCase();
        startDay(5, false);
        // Set before the match ends because the landing time depends on it: a tick of 10 gives
        // 21:50 in place of 21:55.
        clock->TickTimeInMinutes = c.tick;
        playLeagueMatch();
        match::CEOMatchFinished finished;
        core::GameMode_EventManager::TriggerEvent(finished);
        EXPECT_EQ(minutesNow(), c.landsOn);
        // Ten days after a start on the 1st is the 11th, so the clock moved within the same day.
        EXPECT_EQ(clock->CurrentDate().day(), 11);
    }
}

TEST_F(MatchDayTest, CelebrationLastsItsSecondsThenTheExitSpendsThePreparation) {
    for (int winner : {kClub, kRival}) {
        SCOPED_TRACE(winner == kClub ? "won" : "lost");
        freshCase();
        startDay(5, false);
        playLeagueMatch();
        ASSERT_NE(match::KYNMatchSimulator::matchData, nullptr);
        // No match is simulated; the winner written here decides whether the celebration counts as
        // won.
        leagueMatch()->idTeamWinner = winner;
        // This and the values below start above zero so that the zeros checked later prove the
        // exit spent them. The bonus is static and would otherwise last into the next match.
        CEOState_PlayMatch::bonusPoints.Attack = 3;
        team->setIniciative(40);
        team->SetFollowersHype(25);
        team->setTrainingPoints(30);
        team->setScoutingPoints(50);
        // Turned off here so that the later check shows the way back to the hub turning saving on
        // again.
        controller->setGameSaveable(false);

        CEOCloseMatchResultEvent closed;
        core::GameMode_EventManager::TriggerEvent(closed);
        // Must hold before the last event is taken, as back() on an empty list is undefined.
        ASSERT_EQ(member(1)->count<house::TMEndMatchCelebrateEvent>(), 1);
        auto* celebrate =
            dynamic_cast<house::TMEndMatchCelebrateEvent*>(member(1)->events.back().get());
        ASSERT_NE(celebrate, nullptr);
        EXPECT_EQ(celebrate->won, winner == kClub);

        // 3.9 seconds stay below the 4 from the balance table and the state holds; the next 0.1
        // completes them and the manager leaves.
        frame(3.9f);
        EXPECT_EQ(current(), "CEO_PlayMatch");
        frame(0.1f);
        EXPECT_EQ(current(), "CEO_Idle");

        EXPECT_FLOAT_EQ(team->Iniciative(), 0);
        EXPECT_EQ(team->GetFollowersHype(), 0);
        EXPECT_FLOAT_EQ(team->TrainingPoints(), 0);
        EXPECT_FLOAT_EQ(team->ScoutingPoints(), 0);
        EXPECT_EQ(CEOState_PlayMatch::bonusPoints.Attack, 0);
        EXPECT_EQ(match::KYNMatchSimulator::matchData, nullptr);
        EXPECT_TRUE(controller->canSaveGameInIdle());
        EXPECT_FALSE(matchDay()->Locked());
        EXPECT_TRUE(screens->opened(ui::GUIType::CEO_3DTASKS));

        // The listeners went with the exit: a late close starts no second celebration.
        core::GameMode_EventManager::TriggerEvent(closed);
        EXPECT_EQ(member(1)->count<house::TMEndMatchCelebrateEvent>(), 1);
    }
}

TEST_F(MatchDayTest, TournamentMatchShowsItsChallengePanelAndLeavesAtTheMatchDate) {
    startDay(5, false);
    // Uses the same league row, but the match type sends the controller to the tournament state
    // instead of the usual one.
    controller->ManageEvent(
        std::make_shared<CEOPlayMatchEvent>(leagueMatch(), match::CEOMatchType::TOURNAMENT_MATCH));
    ASSERT_EQ(current(), "CEO_PlayMatchTournament");
    auto* venue = static_cast<CEOState_PlayMatchTournament*>(
        controller->stateMachine()->GetState(CEOState_PlayMatchTournament::Name));
    ASSERT_NE(venue->challenge, nullptr);
    EXPECT_TRUE(screens->opened(ui::GUIType::CEO_PREMATCH));

    core::GameMode_EventManager::TriggerEvent(match::CEOSponsorChallengeEnableUIEvent(true));
    EXPECT_TRUE(screens->opened(ui::GUIType::CEO_SPONSOR_CHALLENGE));
    ASSERT_EQ(screens->panelChallenges.size(), 1u);
    // The panel must show the very challenge object the state holds, not an equal one.
    EXPECT_EQ(screens->panelChallenges[0], venue->challenge);
    core::GameMode_EventManager::TriggerEvent(match::CEOSponsorChallengeEnableUIEvent(false));
    EXPECT_FALSE(screens->opened(ui::GUIType::CEO_SPONSOR_CHALLENGE));
    EXPECT_FALSE(venue->uiChallenge);

    // The match was played and dated 18:00.
    leagueMatch()->idTeamWinner = kClub;
    // 0.75 of a day is 18 hours. The clock should go to this date on leaving, unlike the league
    // match, which ends at 21:55.
    leagueMatch()->date = 10.75f;
    controller->ManageEvent(std::make_shared<core::ClickedCloseEvent>(false));
    EXPECT_NE(current(), "CEO_PlayMatchTournament");
    EXPECT_EQ(minutesNow(), 18 * 60);
    EXPECT_EQ(match::KYNMatchSimulator::matchData, nullptr);
    // Sent after leaving: the count staying at 1 shows that the state no longer listens.
    core::GameMode_EventManager::TriggerEvent(match::CEOSponsorChallengeEnableUIEvent(true));
    EXPECT_EQ(screens->panelChallenges.size(), 1u);
}

TEST_F(MatchDayTest, FirstMatchAfterTheHeroesLessonTakesTheManagerToTheNextLevel) {
    struct Case {
        const char* name;
        bool heroesDone, pointDone;
        float level, experience;
    };
    // Only a finished heroes lesson with the first point still open changes the level. Level 1
    // with 40 experience then becomes level 2 with 2 experience, so the 40 is replaced, not added
    // to; the other two cases keep both values.
    for (const Case& c : {Case{"heroes lesson done, first point open", true, false, 2, 2},
                          Case{"first point already earned", true, true, 1, 40},
                          Case{"heroes lesson still open", false, false, 1, 40}}) {
        SCOPED_TRACE(c.name);
        freshCase();
        startDay(5, false);
        load(tableSection("Ceo_Missions", {"id", "id_mission", "completed"},
                          {{"1", "TASK_OPEN_PLAYER_HEROES", c.heroesDone ? "True" : "False"},
                           {"2", "TASK_FIRST_CEO_POINT", c.pointDone ? "True" : "False"}}));
        // The starting values are set before the match, so that any change comes from its end.
        sheet("ceo_level")->Value = 1;
        sheet("ceo_level_experience")->Value = 40;
        playLeagueMatch();
        controller->ManageEvent(std::make_shared<core::StopTaskEvent>());
        EXPECT_EQ(current(), "CEO_Idle");
        EXPECT_FLOAT_EQ(team->CEOLevel(), c.level);
        EXPECT_FLOAT_EQ(team->CEOExperience(), c.experience);
    }
}

TEST_F(MatchDayTest, TheFirstMatchsEndReportsTheFinalResultUntilThatMissionIsDone) {
    struct Case {
        const char* name;
        bool finalResultDone;
        size_t reports;
    };
    // "Play the match" is always done by the match's end: it is pressed to start it.
    for (const Case& c :
         {Case{"the final result still open", false, 1}, Case{"the final result done", true, 0}}) {
        SCOPED_TRACE(c.name);
        freshCase();
        startDay(5, false);
        load(tableSection("Ceo_Missions", {"id", "id_mission", "completed"},
                          {{"1", "TASK_MATCH", "True"},
                           {"2", "MATCH_END", c.finalResultDone ? "True" : "False"}}));
        std::vector<DB::CEOMissionObjective> raised;
        // A local struct can't reach the test's variables, so it carries a pointer to the list. It
        // keeps the finish objective alone, since other actions raise the same event type.
        struct Listener {
            std::vector<DB::CEOMissionObjective>* raised;
            void on(CEOHistoryActionEvent& e) {
                if (e.objective == DB::CEOMissionObjective::EVENT_FINISH_MATCH)
                    raised->push_back(e.objective);
            }
        } listener{&raised};
        // Registered before the match starts and removed after it stops, so the whole match is
        // heard. The removal must stay inside the loop: the listener lives on the stack, and a
        // registration left behind would point to a dead object.
        core::GameMode_EventManager::AddListener<CEOHistoryActionEvent>(&listener, &Listener::on);
        playFriendly();
        controller->ManageEvent(std::make_shared<core::StopTaskEvent>());
        core::GameMode_EventManager::RemoveListener<CEOHistoryActionEvent>(&listener,
                                                                           &Listener::on);
        EXPECT_EQ(current(), "CEO_Idle");
        EXPECT_EQ(raised.size(), c.reports);
    }
}

}  // namespace
