#include <gtest/gtest.h>

#include <algorithm>

#include "../../framework/screen_fixture.h"
#include "core/scene/scene_loader.h"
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
        core::SceneLoader::setActualSceneForTesting(core::SceneType::HOUSE_CEO_1);
        manager->ShowGUI(GUIType::CEO_HISTORY);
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
    engine::ui::layoutCanvases(1920, 1080);
    // The middle and the right of the house view, where the rooms and their labels are.
    for (engine::Vec2 at : {engine::Vec2{960, 540}, engine::Vec2{1500, 700}}) {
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
        manager->DisableGUI(type);
        engine::Runtime::get().frame();
        EXPECT_TRUE(manager->IsScreenOpen(GUIType::CEO_HISTORY));
    }
}

TEST_F(HistoryWindowTest, TheBackKeyLeavesTheMissionsPanelAndTheTaskMenuOpen) {
    manager->ShowGUI(GUIType::COMMON_RADIAL_MENU);
    engine::Runtime::get().frame();
    ui_input::useKeyboard();
    ui_input::press(engine::KeyCode::Escape);
    EXPECT_TRUE(manager->IsScreenOpen(GUIType::CEO_HISTORY));
    manager->DisableGUI(GUIType::CEO_HISTORY);
    engine::Runtime::get().frame();
    EXPECT_TRUE(manager->IsScreenOpen(GUIType::COMMON_RADIAL_MENU));
}

}  // namespace
