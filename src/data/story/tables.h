#pragma once

// Every story table: catalogs, story state and NPC relations.

#include "data/story/npc_relation.h"
#include "data/story/story_catalogs.h"
#include "data/story/story_state.h"
