#pragma once

#include "core/game_mode/game_mode_base.h"

namespace club {

// The club game mode. So far it only declares the type that GMCEO recognises; its own start-up
// sequence and managers come with the club mode.
class GameMode_CEO : public core::GameMode_Base {};

// The club mode of the tournament scene.
class GameMode_CEOTournament : public GameMode_CEO {};

}  // namespace club
