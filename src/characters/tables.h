#pragma once

#include "characters/tables/character_aspect.h"
#include "characters/tables/character_bio.h"
#include "characters/tables/cloth.h"
#include "characters/tables/cloth_templates.h"
#include "characters/tables/conference_morph_templates.h"
#include "characters/tables/morph_templates.h"
#include "characters/tables/npc_random_definition.h"
#include "characters/tables/owned_cloth.h"
#include "characters/tables/skins.h"
