/*
 * Presents a challenge that was met, grants its experience points and keeps the accept button
 * focused while a pad is in control. Show writes the texts before it asks the data manager for the
 * grant, since the grant carries the on-screen rectangle of the points label. Show also subscribes
 * to device changes; the subscription ends in onDestroy, or at a change that finds no accept
 * button.
 */
#include "ui/story/ui_alert_challenge.h"

#include "base/events/event_manager.h"
#include "core/data_manager/data_events.h"
#include "core/data_manager/game_mode_data_manager.h"
#include "core/game_mode/game_mode_base.h"
#include "core/localization/locale_manager.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "input/input_event_manager.h"
#include "input/input_events.h"
#include "ui/framework/game_mode_gui_manager.h"
#include "ui/framework/widget_setters.h"

namespace ui {

namespace {

using Events = core::GameMode_EventManager;

}  // namespace

void UIAlertChallenge::FillData() {
    if (engine::ui::Button* accept = acceptButton.get()) {
        // Removing before adding leaves one listener however often FillData runs, so one click
        // calls OnButtonAccept once.
        accept->onClick.removeListener(this, &UIAlertChallenge::OnButtonAccept);
        accept->onClick.addListener(this, &UIAlertChallenge::OnButtonAccept);
    }
}

void UIAlertChallenge::Show(const std::string& message, int xpPoints) {
    if (TextZanth* description = descriptionText.get()) {
        // An empty message hides the label, so no text from an earlier challenge stays up; the
        // next message that isn't empty switches it on again.
        if (message.empty()) {
            description->gameObject().setActive(false);
        } else {
            description->SetKeyLabel(message);
            description->gameObject().setActive(true);
        }
    }
    setPlainText(xpText.get(), core::LocaleManager::formatNumber(xpPoints));
    // Stays as constructed when there is no points label; the points are granted all the same.
    core::ScreenRect origin;
    if (TextZanth* xp = xpText.get()) {
        const auto pixels = engine::ui::rectTransformOf(xp->gameObject()).pixelRect();
        origin = {pixels.x, pixels.y, pixels.width, pixels.height};
    }
    if (core::GameMode_DataManager* data = core::DM::Get())
        data->GiveChallengeExperiencePoints(xpPoints, origin);
    // The handler never reads the event, so a default one is enough to set the focus at once for
    // the device now in use.
    input::InputDeviceChangedEvent now;
    InputDeviceChanged(now);
    // Show may run again on the same screen; the check keeps a single subscription.
    if (!Events::HasListener<input::InputDeviceChangedEvent>(this,
                                                             &UIAlertChallenge::InputDeviceChanged))
        Events::AddListener<input::InputDeviceChangedEvent>(this,
                                                            &UIAlertChallenge::InputDeviceChanged);
}

void UIAlertChallenge::InputDeviceChanged(input::InputDeviceChangedEvent&) {
    engine::ui::Button* accept = acceptButton.get();
    if (!accept) {
        Events::RemoveListener<input::InputDeviceChangedEvent>(
            this, &UIAlertChallenge::InputDeviceChanged);
        return;
    }
    GameMode_GUIManager* manager = UI::Get();
    if (!manager) return;
    manager->SetFocus(input::InputEventManager::IsGamePadControlled() ? &accept->gameObject()
                                                                      : nullptr);
}

void UIAlertChallenge::OnButtonAccept() {
    if (GameMode_GUIManager* manager = UI::Get()) manager->DisableGUI(GUIType::ALERT_CHALLENGE);
}

void UIAlertChallenge::onDestroy() {
    UIScreenBase::onDestroy();
    Events::RemoveListener<input::InputDeviceChangedEvent>(this,
                                                           &UIAlertChallenge::InputDeviceChanged);
}

}  // namespace ui
