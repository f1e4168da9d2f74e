/*
 * Answers two questions about fame: which level a league division requires, and which level a
 * follower count reaches. divisionIndex turns a division into a position; one lookup applies it to
 * a fixed list of ids to get a localised name, the other to the loaded rows to get an id. The two
 * agree only while the table's rows stand in the order of that fixed list.
 */
#include "data/club/fame_levels.h"

#include "data/hub/dao.h"
#include "data/ports/text_port.h"
#include "engine/core/log.h"

namespace DB {
namespace {

constexpr const char* kNameKey = "_ui_fame_level_name_";

// The position of a division among the fame levels (Bronze 0 to Challenger 5), or -1.
int divisionIndex(DB::KYNLeagueType leagueType) {
    switch (leagueType) {
        case DB::KYNLeagueType::LeagueBronze:
            return 0;
        case DB::KYNLeagueType::LeagueSilver:
            return 1;
        case DB::KYNLeagueType::LeagueGold:
            return 2;
        case DB::KYNLeagueType::LeaguePlatinum:
            return 3;
        case DB::KYNLeagueType::LeagueDiamond:
            return 4;
        case DB::KYNLeagueType::LeagueChallenger:
            return 5;
        default:
            return -1;
    }
}

}  // namespace

std::vector<std::string> CCeo_List_Fame_LevelsDAO::GetIdsList(
    const std::function<bool(const CCeo_List_Fame_Levels&)>& predicate) {
    std::vector<std::string> ids;
    for (const auto& row : *fill())
        if (!predicate || predicate(*row)) ids.push_back(row->id.str());
    return ids;
}

std::string CCeo_List_Fame_LevelsDAO::getFameLevelName(const CCeo_List_Fame_Levels& level) {
    return base::port<DB::TextPort>().getLiteral(kNameKey + level.id.str());
}

std::string CCeo_List_Fame_LevelsDAO::GetFameLevelRequiredByLeague(DB::KYNLeagueType leagueType) {
    // Indexed by divisionIndex, so the order must follow its return values: LeagueGold gives 2,
    // hence `nacional` and the text key `_ui_fame_level_name_nacional`.
    static constexpr const char* kIds[] = {"desconocido",   "local",   "nacional",
                                           "internacional", "mundial", "universal"};
    int at = divisionIndex(leagueType);
    if (at < 0) return "";
    return base::port<DB::TextPort>().getLiteral(std::string(kNameKey) + kIds[at]);
}

std::string CCeo_List_Fame_LevelsDAO::GetFameLevelRequiredByLeagueIds(
    DB::KYNLeagueType leagueType) {
    int at = divisionIndex(leagueType);
    // Must come before the cast to size_t below, which would turn -1 into a huge index.
    if (at < 0) return "";
    std::vector<std::string> ids = DAO::Ceo_List_Fame_Levels->GetIdsList();
    if (static_cast<size_t>(at) >= ids.size()) {
        engine::Log::warning("The fame levels list has no level for " + enumName(leagueType));
        return "";
    }
    return ids[static_cast<size_t>(at)];
}

CCeo_List_Fame_LevelsPtr CCeo_List_Fame_LevelsDAO::GetFameLevelForFollowers(int followers) {
    const auto& levels = *DAO::Ceo_List_Fame_Levels;
    // Both bounds are inclusive, so where two ranges share a limit the earlier row wins.
    for (const auto& row : *DAO::Ceo_List_Fame_Levels->fill())
        if (row->Followers_Min <= followers && followers <= row->Followers_Max) return row;
    // Counts inside universal's range have already returned, so this catches those past its
    // maximum: with a range of 1000 to 5000, 6000 still gives universal.
    if (levels.universal && followers > levels.universal->Followers_Min) return levels.universal;
    return nullptr;
}

}  // namespace DB
