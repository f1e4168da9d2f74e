/*
 * Answers display questions about competitions: names come from localised literals, icons from the
 * sprite ports, countries and rewards from the DAO tables. A name's key is built from the
 * enumerator's own name in lower case, so renaming an enumerator also changes the literal that is
 * looked up. Rewards pass through rewardsTypeOf first, which lets the stages of one format share a
 * prize table. Of these answers only the conference icons are kept between calls.
 */
#include "league/kyn_tournament_info.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "core/localization/locale_manager.h"
#include "data/hub/dao.h"
#include "data/league/init_entries_rewards.h"
#include "data/world/countries.h"

namespace league {

using core::LocaleManager;

namespace {

// The lambda takes unsigned char because std::tolower is undefined for negative values, which a
// plain char can hold for bytes above 127.
std::string lowerName(std::string name) {
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

}  // namespace

std::string KYNTournamentInfo::getLeagueName(DB::KYNLeagueType type) {
    return LocaleManager::getLiteral("_ui_common_league_" + lowerName(enumName(type)));
}

std::string KYNTournamentInfo::getConferenceName(DB::KYNConferences conference) {
    return LocaleManager::getLiteral("_ui_common_conference_" + lowerName(enumName(conference)));
}

DB::LeagueSpritePtr KYNTournamentInfo::getCountryIcon(int countryId) {
    auto country = DB::DAO::Ceo_List_Countries->getByid(countryId);
    if (!country) return nullptr;
    return base::port<DB::LeagueLookPort>().loadSprite("Countries/" + country->name.str());
}

const std::map<DB::KYNConferences, DB::LeagueSpritePtr>& KYNTournamentInfo::ConferenceIcons() {
    // The optional stays empty until the first call, so the catalog port is not asked before
    // someone needs an icon. Later calls return the same map, and the reference stays valid while
    // the program runs.
    static std::optional<std::map<DB::KYNConferences, DB::LeagueSpritePtr>> icons;
    if (!icons) {
        auto& catalog = base::port<DB::LeagueCatalogPort>();
        auto sprite = [&catalog](const char* name) {
            return catalog.catalogSprite("Conference", name);
        };
        icons.emplace();
        auto america = sprite("sprite_conference_america");
        (*icons)[DB::KYNConferences::america] = america;
        (*icons)[DB::KYNConferences::asia_oceania] = sprite("sprite_conference_asia_oceania");
        (*icons)[DB::KYNConferences::east_europe] = sprite("sprite_conference_east_europe");
        (*icons)[DB::KYNConferences::west_europe] = sprite("sprite_conference_west_europe");
        (*icons)[DB::KYNConferences::Global] = america;
    }
    return *icons;
}

// Folds the stages of a format into its final: HalvrenGroup gives HalvrenPlayoff, and so does
// HalvrenPlayoff itself. A type outside the four formats, such as ProLeague2ndDivision, keeps its
// own rewards.
DB::KYNLeagueType KYNTournamentInfo::rewardsTypeOf(DB::KYNLeagueType type) {
    using L = DB::KYNLeagueType;
    switch (type) {
        case L::ProLeague1stDivision:
        case L::ProLeagueFinalLeague:
        case L::ProLeagueFinalPlayoff:
            return L::ProLeagueFinalPlayoff;
        case L::HalvrenGroup:
        case L::HalvrenLeague:
        case L::HalvrenPlayoff:
            return L::HalvrenPlayoff;
        case L::OstrelQualifiers:
        case L::OstrelLeague:
        case L::OstrelFinalPlayoff:
            return L::OstrelFinalPlayoff;
        case L::QuenthQualifiers:
        case L::QuenthLeague:
        case L::QuenthFinalPlayoff:
            return L::QuenthFinalPlayoff;
        default:
            return type;
    }
}

std::vector<DB::CKYN_League_RewardsPtr> KYNTournamentInfo::getRewardsForLeagueType(
    DB::KYNLeagueType type) {
    // Sorted by the start of each place range, ties in table order: the pairwise rule "starts
    // before the other ends" is no ordering once ranges overlap.
    return DB::DAO::KYN_League_Rewards->fillBytypeInPlaceOrder(enumName(rewardsTypeOf(type)));
}

}  // namespace league
