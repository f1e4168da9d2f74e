#pragma once

#include "base/util/enum_util.h"

namespace core {

// The scenes the game knows by type; the scene loader maps those of this build to scene names.
VANTARO_ENUM(SceneType, int, NONE = 0, CUSTOMIZE_MENU = 1, HOME = 2, MIKES_HOUSE = 3,
             GROCERY_STORE = 4, ESPORTS_BAR = 5, HIGH_SCHOOL = 6, MALL = 7, BURGER_DEN = 8,
             NEVERBACK_BAR = 9, CYBER = 10, STADIUM = 11, MATCH = 12, MAIN = 13,
             AMATEUR_TORNEO = 14, MANSION = 15, CONVENTION_CENTER = 16, STADIUM_CUTSCENE = 17,
             CREDITS_SCENE = 18, HOUSE_CEO_1 = 19, HOUSE_CEO_2 = 20, HOUSE_CEO_3 = 21,
             HOUSE_CEO_4 = 22, HOUSE_CEO_5 = 23, MOC = 24, CEO_CREATE_TEAM = 25,
             CEO_SELECT_TEAM = 26, CEO_CUSTOMIZE_MENU = 27, CEO_CINEMATICS = 28, CEO_MATCH = 29,
             CEO_MANAGER_START = 30, CEO_TOURNAMENT = 31, TOWN_POOL = 32, GYM = 33,
             CEO_PHOTOCALL_GAMERS = 34, CEO_LICENCED_NPC_GENERATOR = 35);

}  // namespace core
