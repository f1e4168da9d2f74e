#pragma once

// The tabs that club screens open on, set by whoever opens them (the HUD's notification cards,
// the menus) and read by the screens when they fill.

#include "base/util/enum_util.h"

namespace ui {

VANTARO_ENUM(InfoHouseTabType, int, INFO = 0, UPGRADES = 1, CHANGE_HOUSE = 2);
VANTARO_ENUM(PlayerInfoFullScreenTabs, int, Stats = 0, Overview = 1, Heroes = 2, Status = 3,
             Contract = 4);
VANTARO_ENUM(CEOPlayersTabs, int, ALINEACION = 0, SKILLS = 1, HEROES = 2, POSITIONS = 3);
// The finances and the house have screens of their own: opening on them shows no tab.
VANTARO_ENUM(CEOTeamTabs, int, OVERVIEW = 0, PLAYERS = 1, STAFF = 2, SPONSORS = 3, FINANCES = 4,
             HOUSE = 5, RELATIONS = 6);

struct ClubScreenTabs {
    // The house structures screen (CEO_STRUCTURES).
    static InfoHouseTabType infoHouse;
    // The gamer sheet (CEO_PLAYER_INFO_FULLSCREEN).
    static PlayerInfoFullScreenTabs playerInfoFullScreen;
    // The players screen (CEO_PLAYERS).
    static CEOPlayersTabs players;
    // The club screen (CEO_TEAM).
    static CEOTeamTabs team;

    static void resetForTesting();
};

}  // namespace ui
