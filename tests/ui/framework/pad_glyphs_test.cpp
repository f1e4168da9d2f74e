/*
 * Checks which pad button each screen command and tab maps to, and how the sprites of those
 * buttons are loaded and cached. The mapping tests call static lookups and need no set-up. The
 * cache tests swap the loader for one that records every path it is asked for, so the length of
 * that record tells a cached answer from a fresh load. The cache is static too, and is emptied
 * through the input layer's screen port.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input/input_ports.h"
#include "support/glyph_source.h"
#include "ui/framework/game_mode_gui_manager.h"

namespace {

using GM = ui::GameMode_GUIManager;

TEST(PadGlyphs, CommandsAndTabsMapToTheirButtons) {
    struct Case {
        input::ButtonsShortcuts shortcut;
        input::ButtonJoystick button;
    };
    // Gui_Continue and Gui_Action_02 share ButtonX, which the sharing test below relies on. The
    // cast 42 checks the fallback: a value without a mapping of its own also gives ButtonX.
    for (Case c : {Case{input::ButtonsShortcuts::Gui_Aceptar, input::ButtonJoystick::ButtonA},
                   Case{input::ButtonsShortcuts::Gui_Continue, input::ButtonJoystick::ButtonX},
                   Case{input::ButtonsShortcuts::Gui_Action_01, input::ButtonJoystick::ButtonY},
                   Case{input::ButtonsShortcuts::Gui_Action_02, input::ButtonJoystick::ButtonX},
                   Case{input::ButtonsShortcuts::Gui_Back, input::ButtonJoystick::ButtonB},
                   Case{input::ButtonsShortcuts::Gui_L, input::ButtonJoystick::LButton},
                   Case{input::ButtonsShortcuts::Gui_R, input::ButtonJoystick::RButton},
                   Case{static_cast<input::ButtonsShortcuts>(42), input::ButtonJoystick::ButtonX}})
        EXPECT_EQ(GM::GetButtonJoystick(c.shortcut), c.button) << static_cast<int>(c.shortcut);

    // The flag picks the side: true gives the left button of the pair and false the right one.
    EXPECT_EQ(GM::GetButtonNavTop(input::ButtonsNavTop::Gui_Tab_T, true),
              input::ButtonJoystick::LT);
    EXPECT_EQ(GM::GetButtonNavTop(input::ButtonsNavTop::Gui_Tab_T, false),
              input::ButtonJoystick::RT);
    EXPECT_EQ(GM::GetButtonNavTop(input::ButtonsNavTop::Gui_Tab_B, true),
              input::ButtonJoystick::LB);
    EXPECT_EQ(GM::GetButtonNavTop(input::ButtonsNavTop::Gui_Tab_B, false),
              input::ButtonJoystick::RB);
    // An unmapped tab value falls back to ButtonX, whatever the side.
    EXPECT_EQ(GM::GetButtonNavTop(static_cast<input::ButtonsNavTop>(9), true),
              input::ButtonJoystick::ButtonX);
}

class PadGlyphCache : public ::testing::Test {
  protected:
    void SetUp() override {
        // The sprite is named after its path so that a test can tell which file answered. Start
        // gets a null sprite, which plays the part of a missing resource.
        standInGlyphs([this](const std::string& path) -> std::shared_ptr<const engine::ui::Sprite> {
            loads.push_back(path);
            std::shared_ptr<engine::ui::Sprite> sprite;
            if (path != "Gui_Buttons/ANDROID/Start") {
                sprite = std::make_shared<engine::ui::Sprite>();
                sprite->name = path;
            }
            return sprite;
        });
    }
    std::vector<std::string> loads;
};

TEST_F(PadGlyphCache, LoadsEachButtonOnceAndSharesItBetweenCommands) {
    auto continueGlyph = GM::GetButtonSprite(input::ButtonsShortcuts::Gui_Continue);
    auto actionGlyph = GM::GetButtonSprite(input::ButtonsShortcuts::Gui_Action_02);
    auto tabGlyph = GM::GetButtonSprite(input::ButtonsNavTop::Gui_Tab_B, true);

    ASSERT_TRUE(continueGlyph);
    // Equal pointers, not just equal names: both commands resolve to ButtonX and the cache is
    // keyed by the button, so three requests cause two loads.
    EXPECT_EQ(continueGlyph, actionGlyph);
    EXPECT_EQ(continueGlyph->name, "Gui_Buttons/ANDROID/ButtonX");
    ASSERT_TRUE(tabGlyph);
    EXPECT_EQ(tabGlyph->name, "Gui_Buttons/ANDROID/LB");
    EXPECT_EQ(loads,
              (std::vector<std::string>{"Gui_Buttons/ANDROID/ButtonX", "Gui_Buttons/ANDROID/LB"}));
}

TEST_F(PadGlyphCache, MissingGlyphsAreTriedAgainAndSwitchingControlReloads) {
    EXPECT_FALSE(GM::GetButtonSprite(input::ButtonJoystick::Start));
    EXPECT_FALSE(GM::GetButtonSprite(input::ButtonJoystick::Start));
    GM::GetButtonSprite(input::ButtonJoystick::ButtonA);
    GM::GetButtonSprite(input::ButtonJoystick::ButtonA);
    // Start is loaded twice because a null result is not kept, and ButtonA once because its sprite
    // is: 2 + 1 = 3.
    EXPECT_EQ(loads.size(), 3u);

    // The input layer empties the cache through its screen port when the control switches.
    input::ports::screens().ClearButtonCache();
    GM::GetButtonSprite(input::ButtonJoystick::ButtonA);
    // ButtonA was cached before the clearing, so the fourth load can only come from the emptied
    // cache.
    EXPECT_EQ(loads.size(), 4u);
    EXPECT_EQ(loads.back(), "Gui_Buttons/ANDROID/ButtonA");
}

TEST(PadGlyphs, ResourceFilesWithoutAGlyphGiveNone) {
    EXPECT_FALSE(GM::GetButtonSprite(input::ButtonJoystick::RightStickHorizontal));
}

}  // namespace
