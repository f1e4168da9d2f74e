#pragma once

// Colours shared by the match screens: the two sides, their text, the gold marks and the boxes.

#include "engine/core/color.h"

namespace layout::match_colors {

constexpr engine::Color kBlue{0.16f, 0.34f, 0.66f, 0.95f};
constexpr engine::Color kRed{0.62f, 0.17f, 0.16f, 0.95f};
constexpr engine::Color kBlueText{0.45f, 0.65f, 1, 1};
constexpr engine::Color kRedText{1, 0.45f, 0.42f, 1};
constexpr engine::Color kGold{0.98f, 0.78f, 0.24f, 1};
constexpr engine::Color kBox{0.11f, 0.12f, 0.17f, 0.96f};
constexpr engine::Color kBanMark{0.85f, 0.12f, 0.12f, 0.75f};

}  // namespace layout::match_colors
