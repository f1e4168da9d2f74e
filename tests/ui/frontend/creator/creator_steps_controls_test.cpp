/*
 * Works the creator's body panel, the talents screen and the name screen by keyboard and gamepad.
 * The fixture opens the creator on a dressed character and keeps its body panel. The tests move
 * the focus, press a key or a pad button, and then check the shoulder morph or which screens are
 * open.
 */
#include "../../../support/ui_input.h"
#include "character_creator_fixture.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "input/input_event_manager.h"
#include "ui/frontend/creator/creator_morph_panels.h"
#include "ui/frontend/creator/ui_character_creator_name.h"
#include "ui/frontend/creator/ui_character_creator_talents.h"

namespace {

using engine::KeyCode;

// The body panel's switch and sliders and the name screen's buttons by keyboard and pad.
class CreatorStepsControlsTest : public CreatorTest {
  protected:
    void SetUp() override {
        CreatorTest::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_NE(ui_input::useKeyboard(), nullptr);
        engine::Runtime::get().registerPrefab(input::InputEventManager::kPrefab,
                                              input::InputEventManager::buildPersistentObject);
        // The character has to be dressed before the creator opens on it.
        dress({});
        creator = openCreator();
        ASSERT_TRUE(creator);
        body = dynamic_cast<ui::UICharacterCreatorPanelBody*>(creator->bodyPanel.get());
        ASSERT_TRUE(body);
    }
    void TearDown() override {
        if (input::InputEventManager::IsGamePadControlled()) gamepad(false);
        CreatorTest::TearDown();
    }
    static void gamepad(bool on) { ui_input::gamepadControl(on); }
    // Fetched anew from the player's row at each call, so it shows what a slider wrote and not
    // where the slider stands.
    float shoulders() { return mode->GetPlayerCustomizer()->AspectMorph()->hombros; }

    ui::UICharacterCreator* creator = nullptr;
    ui::UICharacterCreatorPanelBody* body = nullptr;
};

TEST_F(CreatorStepsControlsTest, TabReachesTheSwitchAndASliderWhoseArrowsShapeTheBody) {
    press(creator->bodyButton);
    frames(30);
    ASSERT_TRUE(ui_input::tabTo(body->panelSwitch->gameObject()));
    ui_input::press(KeyCode::Return);
    // The sliders belong to the advanced view, so there is no use in tabbing to one until the
    // switch has brought it up.
    ASSERT_TRUE(body->advancedPanel->activeSelf());
    engine::ui::Slider* first = body->firstSlider->slider.get();
    ASSERT_TRUE(first);
    ASSERT_TRUE(ui_input::tabTo(first->gameObject()));
    ui_input::press(KeyCode::RightArrow);
    EXPECT_GT(shoulders(), 0);
    // This slider drives a single column, so its share of the maximum is written as it is, with no
    // split at the middle.
    EXPECT_FLOAT_EQ(shoulders(), first->value() / first->maxValue());
}

TEST_F(CreatorStepsControlsTest, WithThePadTheSwitchFocusesTheFirstSliderAndTheDPadMovesIt) {
    // Has to be on before the switch is pressed, as the move of the focus to the first slider is
    // tested under pad control.
    gamepad(true);
    press(creator->bodyButton);
    frames(30);
    manager->SetFocus(&body->panelSwitch->gameObject());
    frames(1);
    ui_input::pressPad(engine::PadButton::A);
    ASSERT_TRUE(body->advancedPanel->activeSelf());
    frames(2);
    // The focus was last put on the switch, so it must have moved here by itself; otherwise the
    // D-pad press below would not reach the slider.
    ASSERT_EQ(ui_input::selectedObject(), &body->firstSlider->slider->gameObject());
    ui_input::pressPad(engine::PadButton::DPadRight);
    EXPECT_GT(shoulders(), 0);
}

TEST_F(CreatorStepsControlsTest, TheNameScreensControlsAreReachedAndBackByKeyboard) {
    manager->ShowGUI(ui::GUIType::CHARACTER_CREATOR_TALENTS);
    frames(2);
    auto* talents = dynamic_cast<ui::UICharacterCreatorTalents*>(
        manager->GetGUI(ui::GUIType::CHARACTER_CREATOR_TALENTS, "")->screen.get());
    ASSERT_TRUE(talents && talents->continueButton);
    ASSERT_TRUE(ui_input::tabTo(talents->continueButton->gameObject()));
    ui_input::press(KeyCode::Return);
    frames(2);
    ui::UICharacterCreatorPanelName* name = talents->namePanelScreen.get();
    ASSERT_TRUE(name);
    EXPECT_TRUE(ui_input::tabTo(name->nameInputField->gameObject()));
    EXPECT_TRUE(ui_input::tabTo(name->addNameButton->gameObject()));
    // Back is reached last because pressing it closes the name screen, after which its other
    // controls could no longer be tabbed to.
    ASSERT_TRUE(ui_input::tabTo(name->backButton->gameObject()));
    ui_input::press(KeyCode::Return);
    frames(30);
    EXPECT_TRUE(manager->IsScreenOpen(ui::GUIType::CHARACTER_CREATION));
    EXPECT_FALSE(manager->IsScreenOpen(ui::GUIType::CHARACTER_CREATION_NAME));
}

}  // namespace
