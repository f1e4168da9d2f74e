/*
 * Runs one contract renewal from the injected gamer id to the closing message. InjectValues has to
 * come before OnEnter, which uses the id to fetch the gamer for the negotiation screen and to
 * place the character at the desk. The negotiation's result event is settled by FinishNegotiation,
 * and the close event is what finally stops the state.
 */
#include "club/flow/ceo_state_renew.h"

#include <memory>

#include "club/flow/flow_ports.h"
#include "club/flow/player_controller_ceo.h"
#include "club/flow/visitor_ports.h"
#include "club/game_mode_ceo_market.h"
#include "core/localization/locale_manager.h"
#include "core/screens/gamer_requests.h"
#include "data/catalogs/gamer_data.h"
#include "data/club/balance.h"
#include "data/hub/dao.h"
#include "engine/core/log.h"

namespace club {
namespace {

using core::is;

}  // namespace

void CEOState_Renew::InjectValues(const core::BaseEventPtr& e) {
    if (is<CEOStartRenewGamerEvent>(e))
        gamerID = static_cast<const CEOStartRenewGamerEvent&>(*e).gamerID;
}

void CEOState_Renew::OnEnter() {
    CEOState_Base::OnEnter();
    setLocked(true);
    lockCamera();
    visitorsPort().moveCameraToDaysleepAnchor();
    core::screens().open(core::NegotiationRequest{DB::DAO::Gamer_Data_Ceo->getByid(gamerID), true});
    // The result is kept so that FinishNegotiation removes a character only when one was really
    // spawned.
    social = visitorsPort().spawnAtManagerDesk(
        gamerID, static_cast<float>(DB::DAO::Ceo_GameBalance->gb_avatar_speed.value()));
}

void CEOState_Renew::ManageEvent(const core::BaseEventPtr& e) {
    if (is<SalaryNegotiationFinishedEvent>(e)) {
        const auto& result = static_cast<const SalaryNegotiationFinishedEvent&>(*e);
        FinishNegotiation(result.isSuccessful, result.contract);
        // The screen's own close answers with a close event.
        core::screens().close(ui::GUIType::CEO_SALARY_NEGOTIATION);
        // The result branch does not stop the state itself: it sends a close event to the
        // controller, and the branch below stops the task when such an event arrives here.
        sendToController(std::make_shared<core::ClickedCloseEvent>(false));
    } else if (is<core::ClickedCloseEvent>(e)) {
        stopTask();
    }
}

void CEOState_Renew::FinishNegotiation(bool canHire,
                                       const std::optional<DB::ContractInfo>& contract) {
    // The market call below reads the salary, clause and duration from the contract, so an
    // acceptance without one is turned into a failure, message included.
    if (canHire && !contract) {
        engine::Log::warning("A renewal ended as accepted without a contract; it fails");
        canHire = false;
    }
    auto gamer = DB::DAO::Gamer_Data_Ceo->getByid(gamerID);
    const std::string name = gamer ? DB::CGamer_Data_CeoDAO::GetName(*gamer) : "";
    std::string textKey = "ceo_alert_end_negotiation_renew_fail";
    if (canHire) {
        if (GameMode_CEOMarket* market = GameMode_CEOMarket::Get())
            market->PlayerEndRenew_Success(gamerID, static_cast<float>(contract->negotiatedSalary),
                                           static_cast<float>(contract->clause),
                                           contract->duration);
        textKey = "ceo_alert_end_negotiation_renew_ok";
    }
    // The message is queued for success and failure alike; if the gamer's row is gone, it carries
    // an empty name.
    if (controller)
        controller->AddPendingAlertText(
            "ceo_alert_end_renew_title",
            core::LocaleManager::getLiteral(textKey, {{"pro_player_npc", name}}), false, nullptr);
    if (social) {
        visitorsPort().removeNPC(gamerID);
        social = false;
    }
}

void CEOState_Renew::OnExit() {
    Reset();
    unlockCamera();
    flowPort().defaultLocation();
}

}  // namespace club
