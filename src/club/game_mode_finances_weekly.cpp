/*
 * Works out the club's running costs, books them at the end of the week and follows a club that
 * has run out of money. The costs are computed as positive sums and turned negative when booked.
 * The out-of-money sequence lives in three saved marks: when the last step happened, whether the
 * rescue was already given, and which advice is pending. CheckDefeatConditions moves it forward,
 * the finance-trouble event shows the step, and the board member methods present it and clear the
 * marks.
 */
#include <string>

#include "base/club/ceo_flow_events.h"
#include "club/game_mode_ceo.h"
#include "club/game_mode_ceo_team.h"
#include "club/game_mode_finances.h"
#include "core/data_manager/game_mode_data_manager.h"
#include "core/game_mode/game_mode_base.h"
#include "core/player/player_controller_base.h"
#include "data/catalogs/food_talents.h"
#include "data/club/balance.h"
#include "data/club/houses.h"
#include "data/club/sponsor_state.h"
#include "data/club/staff_state.h"
#include "data/hub/dao.h"
#include "data/hub/player_history_sheet.h"
#include "data/league/contracts.h"
#include "data/ports/board_members_port.h"
#include "engine/core/log.h"

namespace club {

namespace {

int clubTeamId() {
    GameMode_CEOTeam* team = GameMode_CEOTeam::Get();
    return team ? team->TeamId() : 0;
}

// A club without house data pays no rent.
float houseRent() {
    auto house = GameMode_CEO::GetHouseData();
    return house ? static_cast<float>(house->Rent_week) : 0.0f;
}

// Days after the last out-of-money step before a club still without money loses.
constexpr float kDaysToRecover = 6;

}  // namespace

float GameMode_Finances::calculeSeasonGamersExpenses() {
    float sum = 0;
    for (const auto& contract : DB::DAO::kyn_team_member->fillByid_team(clubTeamId()))
        sum += contract->salary;
    return sum;
}

float GameMode_Finances::calculeSeasonHouseExpenses() {
    return houseRent() * 4;
}

float GameMode_Finances::calculeSeasonStaffExpenses() {
    float sum = 0;
    for (const auto& staff : DB::DAO::Ceo_Staff_State->fillByid_team(clubTeamId()))
        sum += staff->salary;
    return sum;
}

// Covers gamers, house and staff; the diet is left out and has its own weekly figure below.
float GameMode_Finances::calculeTotalExpenses() {
    return calculeSeasonGamersExpenses() + calculeSeasonHouseExpenses() +
           calculeSeasonStaffExpenses();
}

float GameMode_Finances::calculeWeeklyDietExpenses() {
    float sum = 0;
    for (const auto& food : DB::CCeo_List_Team_FoodDAO::getTeamDailyFood())
        sum += static_cast<float>(food->cost);
    // The list holds one day's food, so costs of 10 and 15 give 25 a day and 175 a week.
    return 7 * sum;
}

void GameMode_Finances::ProcessEndWeek() {
    const std::string none;
    int team = clubTeamId();
    // Each contract gets its own movement. The negative divisor makes it an expense: a salary of
    // 1000 gives -333.33, which is booked as -333. The final true asks for the story gate, as in
    // the other bookings here, so nothing is booked while salaries are locked.
    for (const auto& contract : DB::DAO::kyn_team_member->fillByid_team(team))
        ProcesarMovimientoDeDinero(FinancesType::SalarioJugadores,
                                   contract->salary / -static_cast<float>(SEASON_WEEK_AMOUNT), none,
                                   false, true);
    for (const auto& staff : DB::DAO::Ceo_Staff_State->fillByid_team(team))
        ProcesarMovimientoDeDinero(FinancesType::SalarioEmpleados,
                                   staff->salary / -static_cast<float>(SEASON_WEEK_AMOUNT), none,
                                   false, true);
    ProcesarMovimientoDeDinero(FinancesType::Alquiler, -houseRent(), none, false, true);
    core::GameMode_DataManager* data = core::DM::Get();
    int season = data ? data->getCurrentSeason() : 0;
    for (const auto& sponsor : DB::DAO::Ceo_Sponsor_State->fillByactive(1))
        if (sponsor->season == season)
            ProcesarMovimientoDeDinero(FinancesType::Sponsor,
                                       static_cast<float>(sponsor->season_money) * 0.25f, none,
                                       false, true);
}

void GameMode_Finances::CheckDefeatConditions() {
    // One null mark means none of the three is bound yet.
    if (!outOfMoneyLastTime) bindSheetRows();
    core::GameMode_DataManager* data = core::DM::Get();
    if (!data) return;
    // Exactly zero already counts as out of money. Recovery clears the time mark but not the
    // rescue mark, so the next time the money runs out the sequence starts with advice instead of
    // a second rescue.
    if (data->GetMoney() > 0) {
        outOfMoneyLastTime->Value = 0;
        return;
    }
    // Zero in the time mark means that no sequence is running.
    if (outOfMoneyLastTime->Value == 0) {
        if (receivedFreeMoney->Value == 0) {
            engine::Log::info("FIRST FINACES GIVE MONEY");
            pendingAdviseType->Value = static_cast<float>(LowMoneyAdvise::GiveMoney);
            receivedFreeMoney->Value = 1;
        } else {
            engine::Log::info("FIRST FINACES ADVISE");
            pendingAdviseType->Value = static_cast<float>(LowMoneyAdvise::Advise);
        }
        // The pending step is written before the event goes out, so that GetCurrentAdviseType
        // already gives the right step when the flow asks for it.
        startFinanceTrouble();
        outOfMoneyLastTime->Value = now();
        return;
    }
    // The limit is strict: with the mark at day 20, day 26 does nothing and day 27 ends the game.
    // Until then a check leaves the marks alone.
    if (now() - outOfMoneyLastTime->Value > kDaysToRecover) {
        engine::Log::info("SECOND FINACES GAMEOVER");
        pendingAdviseType->Value = static_cast<float>(LowMoneyAdvise::GameOver);
        GameMode_CEO::CEO_NoMoneyEnd();
        // Moves the mark forward, so the ending is not triggered again by the next check within
        // the same six days.
        outOfMoneyLastTime->Value = now();
    }
}

void GameMode_Finances::startFinanceTrouble() {
    core::GameMode_Base* mode = core::GameMode_Base::Get();
    core::PlayerControllerBase* player = mode ? mode->Player() : nullptr;
    if (!player) {
        engine::Log::warning("No manager controller for the finance trouble");
        return;
    }
    player->ManageEvent(std::make_shared<CEOEcheleonsFinancesEvent>());
}

LowMoneyAdvise GameMode_Finances::GetCurrentAdviseType() {
    if (!pendingAdviseType) bindSheetRows();
    // The mark is stored as a float, so it is cut to an int first; a number outside the enum, such
    // as 9, reads as None.
    auto advise = static_cast<LowMoneyAdvise>(static_cast<int>(pendingAdviseType->Value));
    return enumIsDefined(advise) ? advise : LowMoneyAdvise::None;
}

void GameMode_Finances::EndShowEchelons() {
    if (!pendingAdviseType) bindSheetRows();
    // Clears the shown step only. The time mark stays, so the days to recover keep counting after
    // the board members have left.
    pendingAdviseType->Value = 0;
    boardMembersPort().RemoveEcheleonNPCs();
}

// Clears all three marks, so the next check without money begins again with the rescue.
void GameMode_Finances::RestartEchelonsRegistry() {
    if (!pendingAdviseType) bindSheetRows();
    pendingAdviseType->Value = 0;
    outOfMoneyLastTime->Value = 0;
    receivedFreeMoney->Value = 0;
}

void GameMode_Finances::ShowEchelon(int number, engine::Transform* destination) {
    // The third argument is true for member 1 alone; the walking speed comes from the balance
    // table.
    boardMembersPort().ShowEchelon(number, destination, number == 1,
                                   DB::DAO::Ceo_GameBalance->gb_avatar_speed.value());
}

}  // namespace club
