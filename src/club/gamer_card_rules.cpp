/*
 * Answers what the club may do with a gamer by reading the club, contract, member-state and
 * balance data anew on each call, so nothing is kept between calls. The sell, dismiss and renew
 * checks run their tests one after another and return the alert of the first that fails, or
 * nullopt when the action may go ahead. Ownership compares two team ids in which 0 means no team.
 * The hire answers depend on the gamer's tier text, turned into an enum first.
 */
#include "club/gamer_card_rules.h"

#include "club/game_mode_ceo_team.h"
#include "core/localization/locale_manager.h"
#include "data/catalogs/catalog_util.h"
#include "data/club/balance.h"
#include "data/club/fame_levels.h"
#include "data/club/member_state.h"
#include "data/hub/dao.h"
#include "data/league/contracts.h"
#include "data/league/teams.h"
#include "engine/core/log.h"
#include "engine/ui/rich_text.h"
#include "league/careers/ceo_gamer_progression.h"

namespace club {

namespace {

using Refusal = GamerCardRefusal;

Refusal refusal(std::string title, std::string message, const DB::CGamer_Data_Ceo& gamer) {
    return {
        std::move(title), std::move(message), {{"player_name", GamerCardRules::plainName(gamer)}}};
}

// The text must match an enum name exactly. Hiring and the fame text both come through here, so an
// unknown tier is treated alike in both.
DB::CEOGamerTier tierOf(const DB::CGamer_Data_Ceo& gamer) {
    if (auto tier = DB::enumByExactName<DB::CEOGamerTier>(gamer.Gamer_tier.str())) return *tier;
    engine::Log::warning("Gamer " + std::to_string(gamer.id.get()) +
                         " has no known tier: " + gamer.Gamer_tier.str());
    return DB::CEOGamerTier::LowTier;
}

}  // namespace

int GamerCardRules::clubTeamId() {
    GameMode_CEOTeam* club = GameMode_CEOTeam::Get();
    return club ? club->TeamId() : 0;
}

// Without a club or team the size is 0, which makes both the sell and the dismiss check refuse.
int GamerCardRules::squadSize() {
    GameMode_CEOTeam* club = GameMode_CEOTeam::Get();
    auto team = club ? club->KynTeam() : nullptr;
    if (!team) return 0;
    return static_cast<int>(DB::Ckyn_team_dataDAO::getGamersCEOFromTeam(*team, false).size());
}

int GamerCardRules::teamOf(const DB::CGamer_Data_Ceo& gamer) {
    auto contract = DB::DAO::kyn_team_member->getByid_gamer(gamer.id.get());
    return contract ? contract->id_team : 0;
}

bool GamerCardRules::isOwn(const DB::CGamer_Data_Ceo& gamer) {
    const int club = clubTeamId();
    // A free agent's team is 0 as well, so without the test for 0 he would count as own whenever
    // there is no club.
    return club != 0 && teamOf(gamer) == club;
}

int GamerCardRules::matchesToSell() {
    // The fraction is dropped: a balance value of 3.9 asks for 3 matches.
    return DB::truncToInt((*DB::DAO::Ceo_GameBalance).gb_matches_completed_to_sell.value());
}

std::optional<Refusal> GamerCardRules::sellRefusal(const DB::CGamer_Data_CeoPtr& gamer) {
    // A null gamer gives a refusal with empty texts, not nullopt, so a caller that tests only for
    // a value still sees the action turned down.
    if (!gamer) return Refusal{};
    // With 5 gamers the sale is refused, with 6 it goes on to the match count.
    if (squadSize() <= kSmallestSquad)
        return refusal("", "_ceo_mail_sell_player_limited_team_players", *gamer);
    auto state = DB::CCeo_My_TeamMembers_StateDAO::getMemberState(gamer->id.get());
    const int needed = matchesToSell();
    // A gamer without a state row falls through to the refusal, as if he had played too few
    // matches.
    if (state && state->matches_since_contract >= needed) return std::nullopt;
    Refusal tooFew = refusal("", "_ceo_player_info_sell_not_enough_games_played", *gamer);
    tooFew.labels.emplace_back("number", core::LocaleManager::formatNumber(needed));
    return tooFew;
}

std::optional<Refusal> GamerCardRules::dismissRefusal(const DB::CGamer_Data_CeoPtr& gamer) {
    if (!gamer) return Refusal{};
    if (squadSize() <= kSmallestSquad)
        return refusal("ceo_alert_no_fire_player_low_players_title",
                       "ceo_alert_no_fire_player_low_players_desc", *gamer);
    return std::nullopt;
}

float GamerCardRules::firePrice(const DB::CGamer_Data_Ceo& gamer) {
    auto contract = DB::DAO::kyn_team_member->getByid_gamer(gamer.id.get());
    return contract ? contract->salary / 2 : 0;
}

bool GamerCardRules::canRenewFromPosition(const DB::CGamer_Data_Ceo& gamer) {
    // Position 5 passes and 6 does not. renewRefusal does not look at the position, so a caller
    // needs both answers.
    return gamer.current_position < kFirstBenchPosition;
}

std::optional<Refusal> GamerCardRules::renewRefusal(const DB::CGamer_Data_CeoPtr& gamer) {
    if (!gamer) return Refusal{};
    auto state = DB::CCeo_My_TeamMembers_StateDAO::getMemberState(gamer->id.get());
    const float leaveBelow = (*DB::DAO::Ceo_GameBalance).gb_Last_year_relation_leave_team.value();
    // A relation equal to the limit still passes, and so does a gamer without a state row.
    if (state && state->ceo_relationship < leaveBelow)
        return refusal("ceo_alert_renew_low_relationship_title",
                       "ceo_alert_renew_low_relationship_desc", *gamer);
    auto contract = DB::DAO::kyn_team_member->getByid_gamer(gamer->id.get());
    // Two years left refuse the renewal, one year lets it through; without a contract this test is
    // skipped.
    if (contract && contract->years >= kMostYearsToRenew)
        return refusal("ceo_alert_renew_too_many_years_title",
                       "ceo_alert_renew_too_many_years_desc", *gamer);
    if (gamer->is_retiring)
        return refusal("_ui_ceo_player_retire_no_renew_title",
                       "_ui_ceo_player_retire_no_renew_desc", *gamer);
    return std::nullopt;
}

bool GamerCardRules::canHire(const DB::CGamer_Data_Ceo& gamer) {
    return DB::CGamer_Data_CeoDAO::canHireGamerTier(tierOf(gamer));
}

std::string GamerCardRules::requiredFameText(const DB::CGamer_Data_Ceo& gamer) {
    auto level = DB::CGamer_Data_CeoDAO::getRequiredFameLevelForGamerTier(tierOf(gamer));
    // When no fame level is found for the tier, the placeholder is filled with empty text.
    const std::string fame = level ? DB::CCeo_List_Fame_LevelsDAO::getFameLevelName(*level) : "";
    return core::LocaleManager::getLiteral("_ui_hire_required_fame", {{"fame", fame}});
}

bool GamerCardRules::progressionHidden(const DB::CGamer_Data_Ceo& gamer) {
    return !gamer.progression_known && !isOwn(gamer);
}

int GamerCardRules::discoverPrice(const DB::CGamer_Data_Ceo& gamer) {
    return league::CEOGamerProgression::calculeDiscoverProgressionPrice(gamer);
}

std::string GamerCardRules::plainName(const DB::CGamer_Data_Ceo& gamer) {
    // Escaping keeps characters of the name from being read as rich-text markup inside an alert.
    return engine::ui::escapeRichText(DB::CGamer_Data_CeoDAO::GetName(gamer));
}

}  // namespace club
