/*
 * Drives the character creator, the colour picker and the wardrobe by keyboard and by gamepad, and
 * checks that the focus arrives on their controls and that accepting a control acts on it. The
 * fixture adds the keyboard's input module and the input event manager's prefab to what
 * CreatorTest sets up, and its helpers open the picker and the wardrobe and hand back the typed
 * screen. The tests move the focus by Tab or SetFocus, press Return or the pad's A, and then
 * compare the screen's state with what the pressed control stands for.
 */
#include <functional>
#include <string>
#include <vector>

#include "../../../support/ui_input.h"
#include "character_creator_fixture.h"
#include "core/screens/creator_requests.h"
#include "core/screens/screen_service.h"
#include "data/characters/owned_cloth.h"
#include "input/input_event_manager.h"
#include "ui/frontend/creator/creator_cloth_panel.h"
#include "ui/frontend/creator/ui_color_picker.h"
#include "ui/frontend/creator/ui_wardrobe.h"

namespace {

using characters::CharacterCreatorPanel;
using engine::KeyCode;

// The creator, the picker and the wardrobe, with the keyboard's input module and, when asked,
// gamepad control told to every listener.
class CreatorControlsTest : public CreatorTest {
  protected:
    void SetUp() override {
        CreatorTest::SetUp();
        // A failed ASSERT in the base SetUp only returns from that function, so without this check
        // the rest would run on a half-built fixture.
        if (HasFatalFailure()) return;
        ASSERT_NE(ui_input::useKeyboard(), nullptr);
        engine::Runtime::get().registerPrefab(input::InputEventManager::kPrefab,
                                              input::InputEventManager::buildPersistentObject);
    }
    void TearDown() override {
        // Switched off only when a test left it on, and before the base TearDown, while the
        // fixture's objects are still up.
        if (input::InputEventManager::IsGamePadControlled()) gamepad(false);
        CreatorTest::TearDown();
    }
    static void gamepad(bool on) { ui_input::gamepadControl(on); }
    ui::UIWardrobe* openWardrobe() {
        // One garment for each of two slots: the tests count on exactly one box in the torso panel
        // and one in the legs panel.
        DB::Cplayer_own_ClothDAO::GiveCloth("torso_m_tshirt_shark");
        DB::Cplayer_own_ClothDAO::GiveCloth("legs_m_jeans_blue");
        manager->ShowGUI(ui::GUIType::WARDROBE);
        frames(5);
        return dynamic_cast<ui::UIWardrobe*>(
            manager->GetGUI(ui::GUIType::WARDROBE, "")->screen.get());
    }
    // The callback holds accepts by reference and raises it whatever bool it is given, so the
    // caller's counter must live as long as the picker can call back.
    ui::UIColorPicker* openPicker(int& accepts) {
        core::screens().open(core::ColorPickerRequest{engine::Color::white(),
                                                      [&accepts](bool) { ++accepts; }, nullptr});
        frames(2);
        return dynamic_cast<ui::UIColorPicker*>(
            manager->GetGUI(ui::GUIType::COLOR_PICKER, "")->screen.get());
    }
};

// Main's button is off while Main is shown, so it is reached last.
std::vector<CharacterCreatorPanel> panelsMainLast() {
    std::vector<CharacterCreatorPanel> keys;
    // The other panels keep the order of creatorPanels(); Main is skipped here and appended once
    // after the loop.
    for (CharacterCreatorPanel key : ui::creatorPanels())
        if (key != CharacterCreatorPanel::Main) keys.push_back(key);
    keys.push_back(CharacterCreatorPanel::Main);
    return keys;
}

}  // namespace

TEST_F(CreatorControlsTest, TabReachesEveryCreatorButtonAndReturnShowsItsPanel) {
    dress({});
    ui::UICharacterCreator* creator = openCreator();
    ASSERT_TRUE(creator);
    for (CharacterCreatorPanel key : panelsMainLast()) {
        // All rounds share the same lines, so the trace is what tells which panel a failure
        // belongs to.
        SCOPED_TRACE(enumName(key));
        engine::ui::Button* button = creator->buttonOf(key)->get();
        ASSERT_TRUE(button);
        // This has to stop the test on failure, as Return would otherwise press whatever control
        // held the focus.
        ASSERT_TRUE(ui_input::tabTo(button->gameObject()));
        ui_input::press(KeyCode::Return);
        frames(20);
        EXPECT_EQ(creator->actualPanel.get(), creator->panelOf(key)->get());
    }
    // The pieces of the panel on view, Back and Done are reached too.
    press(creator->torsoButton);
    frames(20);
    auto* torso = dynamic_cast<ui::UICharacterCreatorPanelCloth*>(creator->torsoPanel.get());
    // Index 2 is used below, so the count is checked first, and the && keeps a failed cast from
    // being dereferenced.
    ASSERT_TRUE(torso && torso->spawnedBoxes.size() == 3u);
    ASSERT_TRUE(ui_input::tabTo(torso->spawnedBoxes[2]->selectbutton->gameObject()));
    ui_input::press(KeyCode::Return);
    // Read from the player's own aspect row, so it shows that the garment was put on and not
    // merely that a box was pressed.
    EXPECT_EQ(mode->GetPlayerCustomizer()->AspectData()->torso.str(), "torso_m_tshirt_punk");
    EXPECT_TRUE(ui_input::tabTo(creator->backButton->gameObject()));
    EXPECT_TRUE(ui_input::tabTo(creator->completedButton->gameObject()));
}

TEST_F(CreatorControlsTest, TabAndReturnReachThePickersAcceptAndTheWardrobesControls) {
    int accepts = 0;
    ui::UIColorPicker* picker = openPicker(accepts);
    ASSERT_TRUE(picker && picker->acceptButton);
    ASSERT_TRUE(ui_input::tabTo(picker->acceptButton->gameObject()));
    ui_input::press(KeyCode::Return);
    EXPECT_EQ(accepts, 1);
    frames(2);

    dress({});
    ui::UIWardrobe* wardrobe = openWardrobe();
    ASSERT_TRUE(wardrobe);
    ASSERT_TRUE(ui_input::tabTo(wardrobe->legsButton->gameObject()));
    ui_input::press(KeyCode::Return);
    EXPECT_EQ(wardrobe->actualPanel.get(), wardrobe->legsPanel.get());
    // The legs button was already reached above, so the list holds the others; the streamed name
    // tells which of them Tab missed.
    for (auto* button : {wardrobe->torsoButton.get(), wardrobe->shoesButton.get(),
                         wardrobe->glassesButton.get(), wardrobe->piercingsButton.get(),
                         wardrobe->hatsButton.get(), wardrobe->completedButton.get()})
        EXPECT_TRUE(ui_input::tabTo(button->gameObject())) << button->gameObject().name();
    ASSERT_EQ(wardrobe->legsPanel->spawnedBoxes.size(), 1u);
    ASSERT_TRUE(ui_input::tabTo(wardrobe->legsPanel->spawnedBoxes[0]->selectbutton->gameObject()));
    ui_input::press(KeyCode::Return);
    EXPECT_TRUE(wardrobe->legsPanel->spawnedBoxes[0]->equippedShown());
}

// Under gamepad control each screen puts the focus on its first control and the pad's accept
// presses what holds the focus.
TEST_F(CreatorControlsTest, WithGamepadControlThePadsAcceptPressesTheFocusedControl) {
    dress({});
    // Pad control goes on before the creator opens, so that its screens open already under it and
    // place the focus themselves.
    gamepad(true);
    ui::UICharacterCreator* creator = openCreator();
    ASSERT_TRUE(creator);
    for (CharacterCreatorPanel key : panelsMainLast()) {
        SCOPED_TRACE(enumName(key));
        engine::ui::Button* button = creator->buttonOf(key)->get();
        // The focus is asked for directly here, since this test is about the accept button. The
        // frame that follows and the assertion make sure that A lands on this very button.
        manager->SetFocus(&button->gameObject());
        frames(1);
        ASSERT_EQ(ui_input::selectedObject(), &button->gameObject());
        ui_input::pressPad(engine::PadButton::A);
        frames(20);
        EXPECT_EQ(creator->actualPanel.get(), creator->panelOf(key)->get());
    }
    press(creator->torsoButton);
    frames(20);
    auto* torso = dynamic_cast<ui::UICharacterCreatorPanelCloth*>(creator->torsoPanel.get());
    ASSERT_TRUE(torso && !torso->spawnedBoxes.empty());
    // No SetFocus comes before this check: showing the panel must have put the focus on its first
    // box.
    EXPECT_EQ(ui_input::selectedObject(), &torso->spawnedBoxes[0]->selectbutton->gameObject());
    ui_input::pressPad(engine::PadButton::A);
    EXPECT_TRUE(torso->spawnedBoxes[0]->equippedShown());

    int accepts = 0;
    ui::UIColorPicker* picker = openPicker(accepts);
    ASSERT_TRUE(picker);
    EXPECT_EQ(ui_input::selectedObject(), &picker->acceptButton->gameObject());
    ui_input::pressPad(engine::PadButton::A);
    EXPECT_EQ(accepts, 1);
    // The creator is closed and given frames to go before the wardrobe opens, so that the focus
    // checked below is the wardrobe's own.
    manager->DisableGUI(ui::GUIType::CHARACTER_CREATION);
    frames(20);

    ui::UIWardrobe* wardrobe = openWardrobe();
    ASSERT_TRUE(wardrobe);
    auto& boxes = wardrobe->torsoPanel->spawnedBoxes;
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(ui_input::selectedObject(), &boxes[0]->selectbutton->gameObject());
    ui_input::pressPad(engine::PadButton::A);
    EXPECT_TRUE(boxes[0]->equippedShown());
}
