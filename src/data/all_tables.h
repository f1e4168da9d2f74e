#pragma once

// Every table of the game database (row and access classes), grouped by subsystem.
#include "data/catalogs/tables.h"
#include "data/characters/tables.h"
#include "data/club/tables.h"
#include "data/hub/tables.h"
#include "data/league/tables.h"
#include "data/story/tables.h"
#include "data/world/tables.h"
