// The options panel in the pause options: one group at a time, the sound levels and labels, the
// graphics sliders' stored values, the language list, keyboard reach and the saving close.

#include <memory>
#include <string>
#include <vector>

#include "../../../support/ui_input.h"
#include "../../framework/screen_fixture.h"
#include "core/localization/locale_manager.h"
#include "core/options/game_options.h"
#include "core/options/graphic_options_helper.h"
#include "core/ports/core_ports.h"
#include "engine/core/preferences.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "input/input_event_manager.h"
#include "support/stand_in.h"
#include "ui/framework/locale_text.h"
#include "ui/frontend/main_menu.h"
#include "ui/frontend/options/ui_option_panels.h"
#include "ui/frontend/pause/ui_pause_options.h"

namespace {

using core::GameOptions;
using core::GraphicOptionsHelper;
using engine::KeyCode;
using ui::GUIType;

// A fixed display with two modes, so the resolution names the panel builds can be compared word
// for word. Applying graphics does nothing here, which lets the tests move the sliders without
// changing a real display.
class WideDisplay : public core::DisplayPort {
  public:
    void applyGraphics(GameOptions::Graphics&) override {}
    GameOptions::Resolution defaultResolution() override { return {1920, 1080, 60}; }
    std::vector<GameOptions::Resolution> displayModes() override {
        return {{1280, 720, 60}, {1920, 1080, 60}};
    }
};

// Opens the pause options for each test and keeps the panel inside them. The options, the language
// list and the preference key are global, so SetUp copies or replaces them and TearDown puts them
// back.
class OptionsPanelTest : public ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_NE(ui_input::useKeyboard(), nullptr);
        // The display is replaced before the helper is reset and before the screen opens, so the
        // modes read from then on are those of WideDisplay.
        standIn<core::DisplayPort>(std::make_shared<WideDisplay>());
        GraphicOptionsHelper::resetForTesting();
        // Kept before the list is replaced. The third entry has a code ending in _DESC and is
        // there to be skipped by the language list.
        languages = core::LocaleManager::available_languages;
        core::LocaleManager::available_languages = {
            {"en", "English"}, {"es", "Español"}, {"Lang_DESC", "_lang_desc"}};
        // Copied before the screen opens, because the sound sliders write straight into the global
        // options.
        savedSound = GameOptions::GetSoundOptions();
        savedGraphics = GameOptions::GetGraphicsOptions();
        manager->ShowGUI(GUIType::PAUSE_OPTIONS);
        frames(30);
        ui::CanvasLoader* loader = manager->GetGUI(GUIType::PAUSE_OPTIONS);
        screen = loader ? dynamic_cast<ui::UIPause_Options*>(loader->screen.get()) : nullptr;
        ASSERT_TRUE(screen && screen->options);
        options = screen->options.get();
        // The tests compare a list of three flags, so another number of groups would make those
        // comparisons meaningless.
        ASSERT_EQ(options->optionPanels.size(), 3u);
    }
    void TearDown() override {
        core::LocaleManager::available_languages = languages;
        GameOptions::GetSoundOptions() = savedSound;
        GameOptions::SetGraphicsOptions(savedGraphics);
        GraphicOptionsHelper::resetForTesting();
        // Closing the screen saves the options under this key, which would otherwise be left for
        // later tests.
        engine::PlayerPrefs::DeleteKey(GameOptions::kPreferenceKey);
    }
    static void frames(int n) {
        for (int i = 0; i < n; ++i)
            engine::Runtime::get().frame();
    }
    template <class Panel>
    Panel* group() {
        for (const auto& panel : options->optionPanels)
            if (auto* p = dynamic_cast<Panel*>(panel.get())) return p;
        return nullptr;
    }
    // One flag per group in the order of optionPanels: general, graphics, sound. With graphics
    // open the result is {false, true, false}.
    std::vector<bool> shown() const {
        std::vector<bool> on;
        for (const auto& panel : options->optionPanels)
            on.push_back(panel->gameObject().activeSelf());
        return on;
    }

    std::vector<std::pair<std::string, std::string>> languages;
    GameOptions::Sound savedSound;
    GameOptions::Graphics savedGraphics;
    // Both pointers are borrowed from the loaded screen and are valid only while it stays loaded.
    ui::UIPause_Options* screen = nullptr;
    ui::UIMainMenuOptions* options = nullptr;
};

TEST_F(OptionsPanelTest, NoGroupIsOpenUntilPickedThenOneAtATime) {
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, false}));
    ASSERT_TRUE(options->pickGroupPrompt);
    EXPECT_TRUE(options->pickGroupPrompt->activeInHierarchy())
        << "with no group open the panel asks for one";
    // The handlers are invoked directly here; reaching the same buttons by keyboard and pad is
    // tested further down.
    options->soundButton->onClick.invoke();
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, true}));
    EXPECT_FALSE(options->pickGroupPrompt->activeSelf()) << "a group shows in its place";
    options->graphicsButton->onClick.invoke();
    EXPECT_EQ(shown(), (std::vector<bool>{false, true, false}));
    options->generalButton->onClick.invoke();
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));
    // Without a parent menu back only hides the panel.
    options->backButton->onClick.invoke();
    EXPECT_FALSE(options->gameObject().activeSelf());
}

TEST_F(OptionsPanelTest, SoundLevelsApplyAtOnceAndTheLabelsShowFlooredPercents) {
    options->OpenSoundPanel();
    auto* sound = group<ui::UIOptionPanelSound>();
    ASSERT_TRUE(sound);
    sound->masterSlider->setValue(0.8f);
    sound->musicSlider->setValue(0.5f);
    EXPECT_FLOAT_EQ(GameOptions::GetSoundOptions().General, 0.8f);
    EXPECT_FLOAT_EQ(GameOptions::GetSoundOptions().Music, 0.5f);
    // 0.999 is 99.9 percent and must read 99%, where rounding would already claim 100%.
    for (auto [value, label] :
         {std::pair{1.0f, "100%"}, std::pair{0.999f, "99%"}, std::pair{0.0f, "0%"}}) {
        sound->effectsSlider->setValue(value);
        EXPECT_EQ(sound->effectsSliderLabel->text(), label) << value;
    }
    EXPECT_EQ(ui::UIOptionPanelSound::percent(0.999f), "99%");
}

TEST_F(OptionsPanelTest, GraphicsSlidersStoreTheirInverseAndQualityBringsItsLevelsValues) {
    options->OpenGraphicsPanel();
    auto* graphics = group<ui::UIOptionPanelGraphics>();
    ASSERT_TRUE(graphics && graphics->graphicOptions);
    // The stored texture limit is 3 minus the slider: 3 stores 0, 0 stores 3 and 1 stores 2. A
    // slider further right therefore means a smaller limit.
    for (auto [slider, stored] : {std::pair{3.0f, 0}, std::pair{0.0f, 3}, std::pair{1.0f, 2}}) {
        graphics->OnTextureChanged(slider);
        EXPECT_EQ(graphics->graphicOptions->texture, stored) << slider;
    }
    // The stored size is 1 minus a fifth of the slider: 4 gives 1 - 0.8 = 0.2, 5 gives 0 and 0
    // gives 1. The division is not exact in floating point, hence the tolerance.
    for (auto [slider, stored] :
         {std::pair{4.0f, 0.2f}, std::pair{5.0f, 0.0f}, std::pair{0.0f, 1.0f}}) {
        graphics->uisizeSlider->setValue(slider);
        EXPECT_NEAR(graphics->graphicOptions->uiSize, stored, 1e-6) << slider;
    }
    // Quality 3 to 1 switches at once and brings level 1's texture limit and vsync.
    graphics->masterQualitySlider->setValue(3);
    graphics->masterQualitySlider->setValue(1);
    GraphicOptionsHelper::QualityLevel level = GraphicOptionsHelper::qualityLevel(1);
    EXPECT_EQ(GraphicOptionsHelper::platform().quality, 1);
    EXPECT_EQ(graphics->graphicOptions->texture, level.texture);
    // The slider has to follow the level too, again inverted: it shows the maximum minus the
    // stored limit.
    EXPECT_FLOAT_EQ(graphics->textureSlider->value(),
                    static_cast<float>(GraphicOptionsHelper::kMaxTexture - level.texture));
    EXPECT_EQ(graphics->vsyncToggle->isOn(), level.vsync == 1);
    EXPECT_EQ(graphics->resolutionNames,
              (std::vector<std::string>{"1280x720 60Hz", "1920x1080 60Hz"}));
}

TEST_F(OptionsPanelTest, TheLanguageListSkipsDescriptionCodesAndAPickChangesOnlyTheCopy) {
    auto* general = group<ui::UIOptionPanelGeneral>();
    ASSERT_TRUE(general);
    // The list is already filled before the group is opened, while the working copy is only looked
    // at after OpenGeneralPanel.
    EXPECT_EQ(general->languages_array, (std::vector<std::string>{"en", "es"}));
    std::string before = GameOptions::GetGeneralOptions().language;
    options->OpenGeneralPanel();
    ASSERT_TRUE(general->generalOptions);
    // Despite its name this handler takes an index into languages_array, so 1 picks "es".
    general->OnResolutionChanged(1);
    EXPECT_EQ(general->generalOptions->language, "es");
    // The pick lands in the panel's own copy; the options the game reads keep their language.
    EXPECT_EQ(GameOptions::GetGeneralOptions().language, before);
}

TEST_F(OptionsPanelTest, TheGroupsAndCloseAreReachedByKeyboardAndCloseSaves) {
    ASSERT_TRUE(ui_input::tabTo(options->soundButton->gameObject()));
    ui_input::press(KeyCode::Return);
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, true}));
    auto* sound = group<ui::UIOptionPanelSound>();
    ASSERT_TRUE(ui_input::tabTo(sound->musicSlider->gameObject()));
    // The level has to be above the slider's minimum, or the left arrow could not lower it.
    float before = sound->musicSlider->value();
    ui_input::press(KeyCode::LeftArrow);
    EXPECT_LT(sound->musicSlider->value(), before);

    // Deleted just before the close, so the key found at the end must have been written by the
    // steps in between and not by an earlier save.
    engine::PlayerPrefs::DeleteKey(GameOptions::kPreferenceKey);
    ASSERT_TRUE(ui_input::tabTo(screen->exitbutton->gameObject()));
    ui_input::press(KeyCode::Return);
    frames(30);
    EXPECT_FALSE(manager->IsGUILoaded(GUIType::PAUSE_OPTIONS));
    EXPECT_TRUE(engine::PlayerPrefs::HasKey(GameOptions::kPreferenceKey));
}

TEST_F(OptionsPanelTest, WithThePadAGroupButtonOpensItsGroupAndCloseCloses) {
    // The prefab has to be registered before Instance() is asked for, since no scene in this
    // fixture supplies the dispatcher.
    engine::Runtime::get().registerPrefab(input::InputEventManager::kPrefab,
                                          input::InputEventManager::buildPersistentObject);
    input::InputEventManager* dispatcher = input::InputEventManager::Instance();
    ASSERT_NE(dispatcher, nullptr);
    // The dispatcher is switched off and the pad mode is set by hand, so the mode does not hang on
    // which device the dispatcher would detect.
    dispatcher->setEnabled(false);
    input::InputEventManager::SetGamePadControlled(true);
    dispatcher->UpdateInputDeviceControlled(true);
    manager->SetFocus(&options->graphicsButton->gameObject());
    // A frame runs between moving the focus and pressing A, so that the press meets the new
    // selection.
    frames(1);
    ui_input::pressPad(engine::PadButton::A);
    EXPECT_EQ(shown(), (std::vector<bool>{false, true, false}));
    manager->SetFocus(&screen->exitbutton->gameObject());
    frames(1);
    ui_input::pressPad(engine::PadButton::A);
    frames(30);
    EXPECT_FALSE(manager->IsGUILoaded(GUIType::PAUSE_OPTIONS));
    // The pad mode is static and TearDown does not touch it, so it is switched back here.
    input::InputEventManager::SetGamePadControlled(false);
    dispatcher->UpdateInputDeviceControlled(false);
}

}  // namespace
