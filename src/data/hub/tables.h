#pragma once

// The tables of the store itself: calendar, saved variables, save games and challenges.
#include "data/hub/player_history_sheet.h"
#include "data/store/calendar.h"
#include "data/store/challenges.h"
#include "data/store/save_game_data.h"
