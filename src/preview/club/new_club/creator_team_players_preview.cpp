// The new club's gamers, as the club's creation shows them: the overview of the five, and the
// basic editor on the first of them as its Edit button opens it.

#include "base/ui/gui_type.h"
#include "club/game_mode_ceo_team.h"
#include "preview/screen_previews.h"
#include "ui/club/new_club/ui_ceo_creator_team_players.h"
#include "ui/framework/canvas_loader.h"
#include "ui/framework/game_mode_gui_manager.h"
#include "ui/layouts/screen_types.h"

namespace vantaro {
namespace {

void openGamerEditBasic(ui::GameMode_GUIManager& manager, const layout::ScreenType& type) {
    manager.ShowGUI(type.type);
    ui::CanvasLoader* loader = manager.GetGUI(type.type);
    auto* editor =
        dynamic_cast<ui::UICEOCreatorTeamGamerEditBasic*>(loader ? loader->screen.get() : nullptr);
    club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get();
    if (!editor || !team) return;
    const auto gamers = team->getAllGamerDataCeo();
    if (!gamers.empty()) editor->Init(gamers.front(), nullptr);
}

const ScreenPreview kGamerEditBasicPreview{ui::GUIType::CEO_CREATE_TEAM_PLAYERS_EDIT_BASIC,
                                           openGamerEditBasic};

}  // namespace
}  // namespace vantaro
