// The screen manager's stacked gamer and rival-team information screens, and the other screens
// that open with their data.

#include "base/ports/port_slot.h"
#include "data/catalogs/gamer_data.h"
#include "data/hub/dao.h"
#include "data/league/teams.h"
#include "ui/framework/canvas_loader.h"
#include "ui/framework/game_mode_gui_manager.h"
#include "ui/framework/ui_screen_base.h"

namespace ui {

using club::CEOStaffType;

void GameMode_GUIManager::ShowColorPicker(engine::Color, std::function<void(bool)>,
                                          std::function<void(engine::Color)>) {
    UIScreenBase* screen = screenOf(GetGUI(GUIType::COLOR_PICKER, ""));
    if (!screen) return;
    base::notBuilt("UIColorPicker.Show");
    screen->Open();
}

void GameMode_GUIManager::HideColorPicker() {
    if (UIScreenBase* screen = screenOf(GetGUI(GUIType::COLOR_PICKER, ""))) screen->CloseScreen();
}

void GameMode_GUIManager::ShowCEOPlayerInfo(int idGamer) {
    if (!DB::DAO::Gamer_Data_Ceo->getByid(idGamer)) return;
    UIScreenBase* screen = screenOf(GetGUI(GUIType::CEO_PLAYER_INFO, ""));
    if (!screen) return;
    base::notBuilt("UICEOPlayerInfo.SetData");
    screen->Open();
}

void GameMode_GUIManager::ShowCEOPlayerInfoFullScreen(int idGamer) {
    if (!DB::DAO::Gamer_Data_Ceo->getByid(idGamer)) return;
    UIScreenBase* screen = screenOf(GetGUI(GUIType::CEO_PLAYER_INFO_FULLSCREEN, ""));
    if (!screen) return;
    base::notBuilt("UICEOPlayerInfoFullScreen.SetData");
    screen->Open();
}

void GameMode_GUIManager::ShowCEOHireStaffGUI(CEOStaffType) {
    UIScreenBase* screen = screenOf(GetGUI(GUIType::CEO_STAFF_MARKET, ""));
    if (!screen) return;
    base::notBuilt("UICEOHireStaff.SetData");
    screen->Open();
}

void GameMode_GUIManager::ShowPlayerInfoStackable(int GamerID) {
    DB::CGamer_Data_CeoPtr gamer = DB::DAO::Gamer_Data_Ceo->getByid(GamerID);
    if (!gamer) return;
    std::string stackId =
        GetStackableScreenId(GUIType::CEO_PLAYER_INFO, std::to_string(gamer->id.get()));
    CanvasLoader* copy = GetGUI(GUIType::CEO_PLAYER_INFO, stackId);
    auto* screen = dynamic_cast<UIStackableScreenBase*>(screenOf(copy));
    if (!screen) return;
    screen->SetStackableID(stackId);
    base::notBuilt("UICEOPlayerInfo.SetData");
    ShowStackableGUI(copy);
}

void GameMode_GUIManager::ShowTeamInfoStackable(int teamId) {
    DB::Ckyn_team_dataPtr team = DB::DAO::kyn_team_data->getByid(teamId);
    if (!team) return;
    std::string stackId =
        GetStackableScreenId(GUIType::CEO_NPC_TEAM, std::to_string(team->id.get()));
    CanvasLoader* loader = GetGUI(GUIType::CEO_NPC_TEAM, stackId);
    auto* screen = dynamic_cast<UIStackableScreenBase*>(screenOf(loader));
    if (!screen) return;
    screen->SetStackableID(stackId);
    base::notBuilt("UICEORivalTeam.Init");
    ShowStackableGUI(loader);
}

}  // namespace ui
