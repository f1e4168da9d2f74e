#pragma once

// The screens' layouts: one builder per screen asset (from the screen-type table), registered as
// the asset's template, and the generic canvas every screen is loaded into.

#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "ui/framework/screen_frame.h"

namespace layout {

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
