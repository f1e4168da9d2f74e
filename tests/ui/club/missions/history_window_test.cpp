/*
 * Checks the missions panel as one window among others in the house scene: what the pointer hits
 * beneath it, which screens are drawn over it, what the back key does and whether the HUD's boxes
 * keep clear of it. The fixture opens the panel through the manager, and the tests open further
 * screens beside it. Positions and hits depend on the last canvas layout, so layoutCanvases runs
 * before anything is measured or pointed at.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "../../framework/screen_fixture.h"
#include "core/scene/scene_loader.h"
#include "data/catalogs/missions.h"
#include "data/hub/dao.h"
#include "engine/ui/canvas_pass.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "support/ui_input.h"
#include "ui/club/missions/ui_ceo_history.h"

namespace {

using ui::GUIType;

// The missions panel in the house, with the screens a mission sends the player to.
class HistoryWindowTest : public ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // The scene is set before the panel is opened, so that ShowGUI already runs in the house.
        // It is static state, which TearDown puts back to NONE.
        core::SceneLoader::setActualSceneForTesting(core::SceneType::HOUSE_CEO_1);
        manager->ShowGUI(GUIType::CEO_HISTORY);
        // A screen is looked up after a frame has run since ShowGUI; the tests below keep to the
        // same order.
        engine::Runtime::get().frame();
        history = screenOf(manager->GetGUI(GUIType::CEO_HISTORY));
        ASSERT_NE(history, nullptr);
        ASSERT_TRUE(history->IsOpen());
    }
    void TearDown() override {
        core::SceneLoader::setActualSceneForTesting(core::SceneType::NONE);
        ScreenTest::TearDown();
    }

    // Where the screen's canvas comes in the drawing order.
    static size_t drawnAt(ui::UIScreenBase* screen) {
        const auto& canvases = engine::ui::sortedCanvases();
        auto* canvas = screen->gameObject().getComponentInParent<engine::ui::Canvas>();
        return static_cast<size_t>(std::find(canvases.begin(), canvases.end(), canvas) -
                                   canvases.begin());
    }

    // Walks up the parents, so the panel itself and anything inside it count. Nothing hovered
    // (null) gives false, which the pointer test takes as a pass.
    bool underHistory(engine::GameObject* object) const {
        for (engine::Transform* t = object ? &object->transform() : nullptr; t; t = t->parent())
            if (&t->gameObject() == &history->gameObject()) return true;
        return false;
    }

    ui::UIScreenBase* history = nullptr;
};

TEST_F(HistoryWindowTest, TheMissionsPanelLeavesTheHouseViewToThePointer) {
    auto* events = engine::ui::EventSystem::current();
    ASSERT_NE(events, nullptr);
    // Fixes the pixel size to which the pointer positions below belong.
    engine::ui::layoutCanvases(1920, 1080);
    // The middle and the right of the house view, where the rooms and their labels are.
    for (engine::Vec2 at : {engine::Vec2{960, 540}, engine::Vec2{1500, 700}}) {
        // hovered() answers for the last pointer move, so each point is moved to and checked
        // before the next.
        events->pointerMove(at);
        EXPECT_FALSE(underHistory(events->hovered())) << at.x << "," << at.y;
    }
}

TEST_F(HistoryWindowTest, TheTaskMenuAndTheMissionScreensDrawOverTheMissionsPanel) {
    for (GUIType type : {GUIType::COMMON_RADIAL_MENU, GUIType::CEO_INFO_MATCH, GUIType::CEO_MAILS,
                         GUIType::PAUSE}) {
        SCOPED_TRACE(enumName(type));
        manager->ShowGUI(type);
        engine::Runtime::get().frame();
        ui::UIScreenBase* screen = screenOf(manager->GetGUI(type));
        ASSERT_NE(screen, nullptr);
        engine::ui::layoutCanvases(1920, 1080);
        EXPECT_GT(drawnAt(screen), drawnAt(history));
        // Closed again before the next type, so that each screen is compared with the panel alone,
        // and the panel must outlive the closing.
        manager->DisableGUI(type);
        engine::Runtime::get().frame();
        EXPECT_TRUE(manager->IsScreenOpen(GUIType::CEO_HISTORY));
    }
}

TEST_F(HistoryWindowTest, TheBackKeyLeavesTheMissionsPanelAndTheTaskMenuOpen) {
    manager->ShowGUI(GUIType::COMMON_RADIAL_MENU);
    engine::Runtime::get().frame();
    ui_input::useKeyboard();
    // Both windows are open when Escape is pressed, and neither may react to it.
    ui_input::press(engine::KeyCode::Escape);
    EXPECT_TRUE(manager->IsScreenOpen(GUIType::CEO_HISTORY));
    // With the panel gone, the radial menu must still be there: it survived the key and does not
    // depend on the panel.
    manager->DisableGUI(GUIType::CEO_HISTORY);
    engine::Runtime::get().frame();
    EXPECT_TRUE(manager->IsScreenOpen(GUIType::COMMON_RADIAL_MENU));
}

// The rectangle in pixels of the panel drawn on that object in the last layout.
std::optional<engine::ui::Rect> panelRect(const std::vector<engine::ui::PlacedGraphic>& placed,
                                          const engine::GameObject& panel) {
    // Takes the first graphic that sits on the object itself; graphics on its children do not
    // count. An object with no graphic of its own in the layout gives nullopt.
    for (const auto& graphic : placed)
        if (&graphic.graphic->gameObject() == &panel) return graphic.rect;
    return std::nullopt;
}

// The comparisons are strict, so boxes that just touch do not overlap: one from x 0 to 100 and
// another starting at 100 fail on 100 < 100.
bool overlap(const engine::ui::Rect& a, const engine::ui::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

// Three missions open beside the HUD's club, rival, next match, manager and competitions boxes: no
// box of the HUD covers a mission, at either window size.
TEST_F(HistoryWindowTest, TheMissionsStandClearOfTheHudsBoxes) {
    manager->ShowGUI(GUIType::HUD_CEO);
    auto* screen = dynamic_cast<ui::UICEOHistory*>(history);
    ASSERT_NE(screen, nullptr);
    ASSERT_GE(screen->missionsBox.size(), 3u);
    const char* missions[] = {"TASK_OPEN_PLAYER", "TASK_OPEN_STRATEGY_2", "TASK_BROKEN_STRUCTURE"};
    for (size_t i = 0; i < 3; ++i) {
        auto def = DB::DAO::Ceo_List_Missions->getByid(DB::DbString(missions[i]));
        ASSERT_TRUE(def) << missions[i];
        // Init gets a fresh progress row with nothing done, directly, without the story having to
        // activate the mission.
        auto progress = std::make_shared<DB::CCeo_Missions>();
        progress->id_mission = missions[i];
        // A box is inactive until a mission fills it, and an inactive one would have no rectangle
        // to measure.
        screen->missionsBox[i]->gameObject().setActive(true);
        screen->missionsBox[i]->Init(def, progress);
    }
    engine::Runtime::get().frame();
    ui::UIScreenBase* hud = screenOf(manager->GetGUI(GUIType::HUD_CEO));
    ASSERT_NE(hud, nullptr);
    std::vector<engine::GameObject*> hudBoxes;
    for (const char* row :
         {"Middle/Team Boxes", "Middle/Match Boxes", "Left Side/Manager Corner"}) {
        engine::Transform* found = hud->transform().find("Body/Play Area/" + std::string(row));
        ASSERT_NE(found, nullptr) << row;
        // Shown as in play, where each has the club's data.
        for (engine::Transform* box : found->children()) {
            box->gameObject().setActive(true);
            hudBoxes.push_back(&box->gameObject());
        }
    }
    for (auto [width, height] : {std::pair{1920, 1080}, std::pair{1280, 720}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        // Laid out anew for each size, since the rectangles of the larger window say nothing about
        // the smaller one.
        const auto& placed = engine::ui::layoutCanvases(width, height);
        for (size_t i = 0; i < 3; ++i) {
            const auto mission = panelRect(placed, screen->missionsBox[i]->gameObject());
            ASSERT_TRUE(mission) << missions[i];
            for (engine::GameObject* box : hudBoxes) {
                const auto rect = panelRect(placed, *box);
                // A HUD box that draws no panel of its own has nothing that could cover a mission.
                // A mission without a rectangle, in contrast, stops the test above.
                if (!rect) continue;
                EXPECT_FALSE(overlap(*mission, *rect)) << box->name() << " covers " << missions[i];
            }
        }
    }
}

}  // namespace
