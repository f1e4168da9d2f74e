/*
 * Books money movements as ledger rows and answers questions about them. A booking saves the row,
 * changes the money by the same whole amount and then tells the event listeners, in that order.
 * The queries load the club's rows and filter the loaded list in memory by type, time span, sign
 * and processed mark, and the sums are built on top of them. Times are on the game clock, where
 * one unit is a day. Without a club team the queries use team id 0.
 */
#include "club/game_mode_finances.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "base/club/ceo_team_events.h"
#include "base/events/event_manager.h"
#include "club/club_event_hooks.h"
#include "club/game_mode_ceo.h"
#include "club/game_mode_ceo_team.h"
#include "core/data_manager/game_mode_data_manager.h"
#include "core/game_mode/game_mode_base.h"
#include "core/time/schedule_manager.h"
#include "data/club/ceo_history_events.h"
#include "data/club/finances.h"
#include "data/hub/dao.h"
#include "data/hub/player_history_sheet.h"
#include "data/ports/clock_port.h"
#include "engine/core/log.h"

namespace club {

namespace {

int clubTeamId() {
    GameMode_CEOTeam* team = GameMode_CEOTeam::Get();
    return team ? team->TeamId() : 0;
}

// A zero amount is neither income nor expense, so it passes only under the default case, which
// lets any row through.
bool hasSign(const DB::CCeo_Finances& row, FinancesEntrySign sign) {
    switch (sign) {
        case FinancesEntrySign::Income:
            return row.amount > 0;
        case FinancesEntrySign::Expense:
            return row.amount < 0;
        default:
            return true;
    }
}

// Lets a stored type text match an enum name: "Salario Jugadores" becomes "SalarioJugadores".
// std::remove only shifts the kept characters forward; erase cuts off the tail.
std::string withoutSpaces(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    return text;
}

}  // namespace

GameMode_Finances* GameMode_Finances::Get() {
    GameMode_CEO* mode = core::GMCEO::Get();
    return mode ? mode->gameObject().getComponent<GameMode_Finances>() : nullptr;
}

engine::Routine GameMode_Finances::Init() {
    bindSheetRows();
    co_return;
}

// The three marks are bound together, so the weekly code can test one of them for null and bind
// them all when Init has not run yet.
void GameMode_Finances::bindSheetRows() {
    using core::GameMode_DataManager;
    outOfMoneyLastTime =
        core::GameMode_DataManager::GetPlayerHistorySheet(playerOutOfMoney_sheetKey);
    receivedFreeMoney =
        core::GameMode_DataManager::GetPlayerHistorySheet(playerReceivedFreeMoney_sheetKey);
    pendingAdviseType =
        core::GameMode_DataManager::GetPlayerHistorySheet(playerPendingAdviseType_sheetKey);
}

float GameMode_Finances::now() {
    return base::port<DB::ClockPort>().GetTime();
}

void GameMode_Finances::ProcesarMovimientoDeDinero(FinancesType type, float amount,
                                                   const std::string& related_id, bool setProcessed,
                                                   bool checkTutorialHistoryBlock) {
    if (checkTutorialHistoryBlock && !event_hooks::salariesUnlocked()) return;
    core::GameMode_DataManager* data = core::DM::Get();
    // Without the data manager the money cannot follow the row: book nothing.
    if (!data) return;
    // Drops the fraction toward zero for both signs: -333.33 becomes -333 and 250.9 becomes 250.
    // Row and money both use this value, so they cannot drift apart.
    float whole = std::trunc(amount);
    // The row is saved while GetMoney still gives the balance before this movement; after
    // ChangeMoney the amount would already be in it.
    DB::CCeo_FinancesDAO::SaveMovement(clubTeamId(), type, whole, related_id, data->GetMoney(),
                                       now(), setProcessed);
    data->ChangeMoney(core::DataMoneyChangedEvent(whole));
    // Reads the money again after the change, so the cash objective is measured against the new
    // balance.
    core::GameMode_EventManager::TriggerEvent(
        CEOHistoryActionEvent(DB::CEOMissionObjective::REACH_CASH, data->GetMoney(), false, false));
    core::GameMode_EventManager::TriggerEvent(
        CEORefreshNotificationEvent(CEONotificationType::MONEY_OUT, -1));
}

// An amount equal to the money can be paid: 500 out of 500 passes, 501 does not. Without the data
// manager nothing can be paid.
bool GameMode_Finances::CanPay(float amount) {
    core::GameMode_DataManager* data = core::DM::Get();
    return data && amount <= data->GetMoney();
}

GameMode_Finances::Rows GameMode_Finances::GetAllBalance() {
    return DB::DAO::Ceo_Finances->fillByteam_id(clubTeamId());
}

GameMode_Finances::Rows GameMode_Finances::GetAllBalanceOfType(FinancesType type) {
    Rows rows = GetAllBalance();
    std::string name = enumName(type);
    // The stored text must equal the enum name exactly. Erasing affects this loaded list, not the
    // table.
    std::erase_if(rows, [&](const DB::CCeo_FinancesPtr& row) { return row->type.str() != name; });
    return rows;
}

GameMode_Finances::Rows GameMode_Finances::GetBalance(float start, float end, FinancesType type,
                                                      FinancesEntrySign sign,
                                                      bool onlyNotProcessed) {
    Rows rows = type == FinancesType::All ? GetAllBalance() : GetAllBalanceOfType(type);
    std::erase_if(rows, [&](const DB::CCeo_FinancesPtr& row) {
        // Both ends belong to the span, so a row at time 7 is found in 0 to 7 and again in 7 to
        // 14; callers that add up neighbouring spans must not share an end.
        return row->time < start || row->time > end || !hasSign(*row, sign) ||
               (onlyNotProcessed && row->processed != 0);
    });
    return rows;
}

GameMode_Finances::Rows GameMode_Finances::GetBalance(const core::GameDate& start,
                                                      const core::GameDate& end, FinancesType type,
                                                      FinancesEntrySign sign) {
    return GetBalance(core::ScheduleManager::GetDateToTime(start),
                      core::ScheduleManager::GetDateToTime(end), type, sign);
}

// Amounts keep their sign: rows of 300 and -120 give 180 without a sign filter, and -120 for
// expenses alone. No matching row gives 0.
float GameMode_Finances::GetResume(float start, float end, FinancesType type,
                                   FinancesEntrySign sign) {
    float sum = 0;
    for (const auto& row : GetBalance(start, end, type, sign))
        sum += row->amount;
    return sum;
}

float GameMode_Finances::GetResume(const core::GameDate& start, const core::GameDate& end,
                                   FinancesType type, FinancesEntrySign sign) {
    return GetResume(core::ScheduleManager::GetDateToTime(start),
                     core::ScheduleManager::GetDateToTime(end), type, sign);
}

std::map<FinancesType, float> GameMode_Finances::GetTimeBalance(float start, float end,
                                                                FinancesEntrySign sign) {
    std::map<FinancesType, float> sums;
    for (const auto& row : GetAllBalance()) {
        if (row->time < start || row->time > end) continue;
        // Zero amounts are skipped in both cases, and expense sums come out negative.
        if (sign == FinancesEntrySign::Income ? row->amount <= 0 : row->amount >= 0) continue;
        std::optional<FinancesType> type =
            parseEnum<FinancesType>(withoutSpaces(row->type.str()), true);
        // A type text that matches no enum name is logged and left out, so these sums can fall
        // short of the full balance.
        if (!type) {
            engine::Log::warning("Unknown finances type " + row->type.str());
            continue;
        }
        // A missing key starts at 0, so types without a matching row are absent from the map
        // rather than present with 0.
        sums[*type] += row->amount;
    }
    return sums;
}

void GameMode_Finances::CleanFinances(float days) {
    // At time 100 with 30 days the limit is 70, and rows dated before it go.
    DB::CCeo_FinancesDAO::DeleteMovementsBefore(now() - days);
}

void GameMode_Finances::ProcessCurrentFinances() {
    for (const auto& row : GetAllBalance()) {
        // After this the rows no longer pass a GetBalance call that asks for unprocessed ones.
        // Each row is saved on its own.
        row->processed = 1;
        DB::DAO::Ceo_Finances->save(row, false);
    }
}

}  // namespace club
