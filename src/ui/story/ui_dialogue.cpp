/*
 * Handles the widgets of a conversation and leaves its progress to the listeners of two bus
 * events, one for a picked answer and one for the next button. FillData resets the screen for a
 * new conversation and subscribes to device changes, which onDestroy ends. On such a change the
 * focus moves to whatever the pad can press.
 */
#include "ui/story/ui_dialogue.h"

#include "base/events/event_manager.h"
#include "engine/ui/selectable.h"
#include "input/input_event_manager.h"
#include "input/input_events.h"
#include "ui/framework/game_mode_gui_manager.h"
#include "view/cinematics/cut_scene_director.h"

namespace ui {

namespace {

using Events = core::GameMode_EventManager;

void destroyChildren(engine::GameObject* holder) {
    if (!holder) return;
    for (engine::Transform* child : holder->transform().children())
        engine::destroy(&child->gameObject());
}

void focus(engine::GameObject* object) {
    if (GameMode_GUIManager* manager = UI::Get()) manager->SetFocus(object);
}

}  // namespace

void UIDialogueAnswer::OnAnswerClicked() {
    Events::TriggerEvent(view::ClickedAnswerConversationEvent(answerId));
}

void UIDialogueNPC::FillData() {
    destroyChildren(dialoguesHolder.get());
    DisableNextButton();
    destroyChildren(answerButtonsHolder.get());
    // The next button is held as a game object, so its Button component is looked up here and may
    // be missing.
    if (engine::GameObject* next = nextButton.get())
        if (auto* button = next->getComponent<engine::ui::Button>()) {
            // A screen opened again keeps one listener.
            button->onClick.removeListener(this, &UIDialogueNPC::OnClickNextButton);
            button->onClick.addListener(this, &UIDialogueNPC::OnClickNextButton);
        }
    // FillData runs for each reopening, while the subscription lasts until onDestroy, so it is
    // added only when absent.
    if (!Events::HasListener<input::InputDeviceChangedEvent>(this, &UIDialogueNPC::OnDeviceChange))
        Events::AddListener<input::InputDeviceChangedEvent>(this, &UIDialogueNPC::OnDeviceChange);
}

void UIDialogueNPC::EnableNextButton() {
    engine::GameObject* button = nextButton.get();
    if (!button) return;
    button->setActive(true);
    // The focus is requested whatever device is in control, unlike in OnDeviceChange.
    focus(button);
}

void UIDialogueNPC::DisableNextButton() {
    if (engine::GameObject* button = nextButton.get()) button->setActive(false);
}

void UIDialogueNPC::OnClickNextButton() {
    Events::TriggerEvent(view::ClickedNextConversationEvent());
}

void UIDialogueNPC::OnDeviceChange(input::InputDeviceChangedEvent&) {
    // A change to another device leaves the focus where it was.
    if (!input::InputEventManager::IsGamePadControlled()) return;
    // The next button is focused first and an answer, if there is one, takes the focus from it
    // below, so the order of these two steps decides the priority.
    if (engine::GameObject* next = nextButton.get(); next && next->activeSelf()) focus(next);
    if (engine::GameObject* holder = answerButtonsHolder.get()) {
        for (engine::Transform* child : holder->transform().children()) {
            // A destroyed answer can still be listed under the holder, for instance one just
            // cleared by FillData, so the first child not marked for destruction is taken.
            if (child->gameObject().destroyRequested()) continue;
            focus(&child->gameObject());
            break;
        }
    }
}

void UIDialogueNPC::onDestroy() {
    UIScreenBase::onDestroy();
    Events::RemoveListener<input::InputDeviceChangedEvent>(this, &UIDialogueNPC::OnDeviceChange);
}

}  // namespace ui
