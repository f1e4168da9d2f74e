#pragma once

// The front end's own prefabs: the two loading overlays and the splash logo.

#include <memory>

#include "engine/core/runtime.h"
#include "engine/ui/graphic.h"

namespace layout {

// The studio logo's sprite, below the resources.
constexpr const char* kStudioLogoSprite = "GUI/Logo/vantaro_logo";
constexpr const char* kSplashLogoPrefab = "GUI_Splash_Logo";

// The logo's sprite with its picture (none drawn when the file is missing).
std::shared_ptr<const engine::ui::Sprite> studioLogo();
// Every image named "Logo" at or below the object shows the logo.
void setStudioLogo(engine::GameObject& root);

// "GUI_Loading", "GUI_Loading_Photocall" and the splash logo.
void registerFrontendPrefabs(engine::Runtime& runtime);

}  // namespace layout
