/*
 * Checks club progress against the challenge catalogue and completes what has been reached. The
 * check methods all end in CompleteChallenge, which unlocks the achievement, stores a row and
 * remembers it in completedChallenges. Init must have run first: that list is what stops a repeat,
 * and before Init it lacks the rows completed in earlier sessions.
 */
#include "core/achievements/game_mode_challenges.h"

#include <algorithm>

#include "core/achievements/achievements_manager.h"
#include "data/club/houses.h"
#include "data/hub/dao.h"
#include "data/store/challenges.h"
#include "engine/core/log.h"

namespace core {

namespace {

DB::CList_Challenges_MarvekDAO* catalogue() {
    return DB::DAO::List_Challenges_Marvek.get();
}

DB::CCompleted_Challenges_MarvekDAO* completedTable() {
    return DB::DAO::Completed_Challenges_Marvek.get();
}

}  // namespace

engine::Routine GameMode_Challenges::Init() {
    completedChallenges.clear();
    auto rows = completedTable()->fill();
    // The rows replace the old list entirely, so nothing from a save loaded before stays behind.
    completedChallenges.assign(rows->begin(), rows->end());
    co_await engine::nextFrame();
}

bool GameMode_Challenges::CompleteChallenge(const DB::CList_Challenges_MarvekPtr& challenge) {
    if (!challenge) {
        engine::Log::warning("A challenge missing from the catalogue cannot be completed");
        return false;
    }
    const std::string& id = challenge->id.str();
    // Logged before the duplicate test, so this line also appears for challenges that are already
    // complete.
    engine::Log::info("VAMOS A COMPLETAR CHALLENGE: " + id);
    // Compares by id, not by pointer, because loaded rows and catalogue entries are different
    // objects. Null rows are passed over.
    bool done = std::any_of(completedChallenges.begin(), completedChallenges.end(),
                            [&](const auto& row) { return row && row->ChallengeId == id; });
    if (done) return false;

    AchievementsManager::UnlockAchievement(id);

    auto row = std::make_shared<DB::CCompleted_Challenges_Marvek>();
    row->ChallengeId = DB::DbString(id);
    completedTable()->save(row, true);
    // Remembering the row makes the next call with this id stop at the test above without reading
    // the table again.
    completedChallenges.push_back(row);
    return false;
}

void GameMode_Challenges::CompleteWinLeague(int leagueType) {
    // This range check protects the array index below; other league types complete nothing.
    if (leagueType < kLeagueBronze || leagueType > kLeagueChallenger) return;
    auto* list = catalogue();
    // The order must follow the league type values, since the index is the type minus 100: type
    // 102 gives index 2, the gold championship.
    const DB::CList_Challenges_MarvekDAO::Named* byLeague[] = {
        &list->ACH_BRONZE_CHAMPIONSHIP,  &list->ACH_SILVER_CHAMPIONSHIP,
        &list->ACH_GOLD_CHAMPIONSHIP,    &list->ACH_PLATINUM_CHAMPIONSHIP,
        &list->ACH_DIAMOND_CHAMPIONSHIP, &list->ACH_PRO_CHAMPIONSHIP};
    CompleteChallenge(*byLeague[leagueType - kLeagueBronze]);
}

void GameMode_Challenges::checkThreshold(const DB::CList_Challenges_MarvekPtr& challenge,
                                         int amount) {
    // The threshold is inclusive: with a count of 50, 49 wins do nothing and 50 complete it. A
    // null challenge is skipped here without the warning CompleteChallenge would log.
    if (challenge && challenge->count <= static_cast<float>(amount)) CompleteChallenge(challenge);
}

void GameMode_Challenges::checkFollowerChallenges(int followers) {
    auto* list = catalogue();
    // Both thresholds are tested each time, so a jump past the two of them completes both in one
    // call.
    checkThreshold(list->ACH_1K_SUSCRIBERS, followers);
    checkThreshold(list->ACH_1M_SUSCRIBERS, followers);
}

void GameMode_Challenges::checkWinsChallenges(int wins) {
    auto* list = catalogue();
    checkThreshold(list->ACH_MATCH_WIN, wins);
    checkThreshold(list->ACH_MATCH_WIN_50, wins);
    checkThreshold(list->ACH_MATCH_WIN_100, wins);
}

void GameMode_Challenges::checkMoneyChallenges(int money) {
    auto* list = catalogue();
    checkThreshold(list->ACH_MONEY_100K, money);
    checkThreshold(list->ACH_MONEY_1M, money);
}

void GameMode_Challenges::checkHouseChallenges(const DB::CCeo_List_HousesTeams* house) {
    if (!house) return;
    auto* list = catalogue();
    int id = house->id;
    // Any house above the first counts as a move, while the later tests need an exact id. Id 4
    // therefore completes the apartment and the mansion, but not the luxury apartment.
    if (id > 1) CompleteChallenge(list->ACH_MOVE_APARTMENT);
    if (id == 3) CompleteChallenge(list->ACH_MOVE_LUXURY_APARTMENT);
    if (id == 4) CompleteChallenge(list->ACH_MOVE_MANSION);
    if (id == 5) CompleteChallenge(list->ACH_MOVE_SPACE_MANSION);
}

}  // namespace core
