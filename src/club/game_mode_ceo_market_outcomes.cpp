// What a closed negotiation does: a signing, a failure, a renewal, and the register's queries.

#include <string>

#include "base/club/ceo_events.h"
#include "base/club/ceo_team_events.h"
#include "base/events/event_manager.h"
#include "base/ui/gui_type.h"
#include "club/ceo_timer_events.h"
#include "club/game_mode_ceo.h"
#include "club/game_mode_ceo_market.h"
#include "club/game_mode_ceo_team.h"
#include "club/game_mode_finances.h"
#include "core/achievements/game_mode_challenges.h"
#include "core/data_manager/game_mode_data_manager.h"
#include "core/game_mode/game_mode_base.h"
#include "core/scene/scene_loader.h"
#include "data/catalogs/market.h"
#include "data/club/member_state.h"
#include "data/hub/dao.h"
#include "data/league/contracts.h"
#include "data/league/mails.h"
#include "data/league/news.h"
#include "data/league/news_templates.h"
#include "data/league/teams.h"
#include "data/ports/club_house_port.h"
#include "data/store/challenges.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "league/kyn_news_generator.h"

namespace club {

using DB::CGamer_Data_CeoPtr;

namespace {

// In days of game time, as PlayerStartBlock expects.
constexpr float kFailedNegotiationBlockDays = 7.0f;

// 0 when there is no club or it has no team yet.
int clubTeamId() {
    GameMode_CEOTeam* team = GameMode_CEOTeam::Get();
    auto kynTeam = team ? team->KynTeam() : nullptr;
    return kynTeam ? kynTeam->id.get() : 0;
}

// Does nothing when no game mode is running or it has no challenges.
void completeChallenge(const DB::CList_Challenges_MarvekPtr& challenge) {
    core::GameMode_Base* mode = core::GMCEO::Get();
    if (core::GameMode_Challenges* challenges = mode ? mode->Challenges() : nullptr)
        challenges->CompleteChallenge(challenge);
}

// A news of the template's type for the gamer, when the template wins its chance draw.
void maybeNews(const std::string& newsType, int gamerId) {
    auto newsTemplate = DB::DAO::Template_KYN_News->getBynews_type(newsType);
    // The draw runs from 0 to 100 and has to be below the chance: a chance of 40 wins on 0 to 39,
    // and a chance of 0 never wins.
    if (!newsTemplate || engine::Random::Range(0, 101) >= newsTemplate->chance) return;
    // There is a single place for the pending id, so a later news takes over from an earlier one.
    if (auto news = league::KYNNewsGenerator::generateCEONews(newsTemplate, gamerId))
        league::KYNNewsGenerator::CEOPendingNewsId = news->id;
}

void refreshInterseasonHud() {
    core::GameMode_EventManager::TriggerEvent(CEORefreshGUIEvent(ui::GUIType::HUD_CEO_INTERSEASON));
}

// The line-up slot of a new club gamer: his natural slot when free, else the first free
// starting slot, else a bench place after the others.
void placeNewGamer(DB::CGamer_Data_Ceo& gamer, DB::Ckyn_team_member& contract, bool hadTeam,
                   const std::vector<CGamer_Data_CeoPtr>& clubGamers) {
    // A slot from his former team means nothing in this line-up, and if it were kept, the search
    // below would be skipped.
    if (hadTeam) gamer.current_position = 0;
    auto slotTaken = [&](int slot) {
        // The gamer himself is left out because the list may already hold him, and his own
        // position must not count as taken.
        for (const auto& other : clubGamers)
            if (other && other->id.get() != gamer.id.get() && other->current_position == slot)
                return true;
        return false;
    };
    if (!slotTaken(gamer.natural_position)) {
        gamer.current_position = gamer.natural_position;
        contract.role = DB::DbString(enumName(DB::TeamRoleType::STARTER));
    }
    // Runs only while he has no slot. With his natural slot 3 taken and slot 1 taken as well, he
    // gets 2.
    for (int slot = 1; slot <= 5 && gamer.current_position == 0; ++slot) {
        if (slotTaken(slot)) continue;
        gamer.current_position = slot;
        contract.role = DB::DbString(enumName(DB::TeamRoleType::STARTER));
    }
    // The role is not touched here: the caller has set BENCH beforehand, and only the two starting
    // cases above change it. With five starters and himself in the list he gets position 6, just
    // past the starting slots.
    if (gamer.current_position == 0) gamer.current_position = static_cast<int>(clubGamers.size());
}

}  // namespace

// Closes a signing: market row first, then money and register, then the contract and the place in
// the line-up. Several steps need the old contract values, so they must stay ahead of the lines
// that overwrite them.
void GameMode_CEOMarket::PlayerEndNegotiation_Success(int teamId, int gamerId, float salary,
                                                      float clausule, int years,
                                                      DB::TeamRoleType contractRole,
                                                      float transferPrice, bool generateRegister) {
    auto row = GetGamerMarketData(gamerId);
    row->setState(DB::MarketState::Accepted);
    row->block_end = 0;
    row->claim_team = 0;
    DB::DAO::Gamer_Market_Data->save(row);

    auto contract = DB::DAO::kyn_team_member->getByid_gamer(gamerId);
    CGamer_Data_CeoPtr gamer = DB::DAO::Gamer_Data_Ceo->getByid(gamerId);
    if (!contract || !gamer) {
        engine::Log::error("A signing of gamer " + std::to_string(gamerId) +
                           " without contract or gamer record");
        return;
    }
    // -1 asks for the clausule of the present contract. It has to be read here, because the new
    // clausule replaces it further down.
    if (transferPrice == -1) transferPrice = contract->clausule;

    // Remembered before setTeam changes the contract. Ids below 1 become 0, which means he had no
    // team and makes this a NewTeam signing instead of a Transfer.
    const int formerTeam = contract->id_team >= 1 ? contract->id_team : 0;
    const DB::MarketTransferType type =
        formerTeam ? DB::MarketTransferType::Transfer : DB::MarketTransferType::NewTeam;
    // Money is booked only when there is a team to buy him from. It goes in as a negative amount:
    // a price of 5000 is booked as -5000.
    if (formerTeam) {
        if (GameMode_Finances* finances = GameMode_Finances::Get())
            finances->ProcesarMovimientoDeDinero(FinancesType::Fichaje, -transferPrice,
                                                 std::to_string(gamerId), false, true);
        else
            engine::Log::warning("No finances: the transfer of gamer " + std::to_string(gamerId) +
                                 " is not booked");
    }
    if (generateRegister)
        GenerateTransferenceRegister(gamerId, formerTeam, teamId, type, transferPrice, salary,
                                     clausule, years);

    DB::DAO::kyn_team_member->setTeam(contract, teamId);
    contract->salary = salary;
    contract->clausule = clausule;
    contract->years = years;
    // The starting point for every signing; placeNewGamer raises it to STARTER when it finds a
    // free starting slot.
    contract->role = DB::DbString(enumName(DB::TeamRoleType::BENCH));
    contract->contract_role = DB::DbString(enumName(contractRole));
    if (formerTeam) {
        // Comes after setTeam, so that the former team is reviewed without the gamer who has just
        // left it.
        DB::Ckyn_team_dataDAO::ReviewTeamHasAllGamerPositions(formerTeam);
        clubHousePort().DeletePhotosForGamer(gamerId);
    }

    GameMode_CEOTeam* team = GameMode_CEOTeam::Get();
    // While a club is being created each gamer goes to his natural slot without a search, and the
    // news, mails and full-team challenge are left out.
    if (core::SceneLoader::ActualScene() == core::SceneType::CEO_CREATE_TEAM) {
        gamer->current_position = gamer->natural_position;
    } else {
        const auto clubGamers =
            team ? team->getAllGamerDataCeo() : std::vector<CGamer_Data_CeoPtr>{};
        if (static_cast<int>(clubGamers.size()) >= TEAM_MAX_GAMERS)
            completeChallenge(DB::DAO::List_Challenges_Marvek->ACH_FULL_TEAM);
        placeNewGamer(*gamer, *contract, formerTeam != 0, clubGamers);

        if (teamId == clubTeamId()) {
            maybeNews("HIRE", gamerId);
            DB::Ckyn_mail_dataDAO::checkPlayerActionsMails(DB::CEOMailConditionType::NEW_MEMBER,
                                                           gamerId);
            house::CEOTeamMember* atSlot =
                team ? team->GetTeamMemberByCurrentPosition(gamer->natural_position) : nullptr;
            // The mail is about the gamer who holds the slot, not the new one. The id test matters
            // because the new gamer may himself have just been put there.
            if (atSlot && atSlot->GamerDataCEO && atSlot->GamerDataCEO->id.get() != gamerId)
                DB::Ckyn_mail_dataDAO::checkPlayerActionsMails(
                    DB::CEOMailConditionType::REPEAT_POSITION, atSlot->GamerDataCEO->id.get());
            gamer->progression_known = true;
        }
    }
    // Both records are saved only now, since the placement above still changes the role and the
    // position. The HUD is refreshed afterwards and so finds the final values.
    DB::DAO::kyn_team_member->save(contract);
    DB::DAO::Gamer_Data_Ceo->save(gamer);
    refreshInterseasonHud();
    // An existing state row is kept, so a gamer who already has one is not given a new one.
    if (!DB::DAO::Ceo_My_TeamMembers_State->getByid(gamerId))
        DB::CCeo_My_TeamMembers_StateDAO::generateMemberState(gamerId);
}

// Between seasons a gamer of the club who does not agree is also released from it; during a season
// he is only blocked. Without a data manager the block is all that happens.
void GameMode_CEOMarket::PlayerEndNegotiation_Fail(int gamerId) {
    core::GameMode_DataManager* data = core::DM::Get();
    if (data && !data->isSeasonActive()) {
        auto contract = DB::DAO::kyn_team_member->getByid_gamer(gamerId);
        GameMode_CEOTeam* team = GameMode_CEOTeam::Get();
        if (contract && team && contract->id_team == clubTeamId())
            team->FreeGamerFromTeam(DB::DAO::Gamer_Data_Ceo->getByid(gamerId));
        refreshInterseasonHud();
    }
    // Comes last, so that Blocked is the state left in his row after the release as well.
    PlayerStartBlock(gamerId, kFailedNegotiationBlockDays);
}

// Changes the terms but neither the team nor the line-up. The row is set to Accepted before the
// contract is looked up, so it stays that way even when no contract is found.
void GameMode_CEOMarket::PlayerEndRenew_Success(int gamerId, float salary, float clausule,
                                                int years) {
    auto row = GetGamerMarketData(gamerId);
    row->setState(DB::MarketState::Accepted);
    DB::DAO::Gamer_Market_Data->save(row);
    auto contract = DB::DAO::kyn_team_member->getByid_gamer(gamerId);
    if (!contract) {
        engine::Log::error("A renewal of gamer " + std::to_string(gamerId) + " without contract");
        return;
    }
    contract->salary = salary;
    contract->clausule = clausule;
    // The contract gets one year more than the register entry below: with years at 2 the contract
    // holds 3 and the register 2.
    contract->years = years + 1;
    DB::DAO::kyn_team_member->save(contract);
    // The same team stands on both sides and the price is 0, which is also how a gamer persuaded
    // to stay is registered.
    GenerateTransferenceRegister(gamerId, contract->id_team, contract->id_team,
                                 DB::MarketTransferType::Renew, 0, salary, clausule, years);
    maybeNews("PLAYER", gamerId);
    DB::Ckyn_mail_dataDAO::checkPlayerActionsMails(DB::CEOMailConditionType::RENEW, gamerId);
    core::GameMode_EventManager::TriggerEvent(
        CEORefreshNotificationEvent(CEONotificationType::GAMER_RENEW, -1));
    refreshInterseasonHud();
}

std::vector<DB::CGamer_Market_TransfersPtr> GameMode_CEOMarket::GetGamerTransferenceRegisters(
    int gamerId) {
    return DB::DAO::Gamer_Market_Transfers->fillByid_gamer(gamerId);
}

std::vector<DB::CGamer_Market_TransfersPtr> GameMode_CEOMarket::GetTeamTransferenceRegisters(
    int teamId) {
    return DB::DAO::Gamer_Market_Transfers->fillByteam(teamId);
}

}  // namespace club
