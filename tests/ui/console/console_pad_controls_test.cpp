/*
 * Checks three pad controls: a slider stepped by held arrows, a toggle that switches between
 * panels, and text fields that pass the focus on when accepted. The fixtures build the widgets in
 * code, and the tests then raise the static input events as a gamepad would. Slider steps are
 * limited by a time gate and focus changes arrive a frame or so later, so frames are run between
 * input and check.
 */
#include <gtest/gtest.h>

#include "core/localization/locale_manager.h"
#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "pad_widget_fixture.h"
#include "ui/console/console_pad_input_field.h"
#include "ui/console/console_pad_slider.h"
#include "ui/console/console_pad_toggle.h"

namespace {

using engine::GameObject;
using engine::Ref;

// Builds the sliders and toggles, and records slider values in the order they were reported.
class PadControlsTest : public PadWidgetTest {
  protected:
    ui::ConsolePadSlider* makeSlider(float minValue, float maxValue) {
        GameObject* object = child(nullptr, "Slider");
        // The pad must find its slider when it starts, so the object is switched on last, with
        // slider, range and gamepad control ready. The listener comes after setRange, so setting
        // the range adds nothing to `changes`.
        object->setActive(false);
        auto* slider = object->addComponent<engine::ui::Slider>();
        slider->setRange(minValue, maxValue);
        slider->onValueChanged.addListener([this](float value) { changes.push_back(value); });
        auto* pad = object->addComponent<ui::ConsolePadSlider>();
        useGamepad(true);
        object->setActive(true);
        return pad;
    }
    // Panels named by the letters, each with one button to focus.
    ui::ConsolePadToggle* makeToggle(const std::string& panels) {
        GameObject* object = child(nullptr, "Toggle");
        object->setActive(false);
        image("Glyph", object);
        auto* pad = object->addComponent<ui::ConsolePadToggle>();
        pad->buttonShortcut = input::ButtonsShortcuts::Gui_Action_01;
        for (char letter : panels) {
            std::string name(1, letter);
            GameObject* panel = child(nullptr, name);
            auto* group = panel->addComponent<engine::ui::CanvasGroup>();
            engine::ui::Button* first = button(name + "1", panel);
            pad->padToggleBoxes.push_back({Ref(group), Ref(&first->gameObject()), "KEY_" + name});
        }
        return pad;
    }
    // Gives an empty name when no panel is selected, instead of following a null reference.
    static std::string current(const ui::ConsolePadToggle* pad) {
        const auto& group = pad->currentPadToggleBoxSelected.canvasGroup;
        return group ? group->gameObject().name() : "";
    }
    static std::vector<bool> interactable(const ui::ConsolePadToggle* pad) {
        std::vector<bool> out;
        for (const auto& box : pad->padToggleBoxes)
            out.push_back(box.canvasGroup->interactable);
        return out;
    }

    std::vector<float> changes;
};

// Six frames make just about 0.1 s, so rounding decides whether a step comes after six or seven.
// Counted from the first frame, that is ten steps (1, 7, ... 55) or nine (1, 8, ... 57), hence the
// two bounds.
TEST_F(PadControlsTest, HeldArrowsStepTheSliderOneUnitPerGate) {
    ui::ConsolePadSlider* pad = makeSlider(0, 10);
    ASSERT_TRUE(pad->isListening());
    // 1/60 s frames: a step in every frame more than 0.1 s after the last gate passed.
    for (int i = 0; i < 60; ++i) {
        frame();
        input::InputEventManager::OnDirectionalHorizontal.raise(1.0f);
    }
    EXPECT_GE(changes.size(), 9u);
    EXPECT_LE(changes.size(), 10u);
    // The values must read 1, 2, 3 and so on: a doubled or skipped step would break the run.
    for (size_t i = 0; i < changes.size(); ++i)
        EXPECT_EQ(changes[i], static_cast<float>(i + 1));
    // Two more seconds give far more steps than the slider has left, so it must stop at its
    // maximum.
    for (int i = 0; i < 120; ++i) {
        frame();
        input::InputEventManager::OnDirectionalHorizontal.raise(1.0f);
    }
    EXPECT_EQ(pad->_slider->value(), 10.0f);
}

TEST_F(PadControlsTest, SliderThatCannotMoveStillPassesTheGateAndSmallRangesJumpWhole) {
    ui::ConsolePadSlider* pad = makeSlider(0, 1);
    // The locked slider refuses the first event, but the gate's time is taken anyway. The second
    // event comes in the same frame, so it is dropped although the slider could move again.
    pad->_slider->setInteractable(false);
    frame(10);
    input::InputEventManager::OnDirectionalHorizontal.raise(1.0f);
    pad->_slider->setInteractable(true);
    input::InputEventManager::OnDirectionalHorizontal.raise(1.0f);
    EXPECT_TRUE(changes.empty()) << "the refused call used up the gate";
    // Ten frames are about 0.17 s, enough to reopen the gate; one step then covers the whole range
    // from 0 to 1.
    frame(10);
    input::InputEventManager::OnDirectionalHorizontal.raise(1.0f);
    EXPECT_EQ(changes, (std::vector<float>{1.0f}));

    // The capture starts before the pad is added, since the error is logged while adding it.
    // Without a slider the pad disables itself.
    engine::LogCapture log;
    GameObject* bare = child(nullptr, "Bare");
    auto* orphan = bare->addComponent<ui::ConsolePadSlider>();
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "No slider is selected"));
    EXPECT_FALSE(orphan->enabled());
}

// Presses walk forward to the last panel, then one back, and from there swap the last two. A does
// not come round again, so the list is not a ring.
TEST_F(PadControlsTest, TogglePanelsGoForwardThenBackAndForthBetweenTheLastTwo) {
    ui::ConsolePadToggle* pad = makeToggle("ABC");
    useGamepad(true);
    pad->gameObject().setActive(true);
    frame();
    std::vector<std::string> visited{current(pad)};
    for (int i = 0; i < 5; ++i) {
        input::InputEventManager::OnAction01.raise();
        visited.push_back(current(pad));
    }
    EXPECT_EQ(visited, (std::vector<std::string>{"A", "B", "C", "B", "C", "B"}));
    // The fifth press ended on B, and the panels that are not current cannot be used.
    EXPECT_EQ(interactable(pad), (std::vector<bool>{false, true, false}));
}

TEST_F(PadControlsTest, TogglePanelsRememberTheObjectFocusedWhenLeft) {
    ui::ConsolePadToggle* pad = makeToggle("AB");
    auto* label = child(nullptr, "Label")->addComponent<engine::ui::Text>();
    pad->shortcutText = Ref(label);
    // Panel A gets a second button, so that the remembered object can differ from the panel's
    // default, A1.
    engine::ui::Button* second = button("A2", &pad->padToggleBoxes[0].canvasGroup->gameObject());
    useGamepad(true);
    pad->gameObject().setActive(true);
    frame(2);
    EXPECT_EQ(spriteOf(pad->buttonImage.get()), "Gui_Buttons/ANDROID/ButtonY");
    EXPECT_EQ(interactable(pad), (std::vector<bool>{true, false}));
    EXPECT_EQ(focus()->name(), "A1");
    EXPECT_EQ(label->text(), core::LocaleManager::getLiteral("KEY_A"));

    // Moves the focus off the default before leaving A. B, not visited yet, opens on its own first
    // button; coming back to A must give A2.
    manager->SetFocus(&second->gameObject());
    frame();
    input::InputEventManager::OnAction01.raise();
    frame();
    EXPECT_EQ(interactable(pad), (std::vector<bool>{false, true}));
    EXPECT_EQ(focus()->name(), "B1");
    input::InputEventManager::OnAction01.raise();
    frame();
    EXPECT_EQ(focus()->name(), "A2");

    // Without a gamepad there is no current panel to guard, so both become usable again and the
    // shortcut's object is hidden.
    useGamepad(false);
    EXPECT_EQ(interactable(pad), (std::vector<bool>{true, true}));
    EXPECT_FALSE(pad->gameObject().activeSelf());
}

// With no panels the index stays at -1, and a press must leave it there rather than look into the
// empty list.
TEST_F(PadControlsTest, ToggleWithoutPanelsIgnoresItsShortcut) {
    ui::ConsolePadToggle* pad = makeToggle("");
    useGamepad(true);
    pad->gameObject().setActive(true);
    frame();
    ASSERT_TRUE(pad->isListening());
    input::InputEventManager::OnAction01.raise();
    EXPECT_EQ(pad->currentIndex(), -1);
}

// Sets up a form of three fields in one group, under gamepad control, in the order F1, F2, F3.
class InputFieldGroupTest : public PadControlsTest {
  protected:
    void SetUp() override {
        PadControlsTest::SetUp();
        // A fatal assertion in the base set-up just returns from that function, so without this
        // check the form would be built on a broken fixture.
        if (HasFatalFailure()) return;
        GameObject* form = child(nullptr, "Form");
        group = form->addComponent<ui::ConsolePadInputFieldGroup>();
        useGamepad(true);
        for (const char* name : {"F1", "F2", "F3"}) {
            GameObject* object = child(form, name);
            auto* input = object->addComponent<engine::ui::InputField>();
            auto* pad = object->addComponent<ui::ConsolePadInputField>();
            pad->_inputField = Ref(input);
            pad->_group = Ref(group);
            inputs.push_back(input);
        }
        // The pads get their field and group after being added, so a frame is run before a test
        // relies on the group's list.
        frame();
    }
    // Focuses the field, types into it and presses accept.
    void accept(size_t index, const std::string& text) {
        manager->SetFocus(&inputs[index]->gameObject());
        frame();
        // The edit must be open before accept is raised, as ending it is what the tests look at.
        // The two frames at the end let the focus move arrive.
        inputs[index]->activateInputField();
        inputs[index]->setText(text);
        input::InputEventManager::OnAceptar.raise();
        frame(2);
    }

    ui::ConsolePadInputFieldGroup* group = nullptr;
    std::vector<engine::ui::InputField*> inputs;
};

TEST_F(InputFieldGroupTest, AcceptEndsTheEditAndMovesToTheNextFieldWrapping) {
    ASSERT_EQ(group->fields().size(), 3u);
    accept(0, "Ana");
    EXPECT_FALSE(inputs[0]->isFocused());
    EXPECT_EQ(focus(), &inputs[1]->gameObject());

    // F3 is the last field, so the next one is F1 again.
    accept(2, "Eve");
    EXPECT_EQ(focus(), &inputs[0]->gameObject());

    accept(1, "   ");
    EXPECT_TRUE(inputs[1]->isFocused()) << "blank text keeps the edit open";
    EXPECT_EQ(focus(), &inputs[1]->gameObject());
}

// The pad still exists and knows its group, but has no place in the list, so there is no next
// field to work out. The group warns and falls back to F1.
TEST_F(InputFieldGroupTest, FieldThatLeftTheGroupSendsTheFocusToTheFirst) {
    auto* pad = inputs[2]->gameObject().getComponent<ui::ConsolePadInputField>();
    group->RemoveInputField(pad);
    engine::LogCapture log;
    group->ApplyDeselectedInputField(pad);
    frame(2);
    EXPECT_TRUE(
        log.contains(engine::LogLevel::Warning, "F3 was not registered in the input fields list"));
    EXPECT_EQ(focus(), &inputs[0]->gameObject());
}

}  // namespace
