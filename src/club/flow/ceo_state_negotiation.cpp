/*
 * Carries one salary negotiation from its screen to its booked result. InjectValues stores the
 * gamer and whether it is a renewal, which OnEnter needs to open the screen. The finishing event
 * goes to FinishNegotiation, which reports to the market and queues a text on the controller; the
 * hub shows that text on a later entry.
 */
#include "club/flow/ceo_state_negotiation.h"

#include <memory>

#include "base/events/event_manager.h"
#include "club/flow/flow_ports.h"
#include "club/flow/player_controller_ceo.h"
#include "club/flow/visitor_ports.h"
#include "club/game_mode_ceo.h"
#include "club/game_mode_ceo_history.h"
#include "club/game_mode_ceo_market.h"
#include "club/game_mode_ceo_team.h"
#include "club/market_world_port.h"
#include "core/achievements/game_mode_challenges.h"
#include "core/events/screen_events.h"
#include "core/game_mode/game_mode_base.h"
#include "core/localization/locale_manager.h"
#include "core/screens/gamer_requests.h"
#include "data/catalogs/gamer_data.h"
#include "data/club/ceo_history_events.h"
#include "data/club/experience.h"
#include "data/hub/dao.h"
#include "data/league/teams.h"
#include "data/store/challenges.h"
#include "engine/core/log.h"

namespace club {
namespace {

// Inclusive: an average of 90.0 earns the star signing challenge, 89.9 does not.
constexpr float kStarSigningAverage = 90.0f;

using core::is;

// Gives 0 when the club has no team object or no league team.
int clubTeamId() {
    GameMode_CEOTeam* team = GameMode_CEOTeam::Get();
    auto kynTeam = team ? team->KynTeam() : nullptr;
    return kynTeam ? kynTeam->id.get() : 0;
}

// Does nothing when the game mode or its challenges are absent, so a signing goes through without
// them.
void completeChallenge(const DB::CList_Challenges_MarvekPtr& challenge) {
    core::GameMode_Base* mode = core::GMCEO::Get();
    if (core::GameMode_Challenges* challenges = mode ? mode->Challenges() : nullptr)
        challenges->CompleteChallenge(challenge);
}

}  // namespace

// An event of another type leaves the previous gamer and kind in place. The values must be in
// before OnEnter, which looks the gamer up by gamerID.
void CEOState_Negotiation::InjectValues(const core::BaseEventPtr& e) {
    if (!is<CEONegotiationEvent>(e)) return;
    const auto& negotiation = static_cast<const CEONegotiationEvent&>(*e);
    gamerID = negotiation.gamerID;
    isRenewing = negotiation.isRenewing;
}

void CEOState_Negotiation::OnEnter() {
    CEOState_Base::OnEnter();
    setLocked(true);
    lockCamera();
    visitorsPort().moveCameraToOffice();
    core::screens().open(
        core::NegotiationRequest{DB::DAO::Gamer_Data_Ceo->getByid(gamerID), isRenewing});
    // Triggered on each entry until the mission is completed.
    if (!GameMode_CEOHistory::isMissionCompleted(DB::CEOMissions::PLAYER_NEGOTIATION))
        core::GameMode_EventManager::TriggerEvent(
            CEOMissionTriggerEvent(DB::CEOMissions::PLAYER_NEGOTIATION));
}

void CEOState_Negotiation::ManageEvent(const core::BaseEventPtr& e) {
    if (is<SalaryNegotiationFinishedEvent>(e)) {
        const auto& result = static_cast<const SalaryNegotiationFinishedEvent&>(*e);
        // The same condition under which FinishNegotiation hires a new gamer: a success without a
        // contract, or a renewal, does not complete the hiring mission.
        const bool signedGamer = result.isSuccessful && result.contract && !isRenewing;
        // Has to run before stopTask: it queues the result text, and the hub looks for queued
        // texts at the moment it is entered.
        FinishNegotiation(result.isSuccessful, result.contract);
        core::screens().close(ui::GUIType::CEO_SALARY_NEGOTIATION);
        // Only a gamer who came as a candidate is cleared from the scene; a renewal leaves the
        // scene as it is.
        if (!isRenewing) marketWorldPort().CleanNPCFromScene(gamerID);
        stopTask();
        if (signedGamer &&
            !GameMode_CEOHistory::isMissionCompleted(DB::CEOMissions::TASK_HIRE_PLAYER))
            if (GameMode_CEOHistory* story = GameMode_CEOHistory::Get())
                story->completeMission(DB::CEOMissions::TASK_HIRE_PLAYER);
    } else if (is<core::ClickedCloseEvent>(e)) {
        // Closing ends the task without a result: FinishNegotiation is not run, so from here the
        // market is told nothing and no text is queued.
        stopTask();
    }
}

// Four outcomes, from renewal or new signing and accepted or failed, each choose a market call and
// a text. The market may be absent; the text is queued all the same.
void CEOState_Negotiation::FinishNegotiation(bool canHire,
                                             const std::optional<DB::ContractInfo>& contract) {
    // Every use of the contract below stands behind canHire, so an acceptance without one is
    // turned into a failure before it could be dereferenced.
    if (canHire && !contract) {
        engine::Log::warning("A negotiation ended as accepted without a contract; it fails");
        canHire = false;
    }
    auto gamer = DB::DAO::Gamer_Data_Ceo->getByid(gamerID);
    // An unknown gamer gives an empty name, and the text is still built.
    const std::string name = gamer ? DB::CGamer_Data_CeoDAO::GetName(*gamer) : "";
    GameMode_CEOMarket* market = GameMode_CEOMarket::Get();
    std::string title;
    std::string text;
    if (isRenewing) {
        title = "ceo_alert_end_renew_title";
        if (canHire) {
            if (market)
                market->PlayerEndRenew_Success(
                    gamerID, static_cast<float>(contract->negotiatedSalary),
                    static_cast<float>(contract->clause), contract->duration);
            text = core::LocaleManager::getLiteral("ceo_alert_end_negotiation_renew_ok",
                                                   {{"pro_player_npc", name}});
        } else {
            if (market) market->PlayerEndNegotiation_Fail(gamerID);
            text = core::LocaleManager::getLiteral("ceo_alert_end_negotiation_renew_fail",
                                                   {{"pro_player_npc", name}});
        }
    } else {
        title = "ceo_alert_end_negotiation_title";
        if (canHire) {
            if (market)
                market->PlayerEndNegotiation_Success(clubTeamId(), gamerID,
                                                     static_cast<float>(contract->negotiatedSalary),
                                                     static_cast<float>(contract->clause),
                                                     contract->duration, contract->role, -1, true);
            text = core::LocaleManager::getLiteral("ceo_alert_end_negotiation_ok",
                                                   {{"pro_player_npc", name}});
            // Experience and challenges are for new signings only; a renewal earns neither.
            if (GameMode_CEOTeam* team = GameMode_CEOTeam::Get())
                team->AddCEOExperience((*DB::DAO::Ceo_List_Ceo_Experience).hire_player);
            completeChallenge(DB::DAO::List_Challenges_Marvek->ACH_SIGN_PLAYER);
            if (DB::CGamer_Data_CeoDAO::getGamerSkillAvg(gamer, false) >= kStarSigningAverage)
                completeChallenge(DB::DAO::List_Challenges_Marvek->ACH_PLAYER_90);
        } else {
            if (market) market->PlayerEndNegotiation_Fail(gamerID);
            // The placeholder here is named "player", unlike the "pro_player_npc" of the other
            // three texts; the name has to fit the one inside the literal.
            text = core::LocaleManager::getLiteral("_ceo_negotation_player_brake_negotations",
                                                   {{"player", name}});
        }
    }
    // Queued and not opened here, because the state is about to be left; the hub takes it up among
    // its entry checks. No callback is attached, so the answer has no further effect.
    if (controller) controller->AddPendingAlertText(title, text, false, nullptr);
}

// Releases the camera locked in OnEnter and leaves the office view for the default location.
void CEOState_Negotiation::OnExit() {
    Reset();
    unlockCamera();
    flowPort().defaultLocation();
}

}  // namespace club
