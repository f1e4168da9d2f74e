#pragma once

// The checks of a screen type's layout binds; the type itself is declared in the screen
// framework (ui/framework/screen_type.h).

#include <string>
#include <vector>

#include "ui/framework/screen_type.h"
#include "ui/layouts/screen_layouts.h"

namespace layout {

// Builds the type's screen and names each bind of its layout that did not land, as
// "GUI_Alert_Text: Window Area/Window/Body/Title binds UIAlertText's Text: no owner at or above
// the part", and the base fields every screen needs when empty: its focus root, and the close
// button of a full window the player may close ("GUI_Alert_Text: closeButton").
std::vector<std::string> unlandedBinds(const ScreenType& type);

// Makes the prefab and names each bind of its layout that did not land, as
// "GUI_CEO_Diets_Box: Portrait binds UICEODietsBox's RawImage: no owner at or above the part".
std::vector<std::string> unlandedBindsOfPrefab(const std::string& prefab);

}  // namespace layout
