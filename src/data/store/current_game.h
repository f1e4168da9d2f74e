#pragma once

// The current game and its database load are part of the save service.
#include "data/store/save_game.h"
