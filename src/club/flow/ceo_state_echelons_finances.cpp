/*
 * Shows the board's advice when money is low and, if that advice is to give money, pays it out on
 * exit. OnEnter fixes the advice type and the amount, the close event asks the controller to end
 * the state, and OnExit books the payment before telling the finances that the showing is over.
 */
#include "club/flow/ceo_state_echelons_finances.h"

#include <algorithm>
#include <typeinfo>

#include "base/ui/gui_type.h"
#include "club/flow/flow_ports.h"
#include "club/flow/match_day_ports.h"
#include "club/game_mode_ceo_team.h"
#include "core/data_manager/game_mode_data_manager.h"
#include "core/events/screen_events.h"
#include "core/game_mode/game_mode_base.h"
#include "core/screens/alert_requests.h"
#include "data/club/staff_state.h"
#include "data/hub/dao.h"
#include "data/league/contracts.h"
#include "engine/core/log.h"
#include "engine/core/object.h"

namespace club {

// Money above 0 does not reduce the wage share. With -500 in hand, contracts of 300 and 600 and
// one staff salary of 90, the result is 500 + 100 + 200 + 30 = 830; with 200 in hand it is 330.
float CEOState_EchelonsFinances::RescueAmount() {
    core::GameMode_DataManager* data = core::DM::Get();
    float money = data ? data->GetMoney() : 0.0f;
    GameMode_CEOTeam* team = GameMode_CEOTeam::Get();
    int teamId = team ? team->TeamId() : 0;
    float amount = std::max(0.0f, -money);
    for (const auto& contract : DB::DAO::kyn_team_member->fillByid_team(teamId))
        amount += contract->salary / 3.0f;
    for (const auto& staff : DB::DAO::Ceo_Staff_State->fillByid_team(teamId))
        amount += staff->salary / 3.0f;
    return amount;
}

void CEOState_EchelonsFinances::OnEnter() {
    CEOState_Base::OnEnter();
    setLocked(true);
    lockCamera();
    if (engine::GameObject* anchor = engine::GameObject::findWithTag(kAnchorTag))
        matchDayPort().moveCameraTo(*anchor);
    GameMode_Finances* finances = GameMode_Finances::Get();
    adviseType = finances ? finances->GetCurrentAdviseType() : LowMoneyAdvise::None;
    // Worked out once on entry, so the sum shown is the sum paid, even if the balance moves in
    // between.
    if (adviseType == LowMoneyAdvise::GiveMoney) moneyAmount = RescueAmount();
    bool amountShown = false;
    // The callback writes to a local variable, so it must run before OnEnter returns; the check
    // below counts on it having run during open.
    core::screens().open(
        core::BoardAdviceRequest{moneyAmount, [&amountShown] { amountShown = true; }});
    if (!amountShown)
        engine::Log::error("The board's advice screen is missing; the amount is not shown");
}

void CEOState_EchelonsFinances::ManageEvent(const core::BaseEventPtr& e) {
    if (e && typeid(*e) == typeid(core::ClickedCloseEvent)) stopTask();
}

void CEOState_EchelonsFinances::OnExit() {
    Reset();
    core::screens().close(ui::GUIType::CEO_FINANCES_ADVISE);
    GameMode_Finances* finances = GameMode_Finances::Get();
    // Reset clears only the lock, so the advice type and amount chosen on entry are still there.
    if (adviseType == LowMoneyAdvise::GiveMoney && finances)
        finances->ProcesarMovimientoDeDinero(FinancesType::Initial, moneyAmount, "", false, true);
    unlockCamera();
    if (finances) finances->EndShowEchelons();
}

}  // namespace club
