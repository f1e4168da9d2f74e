/*
 * Pins how a display's mode list is narrowed to the resolutions on offer, and how graphics changes
 * reach the display through the installed port. The fake display supplies the modes and logs each
 * record it is told to apply, so tests see both the values and the number of calls. The helper's
 * current settings and the port are global, so the fixture resets them before and after each of
 * its tests.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/options/graphic_options_helper.h"
#include "core/ports/core_ports.h"

using core::GameOptions;
using core::GraphicOptionsHelper;
using Resolution = GameOptions::Resolution;

namespace {

// A screen with a fixed list of modes that records what it was asked to show.
class FakeDisplay : public core::DisplayPort {
  public:
    std::vector<Resolution> modes;
    Resolution current{1024, 768, 75};
    std::vector<GameOptions::Graphics> applied;

    // Stores a copy, so later edits to the caller's record do not change the history.
    void applyGraphics(GameOptions::Graphics& options) override { applied.push_back(options); }
    // Answers with the helper's own rule over this fake's modes and current mode, so the tests of
    // the default exercise that rule.
    Resolution defaultResolution() override {
        return GraphicOptionsHelper::defaultGoodResolution(modes, current);
    }
    std::vector<Resolution> displayModes() override { return modes; }
};

class GraphicOptionsHelperTest : public ::testing::Test {
  protected:
    void SetUp() override {
        GraphicOptionsHelper::resetForTesting();
        base::installPort<core::DisplayPort>(display);
    }
    void TearDown() override {
        base::installPort<core::DisplayPort>(nullptr);
        GraphicOptionsHelper::resetForTesting();
    }
    // Shared with the port, so the test can change the modes and read the history while the helper
    // uses the same object.
    std::shared_ptr<FakeDisplay> display = std::make_shared<FakeDisplay>();
};

TEST(GraphicOptionsLabel, WidthHeightAndRate) {
    EXPECT_EQ(GraphicOptionsHelper::label({1920, 1080, 60}), "1920x1080 60Hz");
    EXPECT_EQ(GraphicOptionsHelper::label({1280, 720, 144}), "1280x720 144Hz");
}

TEST_F(GraphicOptionsHelperTest, GoodResolutionsAreNearWideUniqueAndInDisplayOrder) {
    struct Case {
        const char* name;
        std::vector<Resolution> modes;
        std::vector<Resolution> good;
    };
    // The kept ratios are 1.78 and 1.6, the dropped ones 2.0 and 1.33. An entry is a repeat only
    // when width, height and rate all match, and a zero height gives no entry.
    const std::vector<Case> cases = {
        {"16:9 kept", {{1920, 1080, 60}}, {{1920, 1080, 60}}},
        {"16:10 kept", {{1920, 1200, 60}}, {{1920, 1200, 60}}},
        {"2:1 and 4:3 dropped", {{2000, 1000, 60}, {1024, 768, 60}}, {}},
        {"repeat once",
         {{1920, 1080, 60}, {1280, 720, 60}, {1920, 1080, 60}},
         {{1920, 1080, 60}, {1280, 720, 60}}},
        {"other rate is another entry",
         {{1920, 1080, 60}, {1920, 1080, 144}},
         {{1920, 1080, 60}, {1920, 1080, 144}}},
        {"zero height dropped", {{1920, 0, 60}}, {}},
    };
    for (const Case& c : cases) {
        display->modes = c.modes;
        EXPECT_EQ(GraphicOptionsHelper::GetGoodResolutionList(), c.good) << c.name;
    }
}

TEST_F(GraphicOptionsHelperTest, DefaultIsTheLargestGoodModeElseTheCurrentOne) {
    display->modes = {{1280, 720, 60}, {2560, 1440, 60}, {1024, 768, 60}, {2560, 1440, 144}};
    // Both 2560x1440 modes have 3686400 pixels; on a tie the one listed first wins, so the rate is
    // 60 and not 144.
    EXPECT_EQ(GraphicOptionsHelper::GetDefaultGoodResolution(), (Resolution{2560, 1440, 60}));

    // Pixel counts past 32 bits still compare.
    display->modes = {{65536, 36864, 30}, {1920, 1080, 60}};
    // 65536 * 36864 is 2415919104, above the signed 32-bit limit of 2147483647, so a product taken
    // in int would overflow.
    EXPECT_EQ(GraphicOptionsHelper::GetDefaultGoodResolution(), (Resolution{65536, 36864, 30}));

    // Both modes are 4:3, so none is good. The fallback is the current mode as it stands, although
    // it is 4:3 itself and not in the list.
    display->modes = {{1024, 768, 60}, {800, 600, 60}};
    EXPECT_TRUE(GraphicOptionsHelper::GetGoodResolutionList().empty());
    EXPECT_EQ(GraphicOptionsHelper::GetDefaultGoodResolution(), display->current);
}

TEST_F(GraphicOptionsHelperTest, QualityChangeTakesTheLevelsTextureAndVsyncAtOnce) {
    GameOptions::Graphics graphics;
    graphics.Quality = 3;
    graphics.texture = 0;
    // Set by hand: it must survive a call that names the level already in force.
    graphics.vsync = 1;
    GraphicOptionsHelper::ApplyQuality(graphics);  // level 3 already: nothing changes
    EXPECT_EQ(graphics.vsync, 1);
    EXPECT_TRUE(display->applied.empty());

    graphics.Quality = 1;
    GraphicOptionsHelper::ApplyQuality(graphics);
    const auto level = GraphicOptionsHelper::qualityLevel(1);
    EXPECT_EQ(graphics.texture, level.texture);
    EXPECT_EQ(graphics.vsync, level.vsync);
    // Guards the checks above: if levels 1 and 3 shared a texture value, they could pass with
    // nothing copied.
    EXPECT_NE(level.texture, GraphicOptionsHelper::qualityLevel(3).texture);
    ASSERT_EQ(display->applied.size(), 1u);
    EXPECT_EQ(display->applied.back().Quality, 1);
    EXPECT_EQ(display->applied.back().texture, level.texture);
}

TEST_F(GraphicOptionsHelperTest, EnableSettingsAppliesTheWholeRecordOnce) {
    GameOptions::Graphics graphics;
    graphics.Quality = 5;
    graphics.resolution = {1280, 720, 144};
    graphics.fullScreen = false;
    GraphicOptionsHelper::EnableSettings(&graphics);
    // Quality, resolution and full screen all travel in one call to the display, not one call
    // each.
    ASSERT_EQ(display->applied.size(), 1u);
    const auto& shown = display->applied.back();
    EXPECT_EQ(shown.Quality, 5);
    // Vsync comes from the quality level, not from the record passed in.
    EXPECT_EQ(shown.vsync, GraphicOptionsHelper::qualityLevel(5).vsync);
    EXPECT_EQ(shown.resolution.width, 1280);
    EXPECT_EQ(shown.resolution.height, 720);
    EXPECT_FALSE(shown.fullScreen);

    // A null record is ignored, so the count stays at 1.
    GraphicOptionsHelper::EnableSettings(nullptr);
    EXPECT_EQ(display->applied.size(), 1u);
}

TEST_F(GraphicOptionsHelperTest, ResolutionKeepsFullScreen) {
    GraphicOptionsHelper::ApplyFullScreen(false);
    // Carries no full screen value; the false set just before has to come from the settings the
    // helper keeps.
    GraphicOptionsHelper::ApplyResolution({1600, 900, 60});
    EXPECT_FALSE(GraphicOptionsHelper::platform().fullScreen);
    EXPECT_EQ(GraphicOptionsHelper::platform().resolution.width, 1600);
    EXPECT_FALSE(display->applied.back().fullScreen);
}

}  // namespace
