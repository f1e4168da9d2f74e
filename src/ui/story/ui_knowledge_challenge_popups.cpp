/*
 * Both pop-ups keep a callback given to Init and run it after the base class has closed the
 * screen. The first also raises an update event between the two steps, so its listeners are told
 * before the callback runs.
 */
#include "ui/story/ui_knowledge_challenge_popups.h"

#include "base/events/event_manager.h"
#include "core/player/story_events.h"
#include "ui/framework/widget_setters.h"

namespace ui {

void UIKnowledgeChallengePopup::Init(int knowledgeAmount, const std::string& limitDate,
                                     std::function<void()> callback) {
    afterPopupCallback = std::move(callback);
    // Integer division cuts toward zero: -150 shows -1.
    setPlainText(knowledgeAmountText.get(), std::to_string(knowledgeAmount / 100));
    setPlainText(knowledgeLimitDateText.get(), limitDate);
}

void UIKnowledgeChallengePopup::CloseScreen() {
    // The screen may go with the close: keep what runs after it.
    std::function<void()> after = afterPopupCallback;
    UIScreenBase::CloseScreen(true);
    core::GameMode_EventManager::TriggerEvent(core::KnowledgeChallengeUpdatedEvent());
    // Uses the local copy, as no member may be read after the close; an empty callback is skipped,
    // since calling it would throw.
    if (after) after();
}

void UIKnowledgeChallengeCompletedPopup::Init(std::function<void()> callback) {
    afterPopupCallback = std::move(callback);
}

void UIKnowledgeChallengeCompletedPopup::CloseScreen() {
    // Copied before the close for the same reason as in the other pop-up.
    std::function<void()> after = afterPopupCallback;
    UIScreenBase::CloseScreen(true);
    if (after) after();
}

}  // namespace ui
