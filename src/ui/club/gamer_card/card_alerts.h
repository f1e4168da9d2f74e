#pragma once

// The alerts the gamer card and the gamer sheet share for their contract actions.

#include <string>

#include "club/gamer_card_rules.h"
#include "data/catalogs/gamer_data.h"

namespace ui {

// Shows why a card action is refused: its title and its message with the labels, no cancel.
void showCardRefusal(const club::GamerCardRefusal& refusal);
// The dismissal's question: the gamer's name and what letting him go costs.
std::string dismissalQuestion(const DB::CGamer_Data_Ceo& gamer);

}  // namespace ui
