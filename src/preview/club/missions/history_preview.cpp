#include "preview/club/missions/history_preview.h"

#include <memory>

#include "core/scene/scene_loader.h"
#include "data/catalogs/missions.h"
#include "data/hub/dao.h"
#include "preview/screen_previews.h"
#include "ui/club/missions/ui_ceo_history.h"
#include "ui/framework/canvas_loader.h"
#include "ui/framework/game_mode_gui_manager.h"
#include "ui/layouts/screen_types.h"

namespace vantaro {

namespace {

void fillBox(ui::UICEOHistoryMissionBox& box, const char* mission, float amount) {
    auto def = DB::DAO::Ceo_List_Missions->getByid(DB::DbString(mission));
    if (!def) return;
    auto progress = std::make_shared<DB::CCeo_Missions>();
    progress->id_mission = mission;
    progress->amount1 = amount;
    box.gameObject().setActive(true);
    box.Init(def, progress);
}

}  // namespace

void openHistoryPreview() {
    ui::GameMode_GUIManager* manager = ui::UI::Get();
    if (!manager) return;
    // The screen shows only inside a house.
    core::SceneLoader::setActualSceneForTesting(core::SceneType::HOUSE_CEO_1);
    manager->ShowGUI(ui::GUIType::CEO_HISTORY);
    ui::CanvasLoader* loader = manager->GetGUI(ui::GUIType::CEO_HISTORY);
    auto* screen = dynamic_cast<ui::UICEOHistory*>(loader ? loader->screen.get() : nullptr);
    if (!screen || screen->missionsBox.size() < 3) return;
    fillBox(*screen->missionsBox[0], "TASK_OPEN_PLAYER", 0);
    fillBox(*screen->missionsBox[1], "TASK_OPEN_STRATEGY_2", 0);
    fillBox(*screen->missionsBox[2], "REACH_CASH_1", 2000);
}

namespace {

// The missions screen on two fixture missions.
const ScreenPreview kCeoHistoryPreview{
    ui::GUIType::CEO_HISTORY,
    [](ui::GameMode_GUIManager&, const layout::ScreenType&) { openHistoryPreview(); }};

}  // namespace

}  // namespace vantaro
