#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/game_scenes.h"
#include "base/events/event_manager.h"
#include "base/game_type.h"
#include "core/analytics/my_analytics.h"
#include "core/data_manager/game_mode_data_manager.h"
#include "core/game_mode/game_mode_base.h"
#include "core/options/game_options.h"
#include "core/save/current_game.h"
#include "core/save/save_data_manager.h"
#include "core/save/save_game.h"
#include "core/scene/scene_loader.h"
#include "data/hub/dao.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "input/input_manager.h"
#include "support/loading_fade.h"
#include "ui/framework/ui_curtain.h"
#include "ui/frontend/loading.h"

// A fresh headless world stepping 1/60 s, with every class-wide state of the game core reset
// and the core's services connected as the executable connects them.
class GameCoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Log::setConsoleEnabled(false);
        engine::Runtime::get().setFixedDelta(1.0f / 60.0f);
    }

    engine::Runtime& rt() { return engine::Runtime::get(); }

    // Steps frames until `done` holds; false when it did not within `maxFrames`.
    bool runUntil(const std::function<bool()>& done, int maxFrames = 600) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            rt().frame();
        }
        return done();
    }

    bool gameLoaded() {
        core::GameMode_Base* mode = core::GM::Get();
        return mode && mode->GameLoaded();
    }

    // The "Loading <percent> <key>" lines, in order.
    static std::vector<std::string> progressLines(const engine::LogCapture& log) {
        std::vector<std::string> out;
        for (const auto& line : log.lines())
            if (line.text.rfind("Loading ", 0) == 0) out.push_back(line.text.substr(8));
        return out;
    }

    static std::vector<std::string> errors(const engine::LogCapture& log) {
        std::vector<std::string> out;
        for (const auto& line : log.lines())
            if (line.level == engine::LogLevel::Error) out.push_back(line.text);
        return out;
    }
};
