// Club gamers who want to leave for another team, and the offers of club gamers to teams.

#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

#include "club/game_mode_ceo_market.h"
#include "club/game_mode_ceo_team.h"
#include "core/events/time_events.h"
#include "core/time/schedule_manager.h"
#include "data/catalogs/market.h"
#include "data/catalogs/recruit_balance.h"
#include "data/club/member_state.h"
#include "data/club/team_relation.h"
#include "data/hub/dao.h"
#include "data/league/contracts.h"
#include "data/league/kyn_league_type.h"
#include "data/league/mails.h"
#include "data/league/teams.h"
#include "data/time/calendar_date.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

namespace club {

using DB::CGamer_Data_CeoPtr;

namespace {

// Below this many club gamers nobody leaves.
constexpr int kFewestGamersForLeaving = 6;
// The first days of a game nobody leaves at the season check.
constexpr float kFirstDaysWithoutLeaving = 10;

// Game time counted in days. Without a schedule manager it is 0, which the season check takes for
// the first days of a game, so nobody leaves then.
float now() {
    core::ScheduleManager* clock = core::ScheduleManager::Instance.get();
    return clock ? clock->GetTime() : 0;
}

// Null when there is no club game mode or it has no team yet. The callers take that as "no club"
// and go on with an empty list, id 0 or a chance of 0.
std::shared_ptr<DB::Ckyn_team_data> clubKynTeam() {
    GameMode_CEOTeam* team = GameMode_CEOTeam::Get();
    return team ? team->KynTeam() : nullptr;
}

// A missing club gives an empty list, so the size checks below end both leaving checks without a
// case of their own.
std::vector<CGamer_Data_CeoPtr> clubGamers() {
    auto kynTeam = clubKynTeam();
    if (!kynTeam) return {};
    return DB::Ckyn_team_dataDAO::getGamersCEOFromTeam(*kynTeam, false);
}

// The gamer's member state when his relation with the CEO is below the leaving threshold.
DB::CCeo_My_TeamMembers_StatePtr unhappyState(const CGamer_Data_CeoPtr& gamer) {
    if (!gamer) return nullptr;
    auto state = DB::DAO::Ceo_My_TeamMembers_State->getByid(gamer->id.get());
    const float threshold =
        DB::DAO::Ceo_GameBalance_Recruit->gb_gamer_relationship_leave_team_threshold.value();
    // The comparison is strict: with a threshold of 30, a relation of 29 counts as unhappy and 30
    // does not. A gamer without a state row is passed over.
    return state && state->ceo_relationship < threshold ? state : nullptr;
}

// The division is kept as text, so it has to be parsed first. Text that names no KYNLeagueType
// gives nullopt, which the selling chance turns into 0.
std::optional<int> divisionValue(const DB::Ckyn_team_data& team) {
    auto division = parseEnum<DB::KYNLeagueType>(team.current_division.str());
    if (!division) return std::nullopt;
    return static_cast<int>(*division);
}

// A missing row counts as 0. That lies under the limit of 50 used below, so such a team gets
// neither a selling chance nor a price percentage.
int relationAmount(const DB::Ckyn_team_data& team) {
    auto relation = DB::DAO::Ceo_Team_Relation->getByidTeam(team.id.get());
    if (!relation) {
        engine::Log::warning("No relation row for team " + std::to_string(team.id.get()));
        return 0;
    }
    return relation->amount;
}

}  // namespace

void GameMode_CEOMarket::OnNewWeek(core::TimeNewWeekEvent&) {
    CheckGamersWantToLeaveWeek();
}

void GameMode_CEOMarket::OnSeasonCalendarsGenerated(core::SeasonCalendarsGeneratedEvent&) {
    CheckGamersWantToLeaveSeason();
}

// Sends at most one gamer a week on his way: one draw for the whole club, then one pick with equal
// odds among the unhappy gamers.
void GameMode_CEOMarket::CheckGamersWantToLeaveWeek() {
    auto& balance = DB::DAO::Ceo_GameBalance_Recruit;
    // The draw runs from 0 to 99 and ends the check when it is above the chance. A chance of 30
    // goes on for 0 to 30 and stops for 31 to 99.
    if (balance->gb_gamer_relationship_leave_team_chance.value() < engine::Random::Range(0, 100))
        return;
    const auto gamers = clubGamers();
    // The whole club counts here, not just the unhappy gamers: with five under contract the check
    // ends, with six it goes on.
    if (static_cast<int>(gamers.size()) < kFewestGamersForLeaving) return;
    std::vector<DB::CCeo_My_TeamMembers_StatePtr> candidates;
    for (const auto& gamer : gamers)
        if (auto state = unhappyState(gamer)) candidates.push_back(state);
    if (candidates.empty()) return;
    // Range leaves out its upper bound, so the draw is a valid index as long as the list is not
    // empty, which the line before makes sure of.
    MakeGamerLookForanotherTeam(
        candidates[engine::Random::Range(0, static_cast<int>(candidates.size()))]);
}

// Unlike the weekly check, this one draws for each gamer by himself, so several can start leaving
// at the same season change.
void GameMode_CEOMarket::CheckGamersWantToLeaveSeason() {
    if (now() < kFirstDaysWithoutLeaving) return;
    const auto gamers = clubGamers();
    if (static_cast<int>(gamers.size()) < kFewestGamersForLeaving) return;
    const float chance =
        DB::DAO::Ceo_GameBalance_Recruit->gb_gamer_renegotiate_start_seasson_chance.value();
    std::vector<DB::CCeo_My_TeamMembers_StatePtr> candidates;
    for (const auto& gamer : gamers) {
        // The draw comes before the look at his relation, so content gamers use up a random number
        // too. Swapping the two tests would change the sequence of later draws.
        if (chance < engine::Random::Range(0, 100)) continue;
        if (auto state = unhappyState(gamer)) candidates.push_back(state);
    }
    for (const auto& state : candidates)
        MakeGamerLookForanotherTeam(state);
}

// Picks a team that claims the gamer, records the claim in his market row and sets the day on
// which it is carried out. He stays under contract until then, and either of the two Resolve
// methods below can end the wait.
void GameMode_CEOMarket::MakeGamerLookForanotherTeam(
    const DB::CCeo_My_TeamMembers_StatePtr& memberState) {
    if (!memberState) return;
    const int gamerId = memberState->id.get();
    const float level =
        DB::CGamer_Data_CeoDAO::getGamerSkillAvg(DB::DAO::Gamer_Data_Ceo->getByid(gamerId), false);
    // The club never claims its own gamer: a sale to itself would undo his house state.
    auto clubTeam = clubKynTeam();
    // Contracts use team 0 for free agents, so 0 also stands for "no club" here.
    const int clubId = clubTeam ? clubTeam->id.get() : 0;
    std::vector<std::shared_ptr<DB::Ckyn_team_data>> teams;
    // Both ends of the range count: a gamer of level 62 can be claimed by teams with an average
    // from 52 to 72.
    for (const auto& team : *DB::DAO::kyn_team_data->fill())
        if (team->id.get() != clubId && std::fabs(team->calculated_avg - level) <= 10)
            teams.push_back(team);
    // With no team near his level nothing has been written yet, so the gamer simply stays as he
    // was.
    if (teams.empty()) return;
    const auto& claimer = teams[engine::Random::Range(0, static_cast<int>(teams.size()))];

    auto& balance = DB::DAO::Ceo_GameBalance_Recruit;
    // A percentage drawn now and kept in the row. It is applied later, and only if he is persuaded
    // to stay.
    const float rise =
        engine::Random::Range(balance->gb_gamer_renegotiate_improve_salary_percentaje_min.value(),
                              balance->gb_gamer_renegotiate_improve_salary_percentaje_max.value());
    const float timeToGo = balance->gb_gamer_renegotiate_time_to_go.value();
    auto row = GetGamerMarketData(gamerId);
    row->setState(DB::MarketState::Leaving);
    row->negotiation_time = now();
    row->leave_team_date = now() + timeToGo;
    row->leaving_percentage_increase = rise;
    row->claim_team = claimer->id.get();
    DB::DAO::Gamer_Market_Data->save(row);

    DB::Ckyn_mail_dataDAO::checkPlayerActionsMails(DB::CEOMailConditionType::LEAVE_TEAM, gamerId);
    // This calendar entry is what later sets off the departure. It carries the gamer's id as text,
    // which OnCalendarEvent turns back into a number.
    if (core::ScheduleManager* clock = core::ScheduleManager::Instance.get())
        clock->ScheduleEvent(std::make_shared<core::CalendarDate>(
            clock->CurrentDate().addDays(timeToGo), core::CalendarDateType::GAMER_LEAVE_TEAM,
            std::to_string(gamerId), 1));
}

void GameMode_CEOMarket::OnCalendarEvent(core::CalendarEvent& e) {
    for (const auto& entry : e.calendarDates) {
        if (!entry || entry->eventType != core::CalendarDateType::GAMER_LEAVE_TEAM) continue;
        // atoi gives 0 for text that does not start with a number, and the test below drops such
        // an entry.
        const int gamerId = std::atoi(entry->extraId.c_str());
        if (gamerId > 0) ResolveLeavingGamer_LeaveTeam(gamerId);
    }
}

// Carries out the claim when its day comes. The state is tested again because the calendar entry
// stays in place when the matter was settled earlier: after StayInTeam has deleted the Leaving row
// there is nothing left to carry out.
void GameMode_CEOMarket::ResolveLeavingGamer_LeaveTeam(int gamerId) {
    auto row = GetGamerMarketData(gamerId);
    if (row->getState() != DB::MarketState::Leaving) return;
    // Taken out before the row is deleted, since the sale further down still needs the claiming
    // team.
    const int buyer = row->claim_team;
    DB::DAO::Gamer_Market_Data->Delete(row);
    auto contract = DB::DAO::kyn_team_member->getByid_gamer(gamerId);
    CGamer_Data_CeoPtr gamer = DB::DAO::Gamer_Data_Ceo->getByid(gamerId);
    if (!contract || !gamer) return;
    if (GameMode_CEOTeam* team = GameMode_CEOTeam::Get())
        team->SellPlayer(gamer, buyer, 0);
    else
        engine::Log::warning("No club team: the leaving gamer " + std::to_string(gamerId) +
                             " stays");
}

// The other way out of Leaving: the gamer keeps his team in return for better terms. Deleting the
// row also withdraws the claim.
void GameMode_CEOMarket::ResolveLeavingGamer_StayInTeam(int gamerId) {
    auto row = GetGamerMarketData(gamerId);
    if (row->getState() != DB::MarketState::Leaving) return;
    const float rise = row->leaving_percentage_increase;
    DB::DAO::Gamer_Market_Data->Delete(row);
    auto contract = DB::DAO::kyn_team_member->getByid_gamer(gamerId);
    if (!contract) return;
    // The rise is a percentage of the present value: a salary of 2000 with a rise of 15 becomes
    // 2300. The clausule grows by the same rate.
    contract->salary = contract->salary + contract->salary * rise / 100;
    contract->clausule = contract->clausule + contract->clausule * rise / 100;
    // A contract in its last year is lengthened to 2, while longer ones keep their years.
    if (contract->years <= 1) contract->years = 2;
    DB::DAO::kyn_team_member->save(contract);
    if (auto state = DB::DAO::Ceo_My_TeamMembers_State->getByid(gamerId)) {
        // Without this his relation would still be under the threshold, and the next check could
        // pick him again.
        state->ceo_relationship = 100;
        DB::DAO::Ceo_My_TeamMembers_State->save(state);
    } else {
        engine::Log::warning("EL STATE del Gamer es null!!");
    }
    // A renewal is registered with the same team on both sides and a price of 0, using the terms
    // after the rise.
    GenerateTransferenceRegister(gamerId, contract->id_team, contract->id_team,
                                 DB::MarketTransferType::Renew, 0, contract->salary,
                                 contract->clausule, contract->years);
}

// The gamer plays no part in the choice. The limit of 50 matches the one in
// CalculateSellingPlayerChance, and a relation whose team no longer exists is left out.
std::vector<std::shared_ptr<DB::Ckyn_team_data>> GameMode_CEOMarket::GetSellingPlayerTeamCandidates(
    const CGamer_Data_CeoPtr&) {
    std::vector<std::shared_ptr<DB::Ckyn_team_data>> teams;
    for (const auto& relation : *DB::DAO::Ceo_Team_Relation->fill())
        if (relation->amount > 50)
            if (auto team = DB::DAO::kyn_team_data->getByid(relation->idTeam))
                teams.push_back(team);
    return teams;
}

// The chance depends on the relation and on how many divisions lie between the two teams. With a
// relation of 80 and one division between them it is 60; with a relation of 60 and two divisions
// it is 10.
float GameMode_CEOMarket::CalculateSellingPlayerChance(const DB::Ckyn_team_data& team,
                                                       const CGamer_Data_CeoPtr&) {
    const int amount = relationAmount(team);
    if (amount <= 50) return 0;
    auto clubTeam = clubKynTeam();
    auto clubDivision = clubTeam ? divisionValue(*clubTeam) : std::nullopt;
    auto teamDivision = divisionValue(team);
    if (!clubDivision || !teamDivision) return 0;
    static constexpr float kHighRelation[] = {90, 60, 20};
    static constexpr float kFairRelation[] = {80, 50, 10};
    const int distance = std::abs(*clubDivision - *teamDivision);
    // This also keeps the distance inside the tables, which have entries for 0, 1 and 2.
    if (distance > 2) return 0;
    return amount >= 76 ? kHighRelation[distance] : kFairRelation[distance];
}

// Uses the same relation bands as the chance: 51 to 75 gives 40, 76 and more gives 50.
float GameMode_CEOMarket::CalculateSellingPlayerPricePercentage(const DB::Ckyn_team_data& team,
                                                                const CGamer_Data_CeoPtr&) {
    const int amount = relationAmount(team);
    if (amount > 75) return 50;
    if (amount > 50) return 40;
    return 0;
}

// Finds the row for this gamer and team or makes one. It saves in both cases, so even a plain
// query leaves a row in the table.
DB::Cceo_gamer_team_sell_attemptPtr GameMode_CEOMarket::getGamerSellAttempt(int gamerId,
                                                                            int teamId) {
    DB::Cceo_gamer_team_sell_attemptPtr attempt;
    for (const auto& row : DB::DAO::ceo_gamer_team_sell_attempt->fillByid_gamer(gamerId))
        if (row->id_team == teamId) {
            attempt = row;
            break;
        }
    if (!attempt) attempt = std::make_shared<DB::Cceo_gamer_team_sell_attempt>();
    attempt->id_gamer = gamerId;
    attempt->id_team = teamId;
    DB::DAO::ceo_gamer_team_sell_attempt->save(attempt);
    return attempt;
}

void GameMode_CEOMarket::updateGamerSellAttempt(int gamerId, int teamId, float time) {
    auto attempt = getGamerSellAttempt(gamerId, teamId);
    attempt->time = time;
    DB::DAO::ceo_gamer_team_sell_attempt->save(attempt);
}

}  // namespace club
