#pragma once

// Every character table: bios, looks, cloth, skins and morph templates.

#include "data/characters/character_aspect.h"
#include "data/characters/character_bio.h"
#include "data/characters/cloth.h"
#include "data/characters/cloth_templates.h"
#include "data/characters/conference_morph_templates.h"
#include "data/characters/morph_templates.h"
#include "data/characters/npc_random_definition.h"
#include "data/characters/owned_cloth.h"
#include "data/characters/skins.h"
