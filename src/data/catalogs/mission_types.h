#pragma once

// The kinds and triggers of story missions, held by name in the mission catalog.

#include "core/util/enum_util.h"

VANTARO_ENUM(CEOMissionType, int, MISSION = 1, TASK = 2, SUB_MISSION = 3);

VANTARO_ENUM(CEOMissionTrigger, int, TIME = 0, COMPLETE_MISSION = 1, EVENT = 2);
