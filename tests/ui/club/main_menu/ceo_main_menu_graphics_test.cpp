/*
 * Drives the graphics settings panel through bare sliders, toggles and a dropdown, with a fake
 * display that reports a fixed list of modes. The fixture installs the display, stores known
 * options and wires the controls before it calls Init() and Open(). The tests then move a control
 * and compare up to three places: the panel's working copy in graphicOptions, the options held by
 * GameOptions, and the controls themselves. The options and the display port outlive a test, so
 * TearDown() restores the first and clears the second.
 */
#include <gtest/gtest.h>

#include <memory>

#include "../../framework/screen_fixture.h"
#include "core/options/game_options.h"
#include "core/options/graphic_options_helper.h"
#include "core/ports/core_ports.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "ui/club/main_menu/ceo_main_menu_settings.h"

namespace {

using core::GameOptions;
using core::GraphicOptionsHelper;
using Graphics = ui::UICEOMainMenuSettingsGraphics;

class ModesDisplay : public core::DisplayPort {
  public:
    void applyGraphics(GameOptions::Graphics&) override { ++applied; }
    GameOptions::Resolution defaultResolution() override {
        return GraphicOptionsHelper::defaultGoodResolution(displayModes(), {800, 600, 60});
    }
    // The 4:3 mode sits between the two 16:9 ones and is the one missing from the names the panel
    // offers, so 1920x1080 has index 2 here but index 1 in the dropdown.
    std::vector<GameOptions::Resolution> displayModes() override {
        return {{1280, 720, 60}, {1024, 768, 60}, {1920, 1080, 60}};
    }
    int applied = 0;
};

// The graphics panel on plain controls, as a screen that places it would give them.
class GraphicsPanelTest : public ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        base::installPort<core::DisplayPort>(display);
        GraphicOptionsHelper::resetForTesting();
        // Copied before the known values below overwrite the options, so that TearDown() can put
        // them back.
        saved = GameOptions::GetGraphicsOptions();
        GameOptions::Graphics stored;
        stored.Quality = 3;
        stored.resolution = {1280, 720, 60};
        GameOptions::SetGraphicsOptions(stored);
        engine::GameObject* root = engine::GameObject::create("Graphics Panel");
        panel = root->addComponent<Graphics>();
        auto child = [root](const char* name) {
            engine::GameObject* o = engine::GameObject::create(name);
            o->transform().setParent(&root->transform());
            return o;
        };
        panel->graphicsQualitySlider =
            engine::Ref(child("Quality")->addComponent<engine::ui::Slider>());
        panel->textureQualitySlider =
            engine::Ref(child("Texture")->addComponent<engine::ui::Slider>());
        panel->vSyncToggle = engine::Ref(child("VSync")->addComponent<engine::ui::Toggle>());
        panel->fullScreenToggle =
            engine::Ref(child("Full Screen")->addComponent<engine::ui::Toggle>());
        panel->resolutionDropdown =
            engine::Ref(child("Resolution")->addComponent<engine::ui::Dropdown>());
        // The controls and the stored options must be in place by now: the tests expect the
        // dropdown to show the stored mode as soon as the panel is open.
        panel->Init();
        panel->Open();
    }
    void TearDown() override {
        GameOptions::SetGraphicsOptions(saved);
        base::installPort<core::DisplayPort>(nullptr);
        GraphicOptionsHelper::resetForTesting();
    }
    std::shared_ptr<ModesDisplay> display = std::make_shared<ModesDisplay>();
    GameOptions::Graphics saved;
    // Belongs to its game object; the fixture does not free it.
    Graphics* panel = nullptr;
};

TEST_F(GraphicsPanelTest, ResolutionsAreTheGoodModesByNameWithTheStoredOneShown) {
    EXPECT_EQ(panel->resolutionNames,
              (std::vector<std::string>{"1280x720 60Hz", "1920x1080 60Hz"}));
    EXPECT_EQ(panel->resolutionDropdown->value(), 0);
    // A dropdown index counts the offered names: 1 is "1920x1080 60Hz", and just the working copy
    // follows until Apply.
    panel->resolutionDropdown->setValue(1);
    EXPECT_EQ(panel->graphicOptions->resolution, (GameOptions::Resolution{1920, 1080, 60}));
    // Nothing is stored before Apply.
    EXPECT_EQ(GameOptions::GetGraphicsOptions().resolution,
              (GameOptions::Resolution{1280, 720, 60}));
    panel->ApplyAllChanges();
    EXPECT_EQ(GameOptions::GetGraphicsOptions().resolution,
              (GameOptions::Resolution{1920, 1080, 60}));
}

TEST_F(GraphicsPanelTest, SlidersStoreTheirReversedOrScaledValues) {
    struct Case {
        float texture;
        int stored;
    };
    // The texture slider runs against the stored value, stored = 3 - slider: 3 gives 0, 0 gives 3
    // and 1 gives 2.
    for (Case c : {Case{3, 0}, Case{0, 3}, Case{1, 2}}) {
        panel->textureQualitySlider->setValue(c.texture);
        EXPECT_EQ(panel->graphicOptions->texture, c.stored) << c.texture;
    }
    struct Size {
        float slider;
        float stored;
    };
    // The size is scaled and reversed, stored = 1 - slider / 5: 4 gives 0.2, 5 gives 0 and 0 gives
    // 1. The comparison has a tolerance because 0.2 has no exact float.
    for (Size c : {Size{4, 0.2f}, Size{5, 0}, Size{0, 1}}) {
        panel->OnUiSizeChanged(c.slider);
        EXPECT_NEAR(panel->graphicOptions->uiSize, c.stored, 1e-6) << c.slider;
    }
}

TEST_F(GraphicsPanelTest, QualityMovesTextureAndVsyncToTheLevelsValuesAtOnce) {
    panel->vSyncToggle->setIsOn(true);
    panel->textureQualitySlider->setValue(3);
    // Quality moves last, after texture and vsync were set by hand, so that its level has to
    // override both.
    panel->graphicsQualitySlider->setValue(1);
    const auto level = GraphicOptionsHelper::qualityLevel(1);
    EXPECT_EQ(GraphicOptionsHelper::platform().quality, 1);
    EXPECT_EQ(panel->graphicOptions->texture, level.texture);
    EXPECT_EQ(panel->graphicOptions->vsync, level.vsync);
    EXPECT_FLOAT_EQ(panel->textureQualitySlider->value(),
                    static_cast<float>(GraphicOptionsHelper::kMaxTexture - level.texture));
    EXPECT_EQ(panel->vSyncToggle->isOn(), level.vsync == 1);
    // Applied to the display, not yet stored.
    EXPECT_EQ(GameOptions::GetGraphicsOptions().Quality, 3);
}

TEST_F(GraphicsPanelTest, DefaultsTakeTheLargestGoodModeAndAreStored) {
    // Moved away from 3 first, so that the slider's return to 3 shows that the defaults reached
    // the control. The stored quality was 3 from the start.
    panel->graphicsQualitySlider->setValue(0);
    panel->OnDefaultValues();
    const GameOptions::Graphics& stored = GameOptions::GetGraphicsOptions();
    EXPECT_EQ(stored.Quality, 3);
    EXPECT_EQ(stored.resolution, (GameOptions::Resolution{1920, 1080, 60}));
    EXPECT_EQ(panel->resolutionDropdown->value(), 1);
    EXPECT_FLOAT_EQ(panel->graphicsQualitySlider->value(), 3);
}

}  // namespace
