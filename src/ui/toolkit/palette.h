/*
 * RGBA constants in the range 0 to 1, fixed at compile time and used by name; backdrop alone is
 * translucent, at alpha 0.55, and the others are opaque.
 */
#pragma once

// Colours of the game's screens.

#include "engine/core/color.h"

namespace toolkit::palette {

constexpr engine::Color backdrop{0, 0, 0, 0.55f};
constexpr engine::Color panel{0.09f, 0.1f, 0.14f, 1};
constexpr engine::Color bar{0.13f, 0.15f, 0.2f, 1};
constexpr engine::Color accent{0.77f, 0.23f, 0.19f, 1};
constexpr engine::Color button{0.2f, 0.23f, 0.3f, 1};
constexpr engine::Color text{0.95f, 0.95f, 0.97f, 1};
constexpr engine::Color muted{0.65f, 0.68f, 0.75f, 1};
constexpr engine::Color track{0.06f, 0.07f, 0.1f, 1};

}  // namespace toolkit::palette
