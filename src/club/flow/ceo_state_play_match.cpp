/*
 * Takes the club through a match day, from the event that brings the match to the return to the
 * house. Entry decides the other matches, then either opens the pre-match screen or, with a banned
 * main gamer, waits for the answer to an alert. After that the state is driven by two events: the
 * match's end moves the clock, and the closing of the result screen starts a timed celebration.
 * When that time is up the task stops, and the exit clears the current match and the preparation.
 * The match is shared through the simulator's static matchData, so it must be injected before
 * entry.
 */
#include "club/flow/ceo_state_play_match.h"

#include <cmath>
#include <memory>
#include <typeinfo>

#include "base/events/event_manager.h"
#include "club/flow/ceo_state_idle.h"
#include "club/flow/flow_ports.h"
#include "club/flow/player_controller_ceo.h"
#include "club/game_mode_ceo_history.h"
#include "club/game_mode_ceo_team.h"
#include "club/house/team_task_events.h"
#include "core/analytics/my_analytics.h"
#include "core/data_manager/game_mode_data_manager.h"
#include "core/game_mode/game_mode_base.h"
#include "core/screens/alert_requests.h"
#include "core/screens/match_requests.h"
#include "core/sound/sound_manager.h"
#include "core/time/schedule_manager.h"
#include "data/club/balance.h"
#include "data/club/ceo_history_events.h"
#include "data/club/member_state.h"
#include "data/hub/dao.h"
#include "data/league/competitions.h"
#include "data/league/fixtures.h"
#include "data/league/teams.h"
#include "engine/core/log.h"
#include "league/kyn_tournament_generator.h"
#include "match/kyn_match_heroes_pre_selection.h"
#include "match/kyn_match_simulator.h"
#include "match/kyn_next_match_info.h"
#include "match/kyn_sponsor_challenges_manager.h"
#include "match/match_events.h"

namespace club {
namespace {

// The fraction is cut off, not rounded: 63.9 is logged as 63.
void logPreMatchBar(const char* bar, float value) {
    core::MyAnalytics::LogActionEvent(core::AnalyticsActionTags::PRE_MATCH_BAR, bar,
                                      static_cast<float>(static_cast<int>(value)));
}

}  // namespace

CEOState_PlayMatch::CEOState_PlayMatch() : CEOState_Base(false, 1) {
    // Read once, when the state is built; OnUpdate compares the summed frame times with it.
    aftermatchTime =
        static_cast<float>((*DB::DAO::Ceo_GameBalance).gb_time_aftermatch_celebration.value());
}

CEOState_PlayMatch::~CEOState_PlayMatch() {
    // The event manager was given this object's address, so the listeners must go before the
    // object does.
    listen(false);
}

// Can be called repeatedly: listening_ keeps a listener from being added twice, and lets exit and
// destructor both switch off without knowing which path was taken.
void CEOState_PlayMatch::listen(bool on) {
    if (on == listening_) return;
    using Events = core::GameMode_EventManager;
    if (on) {
        Events::AddListener<CEOCloseMatchResultEvent>(this,
                                                      &CEOState_PlayMatch::OnCloseMatchResult);
        Events::AddListener<match::CEOMatchFinished>(this, &CEOState_PlayMatch::OnMatchfinish);
    } else {
        Events::RemoveListener<CEOCloseMatchResultEvent>(this,
                                                         &CEOState_PlayMatch::OnCloseMatchResult);
        Events::RemoveListener<match::CEOMatchFinished>(this, &CEOState_PlayMatch::OnMatchfinish);
    }
    listening_ = on;
}

void CEOState_PlayMatch::InjectValues(const core::BaseEventPtr& e) {
    // The type must match exactly; an event derived from CEOPlayMatchEvent is turned down too.
    if (!e || typeid(*e) != typeid(CEOPlayMatchEvent)) {
        engine::Log::warning("The match day was entered without a match");
        return;
    }
    auto& play = static_cast<CEOPlayMatchEvent&>(*e);
    // A friendly match takes precedence over the event's match and match type.
    matchData = play.friendlyMatch
                    ? std::make_shared<match::CEOMatchData>(play.friendlyMatch)
                    : std::make_shared<match::CEOMatchData>(play.match, play.matchType);
    match::KYNMatchSimulator::matchData = matchData;
    match::KYNMatchHeroesPreSelection::Instance()->Init();
}

void CEOState_PlayMatch::OnEnter() {
    CEOState_Base::OnEnter();
    setLocked(true);
    timeCounter = 0.0f;
    counting = false;
    lockCamera();
    // The ranking is stored before the computer matches are decided, so it holds the standings
    // from before this match day.
    if (core::GameMode_DataManager* data = core::DM::Get()) data->StoreCurrentRanking();
    league::KYNTournamentGenerator::Instance().resolveMatches();
    DB::CCeo_My_TeamMembers_StateDAO::updateMatchPlayed();
    core::screens().close(ui::GUIType::HUD_CEO);
    if (matchData && matchData->rivalTeam)
        DB::Ckyn_team_dataDAO::ReviewTeamHasAllGamerPositions(matchData->rivalTeam->id.get());

    GameMode_CEOTeam* team = GameMode_CEOTeam::Get();
    // This path returns early: the pre-match screen, the team's match event and the listeners are
    // left out, and the answer to the alert decides how the day goes on.
    if (team && team->isAnyMainBanned()) {
        // Captured by value, because the answer arrives after this method has returned.
        bool canChange = team->canPlayMatch();
        awaitingLineUp_ = true;
        core::screens().open(
            core::AlertRequest{"_ui_warning_not_five_guys_title",
                               canChange ? "_ui_warning_not_five_guys_can_change_Desc"
                                         : "_ui_warning_not_five_guys_cannot_change_Desc",
                               false, [this, canChange](bool) {
                                   // An answer that comes after the match day was left is void.
                                   if (awaitingLineUp_) {
                                       // Cleared before the branch, so one alert is answered at
                                       // most once.
                                       awaitingLineUp_ = false;
                                       if (canChange)
                                           lineUpCanChange();
                                       else
                                           lineUpCannotChange();
                                   }
                               }});
        return;
    }

    if (team) {
        logPreMatchBar("Hype", static_cast<float>(team->GetFollowersHype()));
        logPreMatchBar("Energy", team->TeamEnergy());
        logPreMatchBar("Scouting", team->ScoutingPoints());
        logPreMatchBar("Training", team->TrainingPoints());
        logPreMatchBar("Iniciative", team->Iniciative());
    }
    if (matchData && matchData->matchType == match::CEOMatchType::LEAGUE_MATCH) prepareChallenge();
    match::KYNMatchSimulator::Instance()->ResetGameCommands();
    if (team) team->SendEventToAllTeamMembers(std::make_shared<house::TMPlayMatchEvent>());
    core::screens().close(ui::GUIType::CEO_3DTASKS);
    core::screens().open(ui::GUIType::CEO_PREMATCH);
    if (core::SoundManager* sound = core::SoundManager::Instance())
        sound->TransitionToEnvironment(core::SoundManager_Environment::Match, 0.5f);
    listen(true);
}

void CEOState_PlayMatch::lineUpCanChange() {
    core::screens().open(core::MatchLineUpRequest{});
    prepareChallenge();
    listen(true);
}

void CEOState_PlayMatch::lineUpCannotChange() {
    // Only a league match can be lost by default: anything else would decide the club's next
    // league match instead. Without one the day simply moves on to the evening.
    bool league = matchData && matchData->matchType == match::CEOMatchType::LEAGUE_MATCH &&
                  matchData->leagueMatch;
    if (!league) {
        // The clock moves first, since stopping the task can leave the state.
        jumpTimeToEndMatch();
        stopTask();
        return;
    }
    league::KYNTournamentGenerator::Instance().resolveMyMatch(true);
    // Left in a static of the idle state, as this state's match is over by the time the flow gets
    // there.
    CEOState_Idle::afterMatchLeagueId = matchData->leagueMatch->idLeague;
    core::screens().open(core::DefaultedMatchResultRequest{});
    // No match will be played, but closing the default result screen still has to reach
    // OnCloseMatchResult, which starts the countdown to the end.
    listen(true);
    jumpTimeToEndMatch();
}

void CEOState_PlayMatch::prepareChallenge() {
    // A missing match or team is passed on as id 0.
    int myTeam = matchData && matchData->myTeam ? matchData->myTeam->id.get() : 0;
    int rival = matchData && matchData->rivalTeam ? matchData->rivalTeam->id.get() : 0;
    challenge = match::KYNSponsorChallengesManager::Instance()->generateChallenge(myTeam, rival);
}

// Doesn't end the state: the result screen is still to come, and its closing starts the
// celebration.
void CEOState_PlayMatch::OnMatchfinish(match::CEOMatchFinished&) {
    match::KYNSponsorChallengesManager::Instance()->CheckEndMatchResults();
    jumpTimeToEndMatch();
}

// Times are in days, so the difference is multiplied by 1440. At 18:00 with a tick of 10 the
// target is 21:50, about 230 minutes away; the float difference may be slightly off, and the
// ceiling turns any fraction into a whole minute. At 21:55 the difference is about -5 and the
// result 0.
int CEOState_PlayMatch::MinutesToEndMatch(const core::GameDate& now, int tickMinutes) {
    core::GameDate evening =
        core::GameDate(now.year(), now.month(), now.day(), 22, 0, 0).addMinutes(-tickMinutes);
    float target = core::ScheduleManager::GetDateToTime(evening);
    float current = core::ScheduleManager::GetDateToTime(now);
    int minutes = static_cast<int>(std::ceil((target - current) * 1440.0f));
    // Past the evening already: the clock never runs backwards.
    return minutes > 0 ? minutes : 0;
}

void CEOState_PlayMatch::jumpTimeToEndMatch() {
    if (!core::ScheduleManager::Instance) return;
    core::ScheduleManager& clock = *core::ScheduleManager::Instance;
    int minutes = MinutesToEndMatch(clock.CurrentDate(), static_cast<int>(clock.TickTimeInMinutes));
    clock.AddMinutesHard(minutes, false);
}

void CEOState_PlayMatch::OnCloseMatchResult(CEOCloseMatchResultEvent&) {
    GameMode_CEOTeam* team = GameMode_CEOTeam::Get();
    if (team) {
        auto last = DB::Ckyn_league_dataDAO::getMyLastPlayedMatch();
        // Without a played match on record the team reacts as to a match not won.
        bool won = last && last->idTeamWinner == team->TeamId();
        team->SendEventToAllTeamMembers(std::make_shared<house::TMEndMatchCelebrateEvent>(won));
    }
    counting = true;
}

// With a celebration time of 5 and steps of 2, the counter goes 2, 4, 6 and the third update stops
// the task. Counting is switched off first, so the stop is asked for once.
void CEOState_PlayMatch::OnUpdate(float dt) {
    if (!counting) return;
    timeCounter += dt;
    if (timeCounter >= aftermatchTime) {
        counting = false;
        stopTask();
    }
}

void CEOState_PlayMatch::OnExit() {
    // The inherited Reset doesn't cover the fields of this class, so the countdown and the alert
    // flag are cleared by hand. An alert answered later then finds its flag off.
    Reset();
    counting = false;
    awaitingLineUp_ = false;
    if (controller) controller->setGameSaveable(true);
    core::screens().close(ui::GUIType::CEO_MATCH_RESULT);
    core::screens().open(ui::GUIType::CEO_3DTASKS);
    unlockCamera();
    listen(false);

    // A static that outlives this state: without a fresh value the next match would start with
    // this one's bonus points.
    bonusPoints = match::MatchBonusPoints();
    match::KYNMatchSimulator::matchData = nullptr;

    if (GameMode_CEOTeam* team = GameMode_CEOTeam::Get()) {
        // The preparation counts for one match, so it is emptied even when the match was lost by
        // default or not played.
        team->setIniciative(0);
        team->SetFollowersHype(0);
        team->ResetTrainingPoints();
        team->resetScoutingPoints();
    }
    match::KYNNextMatchInfo::Instance()->clearNextMatchInfo();

    // The first match's end completes "The final result", which opens saving; "Play the match"
    // is done by then, so it cannot be what holds the report back.
    if (!GameMode_CEOHistory::isMissionCompleted(DB::CEOMissions::MATCH_END))
        core::GameMode_EventManager::TriggerEvent(
            CEOHistoryActionEvent(DB::CEOMissionObjective::EVENT_FINISH_MATCH, 1, true, false));
    // Between these two missions the CEO's experience is topped up: at 40 the call adds 62, which
    // makes 102. The missions are looked up after the event above, so what it completes is taken
    // into account.
    if (GameMode_CEOHistory::isMissionCompleted(DB::CEOMissions::TASK_OPEN_PLAYER_HEROES) &&
        !GameMode_CEOHistory::isMissionCompleted(DB::CEOMissions::TASK_FIRST_CEO_POINT))
        if (GameMode_CEOTeam* team = GameMode_CEOTeam::Get())
            team->AddCEOExperience(100 - team->CEOExperience() + 2);
}

}  // namespace club
