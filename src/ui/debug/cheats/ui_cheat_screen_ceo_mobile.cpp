/*
 * Turns taps on the cheat bar into screens opening and closing through the debug helpers. FillData
 * wires the buttons; the debug, frame-rate and mood handlers then flip a flag and act on it, while
 * the free-camera handler asks whether its screen is open. The flags live in this object and start
 * false, so a new bar assumes that nothing is open.
 */
#include "ui/debug/cheats/ui_cheat_screen_ceo_mobile.h"

#include "base/ui/gui_type.h"
#include "debug/cheats/cheat_screens.h"
#include "engine/ui/selectable.h"

namespace ui {

namespace {

void bindButton(engine::Ref<engine::ui::Button>& button, UICheatScreenCEOMobile* bar,
                void (UICheatScreenCEOMobile::*handler)()) {
    if (!button) return;
    // Clearing first lets FillData run again without leaving two listeners, which would flip a
    // flag twice per tap and so cancel it.
    button->onClick.removeAllListeners();
    button->onClick.addListener(bar, handler);
}

}  // namespace

void UICheatScreenCEOMobile::FillData() {
    bindButton(debugButton, this, &UICheatScreenCEOMobile::OnDebugButton);
    bindButton(fpsButton, this, &UICheatScreenCEOMobile::OnFpsButton);
    bindButton(moodButton, this, &UICheatScreenCEOMobile::OnMoodButton);
    bindButton(freeCamControlButton, this, &UICheatScreenCEOMobile::OnFreeCamButton);
}

void UICheatScreenCEOMobile::OnDebugButton() {
    const bool wasActive = active;
    active = !active;
    if (wasActive)
        CloseGUI();
    else
        OpenGUI();
}

void UICheatScreenCEOMobile::OpenGUI() {
    debug::openScreen(debug::currentCheatScreen());
}

void UICheatScreenCEOMobile::CloseGUI() {
    debug::closeScreen(debug::currentCheatScreen());
}

void UICheatScreenCEOMobile::OnFpsButton() {
    const bool wasActive = fpsActive;
    fpsActive = !fpsActive;
    debug::showScreen(GUIType::CHEATS_FPS, !wasActive);
}

void UICheatScreenCEOMobile::OnMoodButton() {
    moodActive = !moodActive;
    OpenShowMood(moodActive);
}

void UICheatScreenCEOMobile::OpenShowMood(bool show) {
    debug::showScreen(GUIType::CHEATS_CEO_STATUS, show);
}

void UICheatScreenCEOMobile::OnFreeCamButton() {
    // The free-camera control closes itself when its camera toggle goes on, so the state is read
    // from the screen; a flag kept here would be stale and the next tap would be wasted.
    OpenFreeCamControl(!debug::screenOpen(GUIType::CEO_FREECAM_CONTROL));
}

void UICheatScreenCEOMobile::OpenFreeCamControl(bool show) {
    debug::showScreen(GUIType::CEO_FREECAM_CONTROL, show);
}

}  // namespace ui
