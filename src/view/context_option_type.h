#pragma once

// The options of the world context menu that the club's characters offer. The menu's full
// vocabulary comes with the menu screen.

#include "core/util/enum_util.h"

VANTARO_ENUM(ContextOptionType, int, CEO_NEGOTIATE = 79, CEO_NEGOTIATE_KICK = 80,
             CEO_FINANCIAL_ADVISE = 81, CEO_SEND_TO_OFFICE = 82, CEO_PLAYER_INFO = 83,
             CEO_PLAYER_RESOLVE_CONFLICTS = 84, CEO_SPECIAL_CHARACTER_TALK = 85,
             CEO_RENEW_GAMER = 86);
