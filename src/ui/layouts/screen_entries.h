#pragma once

// The entries of the screen-type table, one per screen: each screen's folder defines those of
// its own screens (`ScreenType screens::rivalTeam()`), and screen_registry.inc lists them all.

#include "ui/layouts/screen_types.h"

namespace layout::screens {

#define VANTARO_SCREEN(name) ScreenType name();
#define VANTARO_NO_SCREEN(type)
#include "ui/layouts/screen_registry.inc"
#undef VANTARO_SCREEN
#undef VANTARO_NO_SCREEN

}  // namespace layout::screens
