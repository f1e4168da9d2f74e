#pragma once

// The story mode's conversation screen (TALK_NPC): lines in one holder, answer buttons in
// another and a next button the screen manager shows; clicks become bus events for whoever runs
// the conversation.

#include <vector>

#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "ui/framework/dialogue_screen.h"
#include "ui/story/ui_dialogue_box.h"

namespace engine::ui {
class Button;
}  // namespace engine::ui

namespace input {
class InputDeviceChangedEvent;
}  // namespace input

namespace ui {

// One answer the player may pick; its button raises the answer's id.
class UIDialogueAnswer : public engine::Component {
  public:
    engine::Ref<engine::ui::Text> text;
    engine::Ref<engine::ui::Button> myButton;
    int answerId = 0;

    void OnAnswerClicked();
};

class UIDialogueNPC : public DialogueScreen {
  public:
    engine::Ref<engine::GameObject> dialoguesHolder;
    engine::Ref<engine::GameObject> answerButtonsHolder;
    // May be absent.
    engine::Ref<engine::GameObject> nextButton;

    // Clears the lines and answers of an earlier conversation and hides the next button.
    void FillData() override;
    void ShowData() override {}
    // Activates the next button and gives it the pad focus; nothing without one.
    void EnableNextButton() override;
    void DisableNextButton() override;
    void OnClickNextButton();
    // With the pad in control: the first answer takes the focus, else the shown next button.
    void OnDeviceChange(input::InputDeviceChangedEvent& event);
    void onDestroy() override;
};

}  // namespace ui
