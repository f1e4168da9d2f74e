#pragma once

// The current game and its database load are part of the save service.
#include "core/save/save_game.h"
