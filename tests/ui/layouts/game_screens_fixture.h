#pragma once

// The game's screens over its scenes, their texts measured with the fonts they are drawn in
// rather than the layout's estimate; English again and no window size after each test.

#include <gtest/gtest.h>

#include "app/game_scenes.h"
#include "club/house/spawner_prefabs.h"
#include "core/game_mode/game_core_fixture.h"
#include "core/localization/locale_manager.h"
#include "engine/render/text_metrics.h"
#include "engine/ui/canvas.h"
#include "screen_faults.h"
#include "ui/layouts/screen_layouts.h"

class GameScreensTest : public GameCoreTest {
  protected:
    void SetUp() override {
        GameCoreTest::SetUp();
        core::GameScenes::registerAll(rt());
        house::registerSpawnerPrefabs(rt());
        layout::registerScreenLayouts(rt());
        ASSERT_NE(screen_faults::gameFonts(), nullptr) << "the game's fonts are not installed";
        engine::render::setTextMetrics(screen_faults::gameFonts());
    }
    void TearDown() override {
        engine::render::setTextMetrics(nullptr);
        core::LocaleManager::loadLocale("en");
        engine::ui::Screen::clearSize();
        GameCoreTest::TearDown();
    }
};
