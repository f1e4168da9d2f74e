/*
 * Brings up a complete game mode in which screens can be loaded, shown and closed. The set-up
 * registers the layouts, the prefabs and a small scene, and only then loads that scene, whose
 * world info names the mode's prefab. Frames are run until the mode reports itself loaded and the
 * loading screen has faded. Tests then work through the manager pointer, and the static helpers
 * look into the canvases it returns.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/events/event_manager.h"
#include "characters/photocall_team.h"
#include "core/data_manager/game_mode_data_manager.h"
#include "core/game_mode/game_mode_base.h"
#include "core/scene/world_info_game_mode.h"
#include "core/time/schedule_manager.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/core/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "support/loading_fade.h"
#include "ui/framework/canvas_loader.h"
#include "ui/framework/game_mode_gui_manager.h"
#include "ui/framework/ui_screen_base.h"
#include "ui/layouts/screen_layouts.h"

// A running game mode with a screen manager and an event system, the screens' layouts
// registered and a 1920 x 1080 display.
class ScreenTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Runtime& rt = engine::Runtime::get();
        // A fixed step ties frame counts to game time, so 60 frames are one second however fast
        // the test runs.
        rt.setFixedDelta(1.0f / 60.0f);
        engine::ui::Screen::setSize(1920, 1080);
        // The player's documents folder, which holds the saves.
        std::error_code ec;
        // The error code overload keeps a failure to create the folder from throwing.
        std::filesystem::create_directories(engine::Paths::documents(), ec);
        layout::registerScreenLayouts(rt);
        // The team photo rig the wizard's designers preview on.
        characters::PhotocallTeam::registerAsset(rt);
        rt.registerPrefab(core::ScheduleManager::kPersistentObjectPrefab,
                          core::ScheduleManager::buildPersistentObject);
        rt.registerPrefab("ScreenTestMode", [](engine::GameObject& o) {
            o.addComponent<core::GameMode_Base>();
            o.addComponent<core::GameMode_DataManager>();
            o.addComponent<core::GameMode_EventManager>();
            o.addComponent<ui::GameMode_GUIManager>();
            o.addComponent<engine::ui::EventSystem>();
        });
        rt.registerScene("ScreenTest", [](engine::Scene&) {
            auto* info =
                engine::GameObject::create("World_Info")->addComponent<core::World_Info_GameMode>();
            // The mode is found by this string, which has to match the prefab name registered
            // above.
            info->gameModeAsset = "ScreenTestMode";
        });
        rt.loadScene("ScreenTest");
        // The 600 frames are ten seconds of game time. A mode that does not load ends in the
        // assertion below instead of an endless loop, and a fatal failure here keeps the test body
        // from running.
        for (int i = 0; i < 600 && !(core::GM::Get() && core::GM::Get()->GameLoaded()); ++i)
            rt.frame();
        ASSERT_TRUE(core::GM::Get() && core::GM::Get()->GameLoaded());
        // The loading screen of the start-up fades out before the test.
        support::letTheLoadingScreenFade();
        manager = ui::UI::Get();
        ASSERT_NE(manager, nullptr);
    }

    static int objectsNamed(const std::string& name) {
        int count = 0;
        // Objects already marked for destruction may still be listed, so they are left out of the
        // count.
        for (auto* o : engine::Runtime::get().objectsInOrder())
            if (o->name() == name && !o->destroyRequested()) ++count;
        return count;
    }
    static ui::UIScreenBase* screenOf(ui::CanvasLoader* loader) {
        return loader ? loader->screen.get() : nullptr;
    }
    // Unlike screenOf, this needs a loader that is not null.
    static int orderOf(ui::CanvasLoader* loader) { return loader->canvas->sortingOrder; }

    ui::GameMode_GUIManager* manager = nullptr;
};
