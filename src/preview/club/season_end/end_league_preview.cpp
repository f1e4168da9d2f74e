/*
 * Saves a finished league and its prizes, then makes the club in it the player's, for two screens
 * to read: the end of the league and the season's objectives. Both openers call
 * fillEndLeaguePreview before they show their screen, so the data is in place when it opens. The
 * club is tied to the league by its id alone, which is worked out from its place in the ranking.
 */
#include "preview/club/season_end/end_league_preview.h"

#include "preview/preview_club.h"
#include "preview/preview_league.h"

#include <memory>
#include <string>

#include "core/data_manager/game_mode_data_manager.h"
#include "core/game_mode/game_mode_base.h"
#include "data/club/team_data.h"
#include "data/hub/dao.h"
#include "data/hub/player_history_sheet.h"
#include "data/league/competitions.h"
#include "data/league/init_entries_rewards.h"
#include "data/league/teams.h"
#include "engine/core/time.h"
#include "preview/screen_previews.h"
#include "ui/framework/game_mode_gui_manager.h"
#include "ui/layouts/screen_types.h"

namespace vantaro {
namespace {

constexpr int kFirstTeam = 990901;
constexpr int kLeague = 990951;
constexpr int kFirstStanding = 990961;
constexpr int kFirstReward = 990981;
constexpr int kTeams = kPreviewLeagueTeams;
constexpr int kPlayed = 22;
constexpr int kClubFollowers = 250000;

// The club (unnamed here) ends fourth, a place short of promotion.
constexpr int kClubPlace = 4;
// Names and wins are listed in the same ranking order. The null entry at index 3 is the club's
// slot, so it has to move together with kClubPlace; the club's own name is set in its record
// below.
const char* const kNames[kTeams] = {"North Wolves", "Lumen Five",  "Iron Herons", nullptr,
                                    "Coral Spark",  "Ashen Foxes", "Delta Owls",  "Red Quarry",
                                    "Silver Lynx",  "Tidal Crows", "Nimbus Club", "Granite Bears"};
// Ranked by points.
constexpr int kWins[kTeams] = {19, 17, 15, 14, 12, 11, 10, 9, 7, 6, 4, 2};

// A span of places, both ends included, and the cash for it. The spans in kPrizes follow on
// without gap or overlap from 1 to 12, so each place has one prize: fourth falls in the last span
// and gets 5000.
struct Prize {
    int from, to, cash;
};
constexpr Prize kPrizes[] = {{1, 1, 60000}, {2, 2, 40000}, {3, 3, 25000}, {4, 12, 5000}};

}  // namespace

void fillEndLeaguePreview() {
    savePreviewLeague(
        {kLeague, kFirstTeam, kFirstStanding, "LeagueSilver", kPlayed, kWins, kNames});
    int rewardId = kFirstReward;
    for (const Prize& prize : kPrizes) {
        auto reward = std::make_shared<DB::CKYN_League_Rewards>();
        // The four prizes take the ids 990981 to 990984. They are linked to the league by the
        // division name in type, which must match the one passed to savePreviewLeague.
        reward->id = rewardId++;
        reward->type = DB::DbString("LeagueSilver");
        reward->min_pos = prize.from;
        reward->max_pos = prize.to;
        reward->cash = prize.cash;
        DB::DAO::KYN_League_Rewards->save(reward, false);
    }
    auto club = std::make_shared<DB::CCeo_Team_Data>();
    // Places count from 1 and ids from kFirstTeam, hence the minus one: 990901 + 4 - 1 = 990904.
    club->id = kFirstTeam + kClubPlace - 1;
    club->name = DB::DbString(previewClubName());
    club->followers = kClubFollowers;
    DB::DAO::Ceo_Team_Data->save(club, false);
    // The sheet stores its values as floats. A float holds whole numbers exactly up to 16777216,
    // so the id survives the conversion; a much larger one might not.
    DB::Cplayer_history_sheetDAO::GetPlayerHistorySheet("mode_CEO_team_id")->Value =
        static_cast<float>(club->id.get());
}

namespace {

// The end of the fixture league.
const ScreenPreview kCeoEndLeaguePreview{
    ui::GUIType::CEO_END_LEAGUE,
    [](ui::GameMode_GUIManager& manager, const layout::ScreenType& type) {
        fillEndLeaguePreview();
        manager.ShowGUI(type.type);
        // The season's figures counted up and at rest.
        engine::Time::setTimeScale(20);
    }};

// The season's objectives in the fixture league.
const ScreenPreview kCeoSeasonObjectivesPreview{
    ui::GUIType::CEO_SEASON_OBJECTIVES,
    [](ui::GameMode_GUIManager& manager, const layout::ScreenType& type) {
        fillEndLeaguePreview();
        manager.ShowGUI(type.type);
    }};

}  // namespace

}  // namespace vantaro
