#pragma once

// Every gamer, hero, tactic, sponsor, condition, story and name-list table.

#include "data/catalogs/food_talents.h"
#include "data/catalogs/gamer_data.h"
#include "data/catalogs/gamer_states.h"
#include "data/catalogs/hero_mastery.h"
#include "data/catalogs/heroes.h"
#include "data/catalogs/injuries_bans.h"
#include "data/catalogs/market.h"
#include "data/catalogs/missions.h"
#include "data/catalogs/random_names.h"
#include "data/catalogs/recruit_balance.h"
#include "data/catalogs/special_characters.h"
#include "data/catalogs/special_stories.h"
#include "data/catalogs/sponsor_catalogs.h"
#include "data/catalogs/sponsors.h"
#include "data/catalogs/tactic_catalogs.h"
#include "data/catalogs/tactics.h"
#include "data/catalogs/tutorial_tips.h"
