#pragma once

#include "data/world/countries.h"
#include "data/world/init_characters.h"
#include "data/world/init_gamers.h"
#include "data/world/init_teams.h"
