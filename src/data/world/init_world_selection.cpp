// The league world of a new game: the initial teams by level into six divisions of twelve,
// with their contracts, gamer records and league profiles.

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "data/hub/dao.h"
#include "data/world/bd_initializer.h"
#include "data/world/init_characters.h"
#include "data/world/init_gamers.h"
#include "data/world/init_teams.h"
#include "engine/core/log.h"

namespace DB {
namespace {

// Upper limit of teams taken from one batch, separate from `BATCH_SIZE`: when a batch holds more,
// the teams past the twelfth after `orderBatch` do not enter the league.
constexpr int kTeamsInLeague = 12;

// The divisions in batch order, strongest first.
constexpr DB::KYNLeagueType kDivisions[] = {
    DB::KYNLeagueType::LeagueChallenger, DB::KYNLeagueType::LeagueDiamond,
    DB::KYNLeagueType::LeaguePlatinum,   DB::KYNLeagueType::LeagueGold,
    DB::KYNLeagueType::LeagueSilver,     DB::KYNLeagueType::LeagueBronze};
// Derived from the array, so the loops and the team count required by `checkInitTables` follow it.
constexpr int kDivisionCount = static_cast<int>(std::size(kDivisions));

using TeamList = CCeo_List_Init_Teams_DataDAO::List;

// Every initial team but the excluded one, strongest first; equal levels keep table order.
TeamList teamsByLevel() {
    // The excluded team is dropped before the list is cut into batches, so it takes no slot and
    // pushes no other team into a lower division.
    TeamList teams = DAO::Ceo_List_Init_Teams_Data->fillIf([](const CCeo_List_Init_Teams_Data& t) {
        return t.id != CCeo_List_Init_Teams_DataDAO::kExcludedTeamId;
    });
    std::stable_sort(teams.begin(), teams.end(),
                     [](const auto& a, const auto& b) { return a->team_level > b->team_level; });
    return teams;
}

// Cuts one division's share out of the sorted list. With a batch size of 12 and 20 teams, for
// example, batch 0 is positions 0 to 11, batch 1 is 12 to 19 and batch 2 is empty.
TeamList batchAt(const TeamList& sorted, int batch) {
    size_t first = static_cast<size_t>(batch) * CCeo_List_Init_Teams_DataDAO::BATCH_SIZE;
    size_t last = std::min(sorted.size(), first + CCeo_List_Init_Teams_DataDAO::BATCH_SIZE);
    // A start past the end leaves `last` below `first`; without this return the iterators below
    // would form an invalid range.
    if (first >= last) return {};
    return TeamList(sorted.begin() + static_cast<std::ptrdiff_t>(first),
                    sorted.begin() + static_cast<std::ptrdiff_t>(last));
}

// The batch in entry order: no excluded team, licensed first, the front team first of all.
void orderBatch(TeamList& batch) {
    std::erase_if(batch, [](const auto& team) {
        return !team || team->id == CCeo_List_Init_Teams_DataDAO::kExcludedTeamId;
    });
    // Stability keeps the level order within the licensed and the unlicensed group. Unlicensed
    // teams go to the back, where the limit of twelve cuts first.
    std::stable_sort(batch.begin(), batch.end(), [](const auto& a, const auto& b) {
        return a->real_licence && !b->real_licence;
    });
    auto front = std::find_if(batch.begin(), batch.end(), [](const auto& team) {
        return team->id == CCeo_List_Init_Teams_DataDAO::kFrontTeamId;
    });
    // Moves the front team to position 0 and shifts those before it back by one: B, D, A, front
    // becomes front, B, D, A. It follows the sort, which could otherwise undo it.
    if (front != batch.end()) std::rotate(batch.begin(), front, front + 1);
}

void checkGamersOf(int teamId, const std::string& owner, std::vector<std::string>& missing) {
    for (const auto& contract : DAO::Ceo_List_Init_team_members->fillByid_team(teamId))
        if (!DAO::Ceo_List_Init_Gamer_Data->getByid(contract->id_gamer))
            missing.push_back("Ceo_List_Init_Gamer_Data " + std::to_string(contract->id_gamer) +
                              " (" + owner + ")");
}

}  // namespace

// Dry run of `selectInitTeams`: same sort, batches, entry order and limit, but it collects missing
// rows and generates nothing. A change to the selection has to be made in both, or the check
// covers other teams than those that enter. An empty result means no gap was found.
std::vector<std::string> CCeo_List_Init_Teams_DataDAO::checkInitTables() {
    std::vector<std::string> missing;
    TeamList sorted = teamsByLevel();
    int needed = BATCH_SIZE * kDivisionCount;
    // The requirement counts full batches. A shorter list ends the check here, so the result then
    // says nothing about customizing rows or gamers.
    if (static_cast<int>(sorted.size()) < needed) {
        missing.push_back("Ceo_List_Init_Teams_Data: " + std::to_string(sorted.size()) +
                          " teams besides " + std::to_string(kExcludedTeamId) + ", " +
                          std::to_string(needed) + " needed");
        return missing;
    }
    bool clubEnters = false;
    for (int b = 0; b < kDivisionCount; ++b) {
        TeamList batch = batchAt(sorted, b);
        orderBatch(batch);
        for (size_t i = 0; i < batch.size() && i < kTeamsInLeague; ++i) {
            const auto& team = *batch[i];
            // Being in the table is not enough: the club team counts only when it is among the
            // first twelve of an ordered batch.
            if (team.id == kClubTeamId) clubEnters = true;
            if (!DAO::Ceo_List_Init_Teams_Customize_Data->getByid(team.id))
                missing.push_back("Ceo_List_Init_Teams_Customize_Data " + std::to_string(team.id));
            checkGamersOf(team.id, "team " + std::to_string(team.id), missing);
        }
    }
    if (!clubEnters)
        missing.push_back("Ceo_List_Init_Teams_Data " + std::to_string(kClubTeamId) +
                          " among the generated teams");
    checkGamersOf(0, "free agent", missing);
    return missing;
}

void CCeo_List_Init_Teams_DataDAO::selectInitTeams() {
    TeamList sorted = teamsByLevel();
    for (int b = 0; b < kDivisionCount; ++b)
        setTeamsDivision(batchAt(sorted, b), kDivisions[b]);
}

// Takes the list by value, as `orderBatch` erases and reorders it. `index` restarts at 0 in each
// division, so a front team in the batch gets index 0.
void CCeo_List_Init_Teams_DataDAO::setTeamsDivision(List batch, DB::KYNLeagueType division) {
    orderBatch(batch);
    for (int index = 0; index < kTeamsInLeague && index < static_cast<int>(batch.size()); ++index)
        generateKYNTeam(*batch[static_cast<size_t>(index)], division, index);
}

void CCeo_List_Init_Teams_DataDAO::generateKYNTeam(const CCeo_List_Init_Teams_Data& initTeam,
                                                   DB::KYNLeagueType division, int index) {
    BDInitializer::GenerateKYNTeamData(initTeam, division, index);
    generateMembers(initTeam);
    generateGamers(initTeam);
}

void CCeo_List_Init_Teams_DataDAO::generateMembers(const CCeo_List_Init_Teams_Data& team) {
    for (const auto& contract : DAO::Ceo_List_Init_team_members->fillByid_team(team.id))
        BDInitializer::GenerateTeamMember(*contract, -1);
}

void CCeo_List_Init_Teams_DataDAO::generateGamers(const CCeo_List_Init_Teams_Data& team) {
    for (const auto& contract : DAO::Ceo_List_Init_team_members->fillByid_team(team.id)) {
        auto initGamer = DAO::Ceo_List_Init_Gamer_Data->getByid(contract->id_gamer);
        // A missing row costs only this gamer: the error is logged and the rest of the team is
        // still generated.
        if (!initGamer) {
            engine::Log::error("Gamer " + std::to_string(contract->id_gamer) + " of team " +
                               std::to_string(team.id) + " has no initial gamer row");
            continue;
        }
        BDInitializer::GenerateGamerDataCeo(*initGamer, -1);
        BDInitializer::GenerateKYNProfile(*initGamer);
        BDInitializer::GenerateCharacterBio(
            DAO::Ceo_List_Init_Character_Bio->getByid(contract->id_gamer));
    }
}

}  // namespace DB
