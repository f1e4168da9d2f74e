/*
 * Connects three toggles to effects outside the control: an event for the free camera, the club
 * HUD screens and the engine's time scale. Each handler stores its static flag and then applies
 * the effect. FillData goes the other way and copies the flags to the toggles, so it must not set
 * off the handlers.
 */
#include "ui/debug/cheats/ui_free_cam_control.h"

#include "base/club/ceo_events.h"
#include "base/events/event_manager.h"
#include "base/ui/gui_type.h"
#include "debug/cheats/cheat_screens.h"
#include "engine/core/resets.h"
#include "engine/core/time.h"
#include "engine/ui/toggle.h"

namespace ui {

bool UIFreeCamControl::freeCamState = false;
bool UIFreeCamControl::guiState = false;
bool UIFreeCamControl::pauseState = false;

namespace {

// Static flags outlive the control, so a reset that returns them to false is registered during
// static initialisation. The constant exists to run the lambda once; the cast in FillData merely
// uses it.
const bool kFlagsReset = [] {
    engine::Resets::add("ui::UIFreeCamControl", [] {
        UIFreeCamControl::freeCamState = false;
        UIFreeCamControl::guiState = false;
        UIFreeCamControl::pauseState = false;
    });
    return true;
}();

constexpr GUIType kClubHud[] = {GUIType::HUD_CEO, GUIType::CEO_3DTASKS, GUIType::CEO_HISTORY};

void showQuietly(engine::Ref<engine::ui::Toggle>& toggle, bool state, UIFreeCamControl* control,
                 void (UIFreeCamControl::*handler)(bool)) {
    if (!toggle) return;
    // The order matters: old listeners go, the state is set silently, and the handler is bound
    // last. If the handler ran during filling, a true freeCamState would send the event again and
    // close this control as it opens.
    toggle->onValueChanged.removeAllListeners();
    toggle->setIsOnWithoutNotify(state);
    toggle->onValueChanged.addListener(control, handler);
}

}  // namespace

void UIFreeCamControl::FillData() {
    (void)kFlagsReset;
    showQuietly(freeCamToggle, freeCamState, this, &UIFreeCamControl::OnFreeCamToggle);
    showQuietly(guiToggle, guiState, this, &UIFreeCamControl::OnGuiToggle);
    showQuietly(pauseToggle, pauseState, this, &UIFreeCamControl::OnPauseToggle);
}

void UIFreeCamControl::OnFreeCamToggle(bool on) {
    freeCamState = on;
    club::CEOToggleFreeCamEvent event(on);
    core::GameMode_EventManager::TriggerEvent(event);
    // The control hides so that the view is free; the cheat bar brings it back.
    if (on) debug::closeScreen(GUIType::CEO_FREECAM_CONTROL);
}

void UIFreeCamControl::OnGuiToggle(bool on) {
    guiState = on;
    // The toggle means HUD off, so its value is inverted: on hides the three screens, off shows
    // them.
    for (GUIType screen : kClubHud)
        debug::showScreen(screen, !on);
}

void UIFreeCamControl::OnPauseToggle(bool on) {
    pauseState = on;
    engine::Time::setTimeScale(on ? 0.0f : 1.0f);
}

}  // namespace ui
