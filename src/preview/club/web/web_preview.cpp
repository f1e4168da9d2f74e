#include "preview/club/web/web_preview.h"

#include "preview/preview_league.h"

#include <memory>
#include <string>

#include "club/game_mode_ceo_team.h"
#include "core/data_manager/game_mode_data_manager.h"
#include "core/game_mode/game_mode_base.h"
#include "data/hub/dao.h"
#include "data/league/competitions.h"
#include "data/league/teams.h"
#include "engine/core/runtime.h"
#include "preview/screen_previews.h"
#include "ui/club/web/ui_ceo_web.h"
#include "ui/framework/game_mode_gui_manager.h"
#include "ui/layouts/screen_types.h"

namespace vantaro {
namespace {

constexpr int kFirstTeam = 990601;
constexpr int kLeague = 990701;
constexpr int kFirstStanding = 990801;
constexpr int kTeams = kPreviewLeagueTeams;
constexpr int kPlayed = 11;

const char* const kNames[kTeams] = {nullptr,       "North Wolves", "Iron Herons", "Lumen Five",
                                    "Coral Spark", "Ashen Foxes",  "Delta Owls",  "Red Quarry",
                                    "Silver Lynx", "Tidal Crows",  "Nimbus Club", "Granite Bears"};

// The club stands fourth.
constexpr int kWins[kTeams] = {8, 11, 10, 9, 7, 6, 5, 5, 4, 3, 2, 1};

}  // namespace

void fillWebPreview(engine::Runtime& runtime) {
    auto* web = runtime.findObjectOfType<ui::UICEOWeb>(true);
    if (!web) return;
    // The founded club's own league, as the web opens on it in play.
    if (club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get())
        if (auto league = DB::Ckyn_league_dataDAO::GetTeamCurrrentLeague(team->TeamId())) {
            web->openLeague(league->id);
            return;
        }
    // Without a club: the teams of the game's table, with their own logos, in a fixture league.
    PreviewLeague league{kLeague, kFirstTeam, kFirstStanding, "LeagueGold", kPlayed, kWins, kNames};
    league.ofTableTeams = true;
    savePreviewLeague(league);
    web->openLeague(kLeague);
}

namespace {

// The web with the fixture league's pages.
const ScreenPreview kCeoWebPreview{
    ui::GUIType::CEO_WEB, [](ui::GameMode_GUIManager& manager, const layout::ScreenType& type) {
        manager.ShowGUI(type.type);
        fillWebPreview(engine::Runtime::get());
    }};

}  // namespace

}  // namespace vantaro
