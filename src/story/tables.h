#pragma once

#include "story/tables/npc_relation.h"
#include "story/tables/story_catalogs.h"
#include "story/tables/story_state.h"
