/*
 * Takes gamers off the team by sale, dismissal or release, resets the team's moods and states, and
 * removes a member's scene object for a swap. The three departures share one path: the transfer is
 * registered while the contract still names the old team, the contract is moved, and
 * ClearGamerFromScene removes the scene member and its stored rows. That step also calls
 * promoteSubstitute to fill the open seat from the bench. Positions up to 5 are the starters and
 * higher ones the substitutes.
 */
#include <algorithm>
#include <memory>
#include <string>

#include "base/club/ceo_events.h"
#include "base/events/event_manager.h"
#include "base/ui/gui_type.h"
#include "club/ceo_timer_events.h"
#include "club/game_mode_ceo_market.h"
#include "club/game_mode_ceo_team.h"
#include "club/game_mode_finances.h"
#include "club/house/ceo_team_member.h"
#include "club/house/team_task_events.h"
#include "core/analytics/my_analytics.h"
#include "data/catalogs/gamer_data.h"
#include "data/catalogs/market.h"
#include "data/club/balance.h"
#include "data/club/member_state.h"
#include "data/club/member_transform.h"
#include "data/hub/dao.h"
#include "data/league/contracts.h"
#include "data/ports/club_house_port.h"
#include "data/world/init_teams.h"
#include "engine/core/log.h"

namespace club {

using DB::CGamer_Data_CeoPtr;
using MoodState = DB::ClubMember::MoodState;

namespace {

constexpr const char* kDiscussionStateName = "TMState_Discussion";

// With no finances object the movement is skipped without a log line, while the departure itself
// goes on.
void bookMoney(FinancesType type, float amount, int gamerId) {
    if (GameMode_Finances* finances = GameMode_Finances::Get())
        finances->ProcesarMovimientoDeDinero(type, amount, std::to_string(gamerId), false, true);
}

void recordTransfer(int gamerId, int fromTeam, int toTeam, DB::MarketTransferType type, float price,
                    float salary, float clausule, int years) {
    if (GameMode_CEOMarket* market = GameMode_CEOMarket::Get()) {
        market->GenerateTransferenceRegister(gamerId, fromTeam, toTeam, type, price, salary,
                                             clausule, years);
    } else {
        engine::Log::warning("No transfer market: the move of gamer " + std::to_string(gamerId) +
                             " is not registered");
    }
}

// Photos, a pending negotiation and the pre-season HUD: what a sale and a dismissal leave.
void forgetDepartedGamer(int gamerId) {
    clubHousePort().DeletePhotosForGamer(gamerId);
    if (GameMode_CEOMarket* market = GameMode_CEOMarket::Get()) {
        for (const auto& row : market->getPendingNegotiations())
            if (row->id_gamer == gamerId) DB::DAO::Gamer_Market_Data->Delete(row);
    }
    core::GameMode_EventManager::TriggerEvent(CEORefreshGUIEvent(ui::GUIType::HUD_CEO_INTERSEASON));
}

// The team energy at or below which the member tires.
float tiredLimit(const DB::ClubMember& member) {
    float ambition = member.GamerDataCEO ? member.GamerDataCEO->Ambition : 0;
    float base = DB::DAO::Ceo_GameBalance->gb_limit_energy_tired.value();
    // More ambition lowers the limit: a base of 40 and an ambition of 50 give 40 - 5 = 35. The
    // clamp keeps it within 1 to 99, so a team energy of 1 is always low enough to tire the
    // member.
    return std::clamp(base - ambition / 10, 1.0f, 99.0f);
}

}  // namespace

void GameMode_CEOTeam::SellPlayer(const CGamer_Data_CeoPtr& gamerCeo, int destination_team_id,
                                  float sellPrice) {
    if (!gamerCeo) return;
    int gamerId = gamerCeo->id.get();
    // Saved now because the position may be rewritten for the buying team below, and the scene
    // cleanup needs the seat that falls vacant here.
    int oldPosition = gamerCeo->current_position;
    auto contract = DB::DAO::kyn_team_member->getByid_gamer(gamerId);
    float skillAverage = DB::CGamer_Data_CeoDAO::getGamerSkillAvg(gamerCeo, false);
    if (house::CEOTeamMember* member = GetTeamMemberById(gamerId)) {
        clubHousePort().ClearMoodState(*member, MoodState::Normal);
    } else {
        engine::Log::warning("No found team for CGamer_Data_Ceo with value = " +
                             std::to_string(gamerId));
    }
    bookMoney(FinancesType::Venta, sellPrice, gamerId);
    if (contract) {
        DB::CCeo_List_Init_Teams_DataDAO::calculeSalary(*gamerCeo, static_cast<int>(skillAverage));
        contract->years = 2;
        // Must come before setTeam, since contract->id_team still has to be the selling team.
        recordTransfer(gamerId, contract->id_team, destination_team_id,
                       DB::MarketTransferType::Transfer, sellPrice, contract->salary,
                       contract->clausule, contract->years);
        DB::DAO::kyn_team_member->setTeam(contract, destination_team_id);
    } else {
        engine::Log::warning("The sold gamer " + std::to_string(gamerId) + " has no contract");
    }
    // A starter goes to the end of the buyer's list: with 7 contracts found there the position
    // becomes 8. A substitute keeps the number already held.
    if (gamerCeo->current_position <= 5) {
        auto newTeam = DB::DAO::kyn_team_member->fillByid_team(destination_team_id);
        gamerCeo->current_position = static_cast<int>(newTeam.size()) + 1;
    }
    ClearGamerFromScene(gamerCeo, oldPosition);
    forgetDepartedGamer(gamerId);
}

// Moves the gamer to team 0 and books the price as a negative amount under player salaries. With
// no contract the charge and the scene cleanup still take place.
void GameMode_CEOTeam::FirePlayer(const CGamer_Data_CeoPtr& gamerCeo) {
    if (!gamerCeo) return;
    int gamerId = gamerCeo->id.get();
    auto contract = DB::DAO::kyn_team_member->getByid_gamer(gamerId);
    float price = DB::CGamer_Data_CeoDAO::GetFirePrice(gamerId);
    if (contract) {
        recordTransfer(gamerId, contract->id_team, 0, DB::MarketTransferType::Fire, price,
                       contract->salary, contract->clausule, 0);
        DB::DAO::kyn_team_member->setTeam(contract, 0);
    } else {
        engine::Log::warning("The dismissed gamer " + std::to_string(gamerId) + " has no contract");
    }
    bookMoney(FinancesType::SalarioJugadores, -price, gamerId);
    core::MyAnalytics::LogActionEvent(core::AnalyticsActionTags::KICK_GAMER);
    // -1 lets the cleanup read the seat from current_position, which this method, unlike a sale,
    // has not rewritten.
    ClearGamerFromScene(gamerCeo, -1);
    forgetDepartedGamer(gamerId);
}

// Releases a gamer without charge: the register gets a Fire entry at price 0, no money is booked,
// and the contract is flagged as retired.
void GameMode_CEOTeam::FreeGamerFromTeam(const CGamer_Data_CeoPtr& gamerCeo) {
    if (!gamerCeo) return;
    int gamerId = gamerCeo->id.get();
    if (auto contract = DB::DAO::kyn_team_member->getByid_gamer(gamerId)) {
        recordTransfer(gamerId, contract->id_team, 0, DB::MarketTransferType::Fire, 0,
                       contract->salary, contract->clausule, 0);
        DB::DAO::kyn_team_member->setTeam(contract, 0);
        contract->is_retired = true;
    } else {
        engine::Log::warning("The released gamer " + std::to_string(gamerId) + " has no contract");
    }
    ClearGamerFromScene(gamerCeo, -1);
}

// Pass the vacated seat, or -1 to use the gamer's current_position. The stored state and placement
// rows are deleted even when no scene member is found, but a substitute is promoted only when a
// member was really removed.
void GameMode_CEOTeam::ClearGamerFromScene(const CGamer_Data_CeoPtr& gamerCeo, int position) {
    if (!gamerCeo) return;
    int gamerId = gamerCeo->id.get();
    if (house::CEOTeamMember* member = GetTeamMemberById(gamerId)) {
        if (position == -1) position = gamerCeo->current_position;
        ClubHousePort& house = clubHousePort();
        clubHousePort().ReleaseNPCSpawnPoint(*member);
        house.DetachPCParts(*member);
        house.DetachMobile(*member);
        for (const auto& [index, entry] : _teamMembers.entries())
            if (entry.get() == member) _teamMembers.erase(index);
        engine::destroy(&member->gameObject());
        promoteSubstitute(position);
        clubTeamHooks().refreshHudTeam();
    }
    if (auto state = DB::DAO::Ceo_My_TeamMembers_State->getByid(gamerId))
        DB::DAO::Ceo_My_TeamMembers_State->Delete(state);
    if (auto placement = DB::DAO::Ceo_My_TeamMember_Transform->getByid(gamerId))
        DB::DAO::Ceo_My_TeamMember_Transform->Delete(placement);
}

// Takes the first substitute in the team list, without comparing skills, and gives it the seat
// before its scene member is generated. With an empty bench the seat stays vacant; if no member is
// generated, the gamer keeps the new position all the same.
void GameMode_CEOTeam::promoteSubstitute(int position) {
    CGamer_Data_CeoPtr substitute;
    for (const auto& gamer : getAllGamerDataCeo()) {
        if (gamer && gamer->current_position > 5) {
            substitute = gamer;
            break;
        }
    }
    if (!substitute) return;
    substitute->current_position = position;
    house::CEOTeamMember* member = GenerateTeamMember(position, substitute->id, true);
    if (!member) return;
    member->gameObject().transform().setPosition({0, 0, 0});
    clubHousePort().GoToIdleArea(*member);
    // The newcomer is measured against the energy of the whole team, so it can arrive tired.
    if (TeamEnergy() <= tiredLimit(*member))
        member->changeToSpecialMoodState(MoodState::Tired, 100, true, "", false, true);
}

// Starters are reset through their scene members at indexes 1 to 5, substitutes through their data
// rows, where the mood is written as text.
void GameMode_CEOTeam::cleanTeam() {
    for (int index = 1; index <= 5; ++index) {
        auto* member = GetTeamMemberByIndex(index);
        if (!member) continue;
        clubHousePort().ClearMoodState(*member, MoodState::None);
        DB::CCeo_My_TeamMembers_StateDAO::clearStateEndSeason(member->MyState());
    }
    for (const auto& gamer : getAllGamerDataCeo()) {
        if (!gamer || gamer->current_position <= 5) continue;
        gamer->Mood_State = DB::DbString("Normal");
        if (auto state = DB::DAO::Ceo_My_TeamMembers_State->getByid(gamer->id.get()))
            DB::CCeo_My_TeamMembers_StateDAO::clearStateEndSeason(state);
    }
}

void GameMode_CEOTeam::swapOutMember(house::CEOTeamMember& member) {
    int position = member.GamerDataCEO ? member.GamerDataCEO->current_position : 0;
    engine::Log::info("SWAP OUT MEMBER : " + std::to_string(position));
    ClubHousePort& house = clubHousePort();
    clubHousePort().ReleaseNPCSpawnPoint(member);
    // Ending one side of a discussion would leave the others in it, so they are released too. The
    // state is read before the stop event below, which may change it.
    if (house.GetCurrentStateName(member) == kDiscussionStateName) {
        for (int index = 1; index <= 5; ++index) {
            auto* other = GetTeamMemberByIndex(index);
            if (other && other != &member && other->isInDiscussion()) house.clearDiscussion(*other);
        }
    }
    // The member has to handle the stop event while its object still exists, hence before destroy.
    member.ManageEvent(std::make_shared<house::TMForceStopeEvent>());
    engine::destroy(&member.gameObject());
}

}  // namespace club
