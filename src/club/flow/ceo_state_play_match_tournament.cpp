/*
 * Plays a match during a competition, away from the house routine. The injected event makes the
 * match current, and entry draws the sponsor challenge and opens the pre-match screen. While the
 * match runs, events show or hide the challenge panel, and the match's end reports a completed
 * challenge. The state then stays until the close event stops it. On exit the clock moves forward
 * to the date of the club's last played match, and the current match is cleared.
 */
#include "club/flow/ceo_state_play_match_tournament.h"

#include <cmath>
#include <memory>
#include <typeinfo>

#include "base/events/event_manager.h"
#include "club/flow/flow_ports.h"
#include "core/events/screen_events.h"
#include "core/screens/sponsor_requests.h"
#include "core/time/schedule_manager.h"
#include "data/league/competitions.h"
#include "data/league/fixtures.h"
#include "data/league/teams.h"
#include "engine/core/log.h"
#include "match/kyn_match_simulator.h"
#include "match/kyn_next_match_info.h"
#include "match/kyn_sponsor_challenges_manager.h"
#include "match/match_events.h"

namespace club {

// The event manager holds this object's address, so it must be unregistered before the object is
// gone.
CEOState_PlayMatchTournament::~CEOState_PlayMatchTournament() {
    listen(false);
}

void CEOState_PlayMatchTournament::listen(bool on) {
    // Repeated calls with the same value do nothing, so each listener is registered once at most.
    if (on == listening_) return;
    using Events = core::GameMode_EventManager;
    using State = CEOState_PlayMatchTournament;
    if (on) {
        Events::AddListener<match::CEOSponsorChallengeEnableUIEvent>(this,
                                                                     &State::OnChallengePanel);
        Events::AddListener<match::CEOMatchFinished>(this, &State::OnMatchfinish);
    } else {
        Events::RemoveListener<match::CEOSponsorChallengeEnableUIEvent>(this,
                                                                        &State::OnChallengePanel);
        Events::RemoveListener<match::CEOMatchFinished>(this, &State::OnMatchfinish);
    }
    listening_ = on;
}

void CEOState_PlayMatchTournament::InjectValues(const core::BaseEventPtr& e) {
    // Just the exact event type is accepted, not one derived from it.
    if (!e || typeid(*e) != typeid(CEOPlayMatchEvent)) {
        engine::Log::warning("The tournament match was entered without a match");
        return;
    }
    auto& play = static_cast<CEOPlayMatchEvent&>(*e);
    matchData = play.friendlyMatch
                    ? std::make_shared<match::CEOMatchData>(play.friendlyMatch)
                    : std::make_shared<match::CEOMatchData>(play.match, play.matchType);
    match::KYNMatchSimulator::matchData = matchData;
}

void CEOState_PlayMatchTournament::OnEnter() {
    CEOState_Base::OnEnter();
    setLocked(true);
    // The state object is used again for later matches, so the panel flag starts each one as
    // hidden.
    uiChallenge = false;
    lockCamera();
    core::screens().close(ui::GUIType::CEO_COMPETITION_HUD);
    // Comes before the pre-match screen opens: it draws the challenge that the panel shows and
    // registers the listeners, so a panel event raised from that screen on is heard.
    prepareChallenge();
    match::KYNMatchSimulator::Instance()->ResetGameCommands();
    core::screens().open(ui::GUIType::CEO_PREMATCH);
}

void CEOState_PlayMatchTournament::prepareChallenge() {
    int myTeam = matchData && matchData->myTeam ? matchData->myTeam->id.get() : 0;
    // A team that isn't set counts as id 0.
    int rival = matchData && matchData->rivalTeam ? matchData->rivalTeam->id.get() : 0;
    challenge = match::KYNSponsorChallengesManager::Instance()->generateChallenge(myTeam, rival);
    listen(true);
}

void CEOState_PlayMatchTournament::OnChallengePanel(match::CEOSponsorChallengeEnableUIEvent& e) {
    if (e.enable) {
        core::screens().open(core::SponsorChallengeRequest{challenge});
        // Remembers whether the panel is on screen, which OnMatchfinish needs for its message.
        uiChallenge = true;
    } else {
        core::screens().close(ui::GUIType::CEO_SPONSOR_CHALLENGE);
        uiChallenge = false;
    }
}

void CEOState_PlayMatchTournament::OnMatchfinish(match::CEOMatchFinished&) {
    match::KYNSponsorChallengesManager* challenges = match::KYNSponsorChallengesManager::Instance();
    // The order of the conditions matters: the results are checked at every match's end, even with
    // the panel hidden. With uiChallenge first, a hidden panel would skip that check; as it
    // stands, it just suppresses the message.
    if (challenges->CheckEndMatchResults() && uiChallenge) {
        core::screens().open(core::SponsorChallengeCompletedRequest{
            static_cast<float>(challenges->getCurrentAmount())});
    }
}

void CEOState_PlayMatchTournament::ManageEvent(const core::BaseEventPtr& e) {
    if (e && typeid(*e) == typeid(core::ClickedCloseEvent)) stopTask();
}

void CEOState_PlayMatchTournament::OnExit() {
    // Reset is the inherited one and leaves matchData and challenge as they are.
    Reset();
    core::screens().close(ui::GUIType::CEO_MATCH_RESULT);
    unlockCamera();
    listen(false);
    if (core::ScheduleManager::Instance)
        if (auto last = DB::Ckyn_league_dataDAO::getMyLastPlayedMatch()) {
            core::ScheduleManager& clock = *core::ScheduleManager::Instance;
            // Dates count in days: a match at 120.5 with the clock at 120.25 gives 0.25 * 1440 =
            // 360 minutes. The ceiling rounds a started minute up, so the clock doesn't stop short
            // of the match.
            int minutes = static_cast<int>(std::ceil((last->date - clock.GetTime()) * 1440.0f));
            // A match dated before now leaves the clock where it is.
            if (minutes > 0) clock.AddMinutesHard(minutes, false);
        }
    if (DB::Ckyn_league_dataDAO::hasToGoHome())
        engine::Log::error("Pendiente de implementar el salto de tiempo al volver a casa");
    // The simulator's static would otherwise go on pointing to a match that is over.
    match::KYNMatchSimulator::matchData = nullptr;
    match::KYNNextMatchInfo::Instance()->clearNextMatchInfo();
}

}  // namespace club
