#pragma once

namespace house {

// Registers the gamer characters' animator controller ("NPCs/AC_NPC_Gamer") and its female
// override ("NPCs/AC_NPC_Gamer_f_Override") by their resource paths.
void registerGamerAnimatorControllers();

}  // namespace house
