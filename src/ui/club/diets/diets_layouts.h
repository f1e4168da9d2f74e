#pragma once

// Layouts of the diets screen: a row per line-up gamer with his three meals and balance, the
// daily and weekly costs, the food selector and its food box (GUI_CEO_Diets_Box).

#include "ui/toolkit/layout_tree.h"

namespace engine {
class Runtime;
}  // namespace engine

namespace layout {

// The rows listed: one per line-up position.
inline constexpr int kDietGamerRows = 5;

toolkit::Node dietsLayout();
toolkit::Node dietsFoodBoxLayout();
void registerDietsPrefabs(engine::Runtime& runtime);

}  // namespace layout
