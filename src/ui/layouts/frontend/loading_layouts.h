#pragma once

// The front end's own prefabs: the two loading overlays and the splash logo.

#include "engine/core/runtime.h"

namespace layout {

// The studio logo's sprite, below the resources.
constexpr const char* kStudioLogoSprite = "GUI/Logo/vantaro_logo";
constexpr const char* kSplashLogoPrefab = "GUI_Splash_Logo";

// "GUI_Loading", "GUI_Loading_Photocall" and the splash logo.
void registerFrontendPrefabs(engine::Runtime& runtime);

}  // namespace layout
