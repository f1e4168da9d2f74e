/*
 * Opens the missions screen and puts three catalog missions in its boxes, with progress made up
 * here instead of read from a save. The scene and the cash are prepared before the screen is
 * shown, and the boxes are filled afterwards, because the screen object is reached through the
 * loader once it is up.
 */
#include "preview/club/missions/history_preview.h"

#include <memory>

#include "club/game_mode_finances.h"
#include "core/data_manager/game_mode_data_manager.h"
#include "core/game_mode/game_mode_base.h"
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

// The cash the club has saved towards the cash mission's 5,000.
constexpr int kShownCash = 2000;

// A mission id the catalog does not hold leaves its box untouched. The progress record is handed
// only to the box and is not saved here.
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
    if (core::SceneLoader::ActualScene() == core::SceneType::HOUSE_CEO_1) {
        // Over the house, the club's cash where the cash mission counts it.
        core::GameMode_DataManager* data = core::DM::Get();
        // Finances take a movement, not a balance, so the difference is posted: a club with 5000
        // gets -3000 and ends at 2000.
        if (club::GameMode_Finances* finances = club::GameMode_Finances::Get(); finances && data)
            finances->ProcesarMovimientoDeDinero(club::FinancesType::SalarioJugadores,
                                                 kShownCash - data->GetMoney(), "", false, false);
    } else {
        // The screen shows only inside a house.
        core::SceneLoader::setActualSceneForTesting(core::SceneType::HOUSE_CEO_1);
    }
    manager->ShowGUI(ui::GUIType::CEO_HISTORY);
    ui::CanvasLoader* loader = manager->GetGUI(ui::GUIType::CEO_HISTORY);
    auto* screen = dynamic_cast<ui::UICEOHistory*>(loader ? loader->screen.get() : nullptr);
    // All three boxes must exist before any is filled; with fewer, the screen stays as it opened.
    if (!screen || screen->missionsBox.size() < 3) return;
    fillBox(*screen->missionsBox[0], "TASK_OPEN_PLAYER", 0);
    fillBox(*screen->missionsBox[1], "TASK_OPEN_STRATEGY_2", 0);
    // Uses the same constant as the cash movement, so the box and the club's cash agree.
    fillBox(*screen->missionsBox[2], "REACH_CASH_1", static_cast<float>(kShownCash));
}

namespace {

// The missions screen on three fixture missions, over the first house.
const ScreenPreview kCeoHistoryPreview{
    ui::GUIType::CEO_HISTORY,
    [](ui::GameMode_GUIManager&, const layout::ScreenType&) { openHistoryPreview(); }};

}  // namespace

}  // namespace vantaro
