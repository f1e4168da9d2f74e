#pragma once

// The story screens loaded from their builders into a running screen manager.

#include <string>

#include "../framework/screen_fixture.h"
#include "engine/ui/selectable.h"
#include "input/input_event_manager.h"
#include "support/ui_input.h"
#include "ui/framework/canvas_loader.h"
#include "ui/story/story_layouts.h"

class StoryScreenTest : public ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        engine::Runtime::get().registerPrefab(input::InputEventManager::kPrefab,
                                              input::InputEventManager::buildPersistentObject);
    }
    void TearDown() override {
        if (input::InputEventManager* dispatcher = input::InputEventManager::Instance())
            dispatcher->UpdateInputDeviceControlled(false);
        input::InputEventManager::SetGamePadControlled(false);
        ScreenTest::TearDown();
    }
    // The pad takes or gives up the control; the device change is raised.
    static void gamepad(bool on) { ui_input::gamepadControl(on); }
    // The type's screen, loaded and shown; none when it did not open.
    template <class Screen>
    Screen* show(ui::GUIType type) {
        return dynamic_cast<Screen*>(layout::showStoryScreen(type));
    }
    // Loaded but not opened, for the manager's shortcuts that fill it first.
    template <class Screen>
    Screen* load(ui::GUIType type) {
        ui::CanvasLoader* loader = layout::loadStoryScreen(type);
        return dynamic_cast<Screen*>(loader ? loader->screen.get() : nullptr);
    }
    static void frames(int count) { engine::Runtime::get().runFrames(count); }
    static void click(const engine::Ref<engine::ui::Button>& button) {
        ASSERT_TRUE(button);
        button->press();
    }
};
