#pragma once

// The loaded screen of a type as its class, for the handlers of screen requests.

#include "ui/framework/canvas_loader.h"
#include "ui/framework/game_mode_gui_manager.h"
#include "ui/framework/ui_screen_base.h"

namespace ui {

// The loaded screen of that type as its class, or none.
template <class Screen>
Screen* loadedScreen(GameMode_GUIManager& manager, GUIType type) {
    CanvasLoader* loader = manager.GetGUI(type);
    return dynamic_cast<Screen*>(loader ? loader->screen.get() : nullptr);
}

// The same on the current screen manager; none without one.
template <class Screen>
Screen* loadedScreen(GUIType type) {
    GameMode_GUIManager* manager = UI::Get();
    return manager ? loadedScreen<Screen>(*manager, type) : nullptr;
}

// Shows the screen, then hands its loaded screen as its class; none without a screen manager.
template <class Screen>
Screen* shownScreen(GUIType type) {
    GameMode_GUIManager* manager = UI::Get();
    if (!manager) return nullptr;
    manager->ShowGUI(type);
    return loadedScreen<Screen>(*manager, type);
}

}  // namespace ui
