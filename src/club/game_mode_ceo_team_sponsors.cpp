/*
 * Handles sponsor contracts and the money they bring, from signing to the payments after a match
 * and at season end. A contract is a state row with an active flag; signing a main or secondary
 * sponsor first ends the active ones of that kind, then stores a new row with its terms. The money
 * methods start from catalog amounts and multiply in relation, fame, objective and staff bonuses.
 * Payments go through the finances object, which also remembers the last match's bonus and hype
 * money.
 */
#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>
#include <string>

#include "club/club_event_hooks.h"
#include "club/game_mode_ceo_team.h"
#include "club/game_mode_finances.h"
#include "core/data_manager/game_mode_data_manager.h"
#include "core/game_mode/game_mode_base.h"
#include "data/catalogs/sponsor_catalogs.h"
#include "data/catalogs/sponsors.h"
#include "data/club/balance.h"
#include "data/club/fame_levels.h"
#include "data/club/sponsor_state.h"
#include "data/club/staff_state.h"
#include "data/hub/dao.h"
#include "data/league/competitions.h"
#include "data/league/teams.h"
#include "engine/core/log.h"

namespace club {

namespace {

// The objective row the fallback of a missing main sponsor names.
constexpr int kDefaultObjective = 3;

// Turns a float into an int without undefined behaviour: NaN becomes 0, the fraction is dropped
// toward zero (-2.7 gives -2), and values outside the int range are clamped.
int truncated(float value) {
    if (!(value == value)) return 0;
    // INT_MAX itself is no exact float and would round up to 2147483648, which no longer fits an
    // int. INT_MAX - 127 is 2147483520, the largest float that does.
    return static_cast<int>(std::clamp(std::trunc(value), static_cast<float>(INT_MIN),
                                       static_cast<float>(INT_MAX - 127)));
}

int currentSeason() {
    core::GameMode_DataManager* data = core::DM::Get();
    return data ? data->getCurrentSeason() : 0;
}

// A season of -1 means the current one; other values pass through as given.
int resolvedSeason(int season) {
    return season == -1 ? currentSeason() : season;
}

// Ends every contract of that kind (main or secondary), in any season.
void endContracts(int isMainSponsor) {
    for (const auto& state : DB::DAO::Ceo_Sponsor_State->fillByactive(1))
        if (state->is_main_sponsor == isMainSponsor) {
            // The row is only switched off and saved, not deleted, so an ended contract stays in
            // the table but no longer shows up in active lookups.
            state->active = 0;
            DB::DAO::Ceo_Sponsor_State->save(state, false);
        }
}

// Turns a percentage into a factor: a staff bonus of 25 gives 1.25, and a bonus of 0 leaves the
// amount unchanged.
float percentBonus(DB::CEOStaffBonus bonus) {
    return 1 + DB::CCeo_Staff_StateDAO::GetBonusAmount(bonus) / 100;
}

// The reward loses its fraction here, before a caller multiplies it; 150.9 enters later sums as
// 150.
float noSponsorReward() {
    return static_cast<float>(
        truncated(DB::DAO::Ceo_GameBalance_Match->gb_reward_win_match_no_sponsor.value()));
}

}  // namespace

float GameMode_CEOTeam::fameMoneyFactor() {
    // Below every fame level the club's fame neither adds nor takes.
    auto fame = GetFameLevel();
    return fame ? fame->sponsor_money_mult : 1.0f;
}

// Returns the first active state flagged as main, or null. SetMainSponsor ends the earlier main
// contracts, which is what keeps this choice unambiguous.
DB::CCeo_Sponsor_StatePtr GameMode_CEOTeam::activeMainSponsor() {
    for (const auto& state : GetActiveSponsors())
        if (state->is_main_sponsor == 1) return state;
    return nullptr;
}

void GameMode_CEOTeam::SetMainSponsor(const DB::CCeo_List_SponsorsPtr& mainSponsor,
                                      const DB::CCeo_List_Sponsors_ObjectivesPtr& objective,
                                      int season) {
    // Checked before anything else, so a missing sponsor leaves the running contract in force.
    if (!mainSponsor) {
        engine::Log::warning("No main sponsor to sign");
        return;
    }
    season = resolvedSeason(season);
    // The old main contracts end before the money below is worked out. Both money methods look for
    // an active contract with the sponsor and apply relation and fame only when they find one, so
    // moving this call down would change the stored amounts.
    endContracts(1);
    auto state = std::make_shared<DB::CCeo_Sponsor_State>();
    state->active = 1;
    state->id_sponsor = mainSponsor->id;
    state->is_main_sponsor = 1;
    state->contract_years = 1;
    state->team_relation = 50;
    state->season = season;
    // The number of events is copied from the catalog into the contract, as are the objective and
    // the win-rate bonus, so the contract carries its own terms.
    state->events_created = mainSponsor->seasson_events;
    state->objective = mainSponsor->id_objective;
    state->bonus_winrate = mainSponsor->bonus_ratio;
    state->bonus_main_objective = GetSponsorObjectiveAccomplishedMoney(mainSponsor->id);
    state->season_money = truncated(GetSponsorSeasonMoney(mainSponsor->id, objective));
    DB::DAO::Ceo_Sponsor_State->save(state, true);
}

bool GameMode_CEOTeam::SetSecondarySponsor(const DB::CCeo_List_SponsorsPtr& secondarySponsor,
                                           int season) {
    if (!secondarySponsor) {
        engine::Log::warning("No secondary sponsor to sign");
        return false;
    }
    season = resolvedSeason(season);
    // Only secondary contracts are ended; the main sponsor is not affected, and one of each kind
    // can run side by side.
    endContracts(0);
    auto state = std::make_shared<DB::CCeo_Sponsor_State>();
    state->active = 1;
    state->id_sponsor = secondarySponsor->id;
    state->is_main_sponsor = 0;
    state->contract_years = 1;
    state->team_relation = 50;
    state->season = season;
    // A secondary sponsor pays a share of its season money, and the null objective means no
    // objective multiplier is applied. With a multiplier of 0.5, season money of 10001 gives
    // 5000.5, stored as 5000.
    state->season_money = truncated(secondarySponsor->secondary_multiplier *
                                    GetSponsorSeasonMoney(secondarySponsor->id, nullptr));
    state->bonus_winrate = truncated(secondarySponsor->secondary_multiplier *
                                     static_cast<float>(secondarySponsor->bonus_ratio));
    DB::DAO::Ceo_Sponsor_State->save(state, true);
    return true;
}

void GameMode_CEOTeam::CancelSponsor(int sponsorId) {
    // An id without an active contract yields null, which the overload below ignores, so
    // cancelling twice does no harm.
    CancelSponsor(GetSponsorStateByID(sponsorId));
}

void GameMode_CEOTeam::CancelSponsor(const DB::CCeo_Sponsor_StatePtr& sponsorState) {
    if (!sponsorState) return;
    sponsorState->active = 0;
    DB::DAO::Ceo_Sponsor_State->save(sponsorState, false);
}

// Searches active contracts only. The money methods rely on this: null tells them the sponsor is
// not under contract now.
DB::CCeo_Sponsor_StatePtr GameMode_CEOTeam::GetSponsorStateByID(int sponsorID) {
    for (const auto& state : DB::DAO::Ceo_Sponsor_State->fillByactive(1))
        if (state->id_sponsor == sponsorID) return state;
    return nullptr;
}

float GameMode_CEOTeam::GetSponsorSeasonMoney(
    int idSponsor, const DB::CCeo_List_Sponsors_ObjectivesPtr& objective) {
    auto sponsor = DB::DAO::Ceo_List_Sponsors->getByid(idSponsor);
    if (!sponsor) return 0;
    float money = static_cast<float>(sponsor->seasson_money);
    if (GetSponsorStateByID(idSponsor)) {
        float relation = 1;
        switch (DB::CCeo_List_SponsorsDAO::getSponsorRelation(idSponsor, currentSeason())) {
            case DB::SponsorRelationType::BAD:
                relation = DB::CCeo_List_SponsorsDAO::BAD_RELATION_BONUS;
                break;
            case DB::SponsorRelationType::GOOD:
                relation = DB::CCeo_List_SponsorsDAO::GOOD_RELATION_BONUS;
                break;
            // Relations other than BAD and GOOD keep the factor 1.
            default:
                break;
        }
        money = relation * fameMoneyFactor() * static_cast<float>(sponsor->seasson_money);
    }
    // Applied in both cases, so the chosen objective counts even before a contract exists.
    if (objective) money *= objective->bonus_multiplier;
    return money;
}

// Computes what a met objective pays. The staff and objective factors always apply, relation and
// fame only under an active contract. For a sponsor not under contract, 1000 with a staff bonus of
// 25 and an objective multiplier of 1.5 gives 1875.
int GameMode_CEOTeam::GetSponsorObjectiveAccomplishedMoney(int idSponsor) {
    auto sponsor = DB::DAO::Ceo_List_Sponsors->getByid(idSponsor);
    if (!sponsor) return 0;
    auto objective = DB::DAO::Ceo_List_Sponsors_Objectives->getByid(sponsor->id_objective);
    float money = static_cast<float>(sponsor->objective_money);
    if (GetSponsorStateByID(idSponsor)) {
        // A good relation raises the objective money; a bad one does not lower it.
        bool good = DB::CCeo_List_SponsorsDAO::getSponsorRelation(idSponsor, currentSeason()) ==
                    DB::SponsorRelationType::GOOD;
        money = (good ? DB::CCeo_List_SponsorsDAO::GOOD_RELATION_BONUS : 1.0f) * fameMoneyFactor() *
                static_cast<float>(sponsor->objective_money);
    }
    return truncated(money * percentBonus(DB::CEOStaffBonus::M6_Sponsor_Objective_Increased) *
                     (objective ? objective->bonus_multiplier : 1.0f));
}

int GameMode_CEOTeam::GetSponsorWinrate(const DB::CCeo_Sponsor_State& sponsorState) {
    // Keeps the division below away from zero; a sponsor without games has a win rate of 0.
    if (sponsorState.games_played < 1) return 0;
    // A whole percentage with the fraction dropped: 2 wins in 3 games give 66.
    return truncated(static_cast<float>(sponsorState.games_winned) /
                     static_cast<float>(sponsorState.games_played) * 100);
}

// Uses the objective stored in the main contract, not the one in the sponsor catalog. Without a
// main sponsor it logs an error and falls back to the default row, so callers still get an
// objective if that row exists.
DB::CCeo_List_Sponsors_ObjectivesPtr GameMode_CEOTeam::GetSponsorObjective() {
    if (auto main = activeMainSponsor())
        return DB::DAO::Ceo_List_Sponsors_Objectives->getByid(main->objective);
    engine::Log::error("Active sponsor not found!!! Defaulting");
    return DB::DAO::Ceo_List_Sponsors_Objectives->getByid(kDefaultObjective);
}

// Returns the club's place counted from 1. The value 0 means no place could be found: no team row,
// a division that does not parse, or a club absent from the ranking.
int GameMode_CEOTeam::GetCurrentPositionInLeague() {
    auto kynTeam = KynTeam();
    if (!kynTeam) return 0;
    std::optional<DB::KYNLeagueType> division =
        parseEnum<DB::KYNLeagueType>(kynTeam->current_division.str());
    if (!division) return 0;
    auto ranking = DB::Ckyn_team_dataDAO::getTeamsRankingInLeague(
        currentSeason(), DB::KYNConferences::Global, *division, 1);
    int club = TeamId();
    // Null rows are passed over but still take up a place, because the result comes from the
    // index.
    for (size_t i = 0; i < ranking.size(); ++i)
        if (ranking[i] && ranking[i]->idTeam == club) return static_cast<int>(i) + 1;
    return 0;
}

bool GameMode_CEOTeam::IsSponsorObjectiveRelationshipMet() {
    auto objective = GetSponsorObjective();
    // Place 0 must be ruled out explicitly, since as a number it would satisfy the comparison with
    // min_pos. With min_pos 4, places 1 to 4 meet the goal.
    int position = GetCurrentPositionInLeague();
    // Before the club's first league game every team is level: no place meets a goal yet.
    return objective && position != 0 && position <= objective->min_pos && HasPlayedALeagueGame();
}

bool GameMode_CEOTeam::HasPlayedALeagueGame() {
    auto kynTeam = KynTeam();
    if (!kynTeam) return false;
    std::optional<DB::KYNLeagueType> division =
        parseEnum<DB::KYNLeagueType>(kynTeam->current_division.str());
    if (!division) return false;
    const int club = TeamId();
    // Reads games_played from the same ranking that GetCurrentPositionInLeague uses, so both
    // answers rest on the same table.
    for (const auto& row : DB::Ckyn_team_dataDAO::getTeamsRankingInLeague(
             currentSeason(), DB::KYNConferences::Global, *division, 1))
        if (row && row->idTeam == club) return row->games_played > 0;
    return false;
}

int GameMode_CEOTeam::calculeBonusWinMatch() {
    // While sponsors are locked, the fixed reward is paid without the staff bonus. Once they are
    // unlocked, a club without a main sponsor gets 0; with one, a win bonus of 200 and a staff
    // bonus of 25 give 250.
    if (!event_hooks::historyBlockUnlocked("SPONSORS")) return truncated(noSponsorReward());
    auto main = activeMainSponsor();
    auto sponsor = main ? DB::DAO::Ceo_List_Sponsors->getByid(main->id_sponsor) : nullptr;
    if (!sponsor) return 0;
    return truncated(percentBonus(DB::CEOStaffBonus::M3_Match_Win_Bonus_Increased) *
                     static_cast<float>(sponsor->bonus_win_match));
}

void GameMode_CEOTeam::SponsorPayWinPartido() {
    if (!event_hooks::historyBlockUnlocked("HUD_PRESSET_HYPE")) {
        // Nothing paid for this match: the last bonus is no longer its bonus.
        if (GameMode_Finances* finances = GameMode_Finances::Get())
            finances->lastGameVictoryBonus = 0;
        return;
    }
    int amount = calculeBonusWinMatch();
    engine::Log::info("SponsorPayWinPartido " + std::to_string(amount));
    GameMode_Finances* finances = GameMode_Finances::Get();
    if (!finances) {
        engine::Log::warning("No finances to pay the win bonus");
        return;
    }
    finances->ProcesarMovimientoDeDinero(FinancesType::Bonus, static_cast<float>(amount), "", false,
                                         false);
    // Recorded after the booking, so lastGameVictoryBonus matches the amount actually handed to
    // the finances.
    finances->lastGameVictoryBonus = amount;
}

int GameMode_CEOTeam::calculeMoneyHypeMatch() {
    // Starts from the reward without a sponsor and replaces it only if sponsors are unlocked and
    // the main sponsor is found in the catalog. Unlike calculeBonusWinMatch, a missing sponsor
    // therefore does not bring the base down to 0.
    float base = noSponsorReward();
    if (event_hooks::historyBlockUnlocked("SPONSORS"))
        if (auto main = activeMainSponsor())
            if (auto sponsor = DB::DAO::Ceo_List_Sponsors->getByid(main->id_sponsor))
                base = static_cast<float>(sponsor->bonus_win_match);
    // Example: a hype multiplier of 1.5, a base of 200 and a staff bonus of 25 give 375.
    return truncated(calculeHypeMultiplierMatch() * base *
                     percentBonus(DB::CEOStaffBonus::M3_Match_Win_Bonus_Increased));
}

void GameMode_CEOTeam::hypePayPartido() {
    GameMode_Finances* finances = GameMode_Finances::Get();
    // Cleared before the unlock check, so a match that pays no hype money does not keep showing
    // the amount of the one before.
    if (finances) finances->lastGameHypeMoney = 0;
    if (!event_hooks::historyBlockUnlocked("HUD_PRESSET_HYPE")) return;
    if (!finances) {
        engine::Log::warning("No finances to pay the hype money");
        return;
    }
    int amount = calculeMoneyHypeMatch();
    finances->ProcesarMovimientoDeDinero(FinancesType::Bonus, static_cast<float>(amount), "", false,
                                         false);
    finances->lastGameHypeMoney = amount;
}

// Pays each active sponsor's season-end money, with up to two separate movements per sponsor. It
// leaves the contracts active, so a second call would pay again.
void GameMode_CEOTeam::CheckSponsorsSeasonEnd() {
    GameMode_Finances* finances = GameMode_Finances::Get();
    if (!finances) return;
    for (const auto& state : GetActiveSponsors()) {
        auto sponsor = DB::DAO::Ceo_List_Sponsors->getByid(state->id_sponsor);
        if (!sponsor) continue;
        std::string related = std::to_string(state->id_sponsor);
        // The win rate has already lost its fraction, so 2 wins in 3 games count as 66 and miss a
        // requirement of 66.5.
        if (static_cast<float>(GetSponsorWinrate(*state)) >= sponsor->win_percentage_required)
            finances->ProcesarMovimientoDeDinero(FinancesType::Sponsor,
                                                 static_cast<float>(state->bonus_winrate * 2),
                                                 related, false, true);
        // This test looks at the club's league place and the main objective, not at the sponsor of
        // this round, so its answer is the same for each one. The amount is computed now, with the
        // relation, fame and staff bonus in force at season end.
        if (IsSponsorObjectiveRelationshipMet())
            finances->ProcesarMovimientoDeDinero(
                FinancesType::Sponsor,
                static_cast<float>(GetSponsorObjectiveAccomplishedMoney(state->id_sponsor)),
                related, false, true);
    }
}

}  // namespace club
