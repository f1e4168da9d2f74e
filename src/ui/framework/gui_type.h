#pragma once

// Screen types by number. Only the screens that the game code names so far are listed; the
// screen framework completes the list.

#include "core/util/enum_util.h"

VANTARO_ENUM(GUIType, int, NONE = 0, TALK_NPC = 12, ALERT = 29, PAUSE = 84, HUD_CEO = 133,
             CEO_PLAYERS = 139, CEO_TEAM = 140, CEO_PREMATCH = 144, CEO_MATCH_RESULT = 145,
             CEO_PLAYER_TRAINING = 146, CEO_PLAYER_INFO = 147, CEO_GAMER_BANINJURY = 162,
             CEO_FISIO = 163, HUD_CEO_INTERSEASON = 169, CEO_ALERT_START_COMPETITION = 173,
             CEO_STAFF_MARKET = 175, CEO_NEWS_POPUP = 177, CEO_SALARY_NEGOTIATION = 181,
             CEO_ALERT = 191, CEO_SPONSOR_CHALLENGE = 192, CEO_NPC_TEAM = 206, CEO_TUTORIAL = 207,
             CEO_COMPETITION_HUD = 210, CEO_HISTORY = 211, CEO_HUD_GAMER_INFO = 212,
             CEO_HISTORY_INVITATION_LEAGUE = 214, CEO_OFFICE_MEETING = 220,
             CEO_PLAYER_INFO_FULLSCREEN = 221, CEO_PEOPLE_WAITING = 223, CEO_3DTASKS = 227,
             CEO_SELECT_SPONSORS = 241);
