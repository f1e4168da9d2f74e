// The developer screens without a class of their own: the generic, any-time and match cheat
// screens run the money and frame-rate commands and show the money they change; the debugging
// screen shows the running game's readings.

#include <string>
#include <vector>

#include "base/util/enum_util.h"
#include "cheats_fixture.h"
#include "core/data_manager/game_mode_data_manager.h"
#include "core/game_mode/game_mode_base.h"
#include "core/localization/locale_manager.h"
#include "debug/cheats/game_mode_cheats.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "ui/debug/cheats/cheat_commands.h"
#include "ui/framework/ui_screen_base.h"

namespace {

using ui::CheatCommandButton;
using ui::CheatValueLabel;
using ui::GUIType;
using Command = CheatCommandButton::Command;
using Reading = CheatValueLabel::Reading;

// Runs the generic developer screens with the cheat component in place. As they have no class of
// their own, buttons and labels are found by the command or reading set on their parts, not
// through members.
class DeveloperCheatsTest : public CheatsTest {
  protected:
    void SetUp() override {
        CheatsTest::SetUp();
        if (HasFatalFailure()) return;
        mode->gameObject().addComponent<debug::GameMode_Cheats>();
    }
    // Two frames let the screen's labels fill in before they are read. The result is null when the
    // screen did not open or is not a UIScreenBase.
    engine::GameObject* screenObject(GUIType type) {
        auto* screen = opened<ui::UIScreenBase>(type);
        frames(2);
        return screen ? &screen->gameObject() : nullptr;
    }
    // The first part with the command decides the result: null comes back if no part has it, or if
    // that part's object has no button.
    static engine::ui::Button* commandButton(engine::GameObject& screen, Command command) {
        for (auto* part : screen.getComponentsInChildren<CheatCommandButton>())
            if (part->command == command)
                return part->gameObject().getComponent<engine::ui::Button>();
        return nullptr;
    }
    // Goes on searching when a matching part has no text beside it. The marker returned at the end
    // keeps a missing label apart from one that is there but empty.
    static std::string shown(engine::GameObject& screen, Reading reading) {
        for (auto* part : screen.getComponentsInChildren<CheatValueLabel>())
            if (part->reading == reading)
                if (auto* label = part->gameObject().getComponent<engine::ui::Text>())
                    return label->text();
        return "<no label>";
    }
    // Formats the balance with no decimals, as the labels are expected to, so both sides are
    // compared as text.
    static std::string money() {
        return core::LocaleManager::formatMoney(core::DM::Get()->GetMoney(), 0);
    }
};

TEST_F(DeveloperCheatsTest, TheMoneyAndFrameRateCommandsRunAndTheMoneyShowsAtOnce) {
    for (GUIType type : {GUIType::CHEATS, GUIType::ANY_TIME_CHEATS, GUIType::MATCH_CHEATS}) {
        SCOPED_TRACE(enumNameView(type));
        engine::GameObject* screen = screenObject(type);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(shown(*screen, Reading::Money), money());
        const float before = core::DM::Get()->GetMoney();

        engine::ui::Button* add = commandButton(*screen, Command::AddMoney);
        ASSERT_NE(add, nullptr);
        add->onClick.invoke();
        EXPECT_FLOAT_EQ(core::DM::Get()->GetMoney(), before + 10000);
        // The label is compared after one more frame, which gives it the chance to pick up the new
        // balance.
        frames(1);
        EXPECT_EQ(shown(*screen, Reading::Money), money());
        engine::ui::Button* remove = commandButton(*screen, Command::RemoveMoney);
        ASSERT_NE(remove, nullptr);
        remove->onClick.invoke();
        remove->onClick.invoke();
        // One addition and two removals: +10000 - 20000 leaves the balance 10000 below the start.
        EXPECT_FLOAT_EQ(core::DM::Get()->GetMoney(), before - 10000);

        engine::ui::Button* show = commandButton(*screen, Command::ShowFps);
        engine::ui::Button* hide = commandButton(*screen, Command::HideFps);
        ASSERT_TRUE(show && hide);
        show->onClick.invoke();
        EXPECT_TRUE(gui->IsScreenOpen(GUIType::CHEATS_FPS));
        hide->onClick.invoke();
        EXPECT_FALSE(gui->IsScreenOpen(GUIType::CHEATS_FPS));
        // Closes the screen before the next type is opened, so the three screens are tested one at
        // a time.
        gui->DisableGUI(type);
        frames(1);
    }
}

TEST_F(DeveloperCheatsTest, WithoutTheCheatComponentTheCommandsDoNothing) {
    // Takes away the component that SetUp added and runs a frame before the screen opens, so the
    // commands find none to act on.
    engine::destroy(mode->gameObject().getComponent<debug::GameMode_Cheats>());
    frames(1);
    engine::GameObject* screen = screenObject(GUIType::CHEATS);
    ASSERT_NE(screen, nullptr);
    const float before = core::DM::Get()->GetMoney();
    commandButton(*screen, Command::AddMoney)->onClick.invoke();
    commandButton(*screen, Command::ShowFps)->onClick.invoke();
    EXPECT_FLOAT_EQ(core::DM::Get()->GetMoney(), before);
    EXPECT_FALSE(gui->IsScreenOpen(GUIType::CHEATS_FPS));
}

TEST_F(DeveloperCheatsTest, TheDebuggingScreenShowsTheRunningGamesReadings) {
    engine::GameObject* screen = screenObject(GUIType::BRASK_DEBUGGING);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(shown(*screen, Reading::GameType),
              enumNameView(core::GameMode_DataManager::getGameType()));
    EXPECT_EQ(shown(*screen, Reading::Player), core::DM::Get()->GetPlayerName());
    // These readings are checked only for showing some text, while the game type and the player's
    // name above are compared with their sources.
    for (Reading reading : {Reading::Version, Reading::Scene, Reading::GameId})
        EXPECT_FALSE(shown(*screen, reading).empty()) << static_cast<int>(reading);
}

}  // namespace
