#pragma once

// The screens' layouts: one builder per screen asset (from the screen-type table), registered as
// the asset's template, and the generic canvas every screen is loaded into.

#include <string>
#include <vector>

#include "engine/core/runtime.h"

namespace layout {

// The frame every layout starts from.
enum class Frame {
    Full,     // a backdrop, a large panel with a title bar and a close button
    Popup,    // a backdrop and a centred panel with a title and a close button
    Hud,      // bars along the edges, nothing over the middle
    Overlay,  // a small panel of its own; the screen lets the pointer through elsewhere
    Side,     // a panel with a title bar down the left; the world shows to its right
};

// Registers the generic canvas, the layout of every screen asset and the test screen.
void registerScreenLayouts(engine::Runtime& runtime);

// A screen with a button and a rich-text label, for drawing checks.
constexpr const char* kTestScreen = "GUI_Test_Screen";
// A canvas like a screen's, holding a new test screen; returns the canvas object.
engine::GameObject* spawnTestScreenCanvas();

struct ScreenType;
// Builds a screen of that type onto its root object, as its asset's builder does.
void buildScreenOf(engine::GameObject& root, const ScreenType& spec);

}  // namespace layout
