/*
 * Describes the three pause popups as ScreenType values, each tying a GUIType to its asset path,
 * title key, component factory and layout function. The popup layer and the popup frame are the
 * same for all three. The screen classes close themselves by the same GUIType that is set here, so
 * a type changed in this place has to change in their DisableGUI calls too, or a popup would ask
 * to close another screen.
 */
#include "ui/layouts/screen_entries.h"

#include "ui/frontend/pause/pause_layouts.h"
#include "ui/frontend/pause/ui_match_pause.h"
#include "ui/frontend/pause/ui_pause.h"
#include "ui/frontend/pause/ui_pause_options.h"

namespace layout {

namespace {

using L = ui::UIScreenBase::ESortingLayer;
using ui::GUIType;

}  // namespace

ScreenType screens::pause() {
    return {.type = GUIType::PAUSE,
            .assetPath = "Pause/GUI_Pause",
            .titleKey = "_ui_title_pause",
            .layer = L::GUI_Popups,
            .frame = Frame::Popup,
            .factory = screenOf<ui::UIPause>(),
            .layout = pauseLayout};
}

ScreenType screens::matchPause() {
    return {.type = GUIType::MATCH_PAUSE,
            .assetPath = "Pause/GUI_Pause_Match",
            .titleKey = "_ui_title_pause_match",
            .layer = L::GUI_Popups,
            .frame = Frame::Popup,
            .factory = screenOf<ui::UIMatch_Pause>(),
            .layout = matchPauseLayout};
}

ScreenType screens::pauseOptions() {
    return {.type = GUIType::PAUSE_OPTIONS,
            .assetPath = "Pause/GUI_PauseOptions",
            .titleKey = "_ui_title_pause_options",
            .layer = L::GUI_Popups,
            .frame = Frame::Popup,
            .factory = screenOf<ui::UIPause_Options>(),
            .layout = pauseOptionsLayout};
}

}  // namespace layout
