#pragma once

// Competition kinds and day markers of the league world; tables store the names.

#include <cstdint>

#include "base/util/enum_util.h"

namespace DB {

VANTARO_ENUM(KYNLeagueType, int32_t, ProLeague1stDivision = 0, ProLeague2ndDivision = 1,
             CorvelCup = 2, ProLeagueFinalLeague = 3, ProLeagueFinalPlayoff = 4, HalvrenGroup = 5,
             HalvrenLeague = 6, HalvrenPlayoff = 7, OstrelQualifiers = 8, OstrelLeague = 9,
             OstrelFinalPlayoff = 10, QuenthQualifiers = 11, QuenthLeague = 12,
             QuenthFinalPlayoff = 13, SeasonEnd = 14, SeasonStart = 15, FichajesStart = 16,
             FichajesEnd = 17, ChangeHomeStart = 18, PreSeasonStart = 19, PreSeasonEnd = 20,
             HistoryInvitationPlayoff = 21, LeagueBronze = 100, LeagueSilver = 101,
             LeagueGold = 102, LeaguePlatinum = 103, LeagueDiamond = 104, LeagueChallenger = 105);

// Regions, continental groupings and the whole world; tables store the names.
VANTARO_ENUM(KYNConferences, int32_t, west_europe = 0, east_europe = 1, america = 2,
             asia_oceania = 3, Cont_Europe = 4, Cont_America = 5, Global = 6);

// A team's zone of a standings table.
VANTARO_ENUM(LeagueTablePosition, int, TopTable = 0, MidTable = 1, BottomTable = 2);

}  // namespace DB
