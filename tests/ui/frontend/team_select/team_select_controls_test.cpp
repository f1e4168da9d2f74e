// The favourite-team choice on the game's data, by keyboard and by pad: Tab reaches the arrows
// and accept; under gamepad control the bumpers switch teams, the glyphs show and A accepts.

#include "../../../support/ui_input.h"
#include "../../console/pad_fixture.h"
#include "core/options/game_options.h"
#include "data/world/init_teams.h"
#include "engine/core/preferences.h"
#include "engine/ui/event_system.h"
#include "engine/ui/selectable.h"
#include "input/input_event_manager.h"
#include "ui/frontend/team_select/ui_main_select_team.h"

namespace {

using engine::KeyCode;
using input::InputEventManager;
using ui::UIMainSelectTeam;

// Opens the choice from its prefab with the keyboard ready and no stored options. The tests call
// Init themselves, because the control mode in force at that moment settles what is bound: the
// arrow buttons for the keyboard, the bumpers and accept for the pad.
class TeamSelectControlsTest : public PadTest {
  protected:
    void SetUp() override {
        PadTest::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_NE(ui_input::useKeyboard(), nullptr);
        // The stored text goes first and the options in memory second, so that the next read finds
        // nothing stored.
        engine::PlayerPrefs::DeleteKey(core::GameOptions::kPreferenceKey);
        core::GameOptions::resetForTesting();
        engine::GameObject* object =
            engine::Runtime::get().instantiate(UIMainSelectTeam::kAssetName);
        ASSERT_NE(object, nullptr);
        choice = object->getComponent<UIMainSelectTeam>();
        ASSERT_NE(choice, nullptr);
    }
    void TearDown() override {
        // The control mode outlives the test, so a test that turned the pad on gives it back here.
        if (InputEventManager::IsGamePadControlled()) gamepad(false);
        engine::PlayerPrefs::DeleteKey(core::GameOptions::kPreferenceKey);
        core::GameOptions::resetForTesting();
    }
    // Reads the id from the choice's own list, so no team id is fixed in the tests; at() throws on
    // a bad index instead of reading past the end.
    int teamAt(int index) const { return choice->teams.at(static_cast<size_t>(index))->id; }

    UIMainSelectTeam* choice = nullptr;
};

TEST_F(TeamSelectControlsTest, TabReachesTheArrowsAndAcceptAndReturnPressesThem) {
    choice->Init();
    // With fewer than two teams the next arrow could not bring the index to 1.
    ASSERT_GE(choice->teams.size(), 2u);
    EXPECT_FALSE(choice->_iconLeft->activeSelf());
    EXPECT_FALSE(choice->acceptGlyph->activeSelf());
    for (auto* control : {choice->prevButton.get(), choice->acceptButton.get()})
        ASSERT_TRUE(ui_input::tabTo(control->gameObject())) << control->gameObject().name();
    ASSERT_TRUE(ui_input::tabTo(choice->nextButton->gameObject()));
    ui_input::press(KeyCode::Return);
    EXPECT_EQ(choice->teamIndex, 1);
    ASSERT_TRUE(ui_input::tabTo(choice->acceptButton->gameObject()));
    ui_input::press(KeyCode::Return);
    EXPECT_EQ(core::GameOptions::GetFavouriteTeam(), teamAt(1));
}

TEST_F(TeamSelectControlsTest, TheArrowKeysSwitchTeamsAndLeaveTheFocusWhereItIs) {
    choice->Init();
    const int count = static_cast<int>(choice->teams.size());
    ASSERT_GE(count, 2);
    ASSERT_TRUE(ui_input::tabTo(choice->acceptButton->gameObject()));
    ui_input::press(KeyCode::RightArrow);
    EXPECT_EQ(choice->teamIndex, 1);
    // From 1 the first press leads to 0 and the second wraps to count - 1.
    ui_input::press(KeyCode::LeftArrow);
    ui_input::press(KeyCode::LeftArrow);
    EXPECT_EQ(choice->teamIndex, count - 1);  // round to the last
    // The focus has to stay on accept, or the Return below would press another control and store
    // no team.
    EXPECT_EQ(engine::ui::EventSystem::current()->currentSelectedGameObject(),
              &choice->acceptButton->gameObject());
    ui_input::press(KeyCode::Return);
    EXPECT_EQ(core::GameOptions::GetFavouriteTeam(), teamAt(count - 1));
}

TEST_F(TeamSelectControlsTest, UnderThePadTheBumpersSwitchTeamsTheGlyphsShowAndAAccepts) {
    // The pad is switched on before Init, which is when the choice picks its bindings.
    gamepad(true);
    choice->Init();
    frames(2);
    ASSERT_GE(choice->teams.size(), 2u);
    EXPECT_TRUE(choice->_iconLeft->activeSelf());
    EXPECT_TRUE(choice->_iconRight->activeSelf());
    EXPECT_TRUE(choice->acceptGlyph->activeSelf());
    // The arrows are not bound under the pad.
    choice->nextButton->onClick.invoke();
    EXPECT_EQ(choice->teamIndex, 0);

    // Left from 0 wraps to the last team; the first right wraps back to 0 and the second reaches
    // 1.
    InputEventManager::OnTabBLeft.raise();
    EXPECT_EQ(choice->teamIndex, static_cast<int>(choice->teams.size()) - 1);
    InputEventManager::OnTabBRight.raise();
    InputEventManager::OnTabBRight.raise();
    EXPECT_EQ(choice->teamIndex, 1);
    InputEventManager::OnAceptar.raise();
    frames(1);
    EXPECT_EQ(core::GameOptions::GetFavouriteTeam(), teamAt(1));

    // Switched off, the choice no longer hears the bumpers.
    choice->gameObject().setActive(false);
    InputEventManager::OnTabBRight.raise();
    EXPECT_EQ(choice->teamIndex, 1);
}

}  // namespace
