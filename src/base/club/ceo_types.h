/*
 * Defines the enumerations shared by the club mode's events and data, with each number written out
 * so that reordering a list does not change its values.
 */
#pragma once

// The club mode's vocabulary: staff kinds, notifications, tasks and money movements. Rows hold
// these by name.

#include "base/util/enum_util.h"

namespace club {

// None takes 0, so a zero value names no staff kind.
VANTARO_ENUM(CEOStaffType, int, None = 0, Coach = 1, Marketing = 2, Shrink = 3, CEO = 4);

// There is no None here: 0 is GAMER_INJURY, so a zeroed field reads as a real notification.
VANTARO_ENUM(CEONotificationType, int, GAMER_INJURY = 0, GAMER_BAN = 1, ZONE_DAMAGE = 2,
             NEW_EVENT = 3, SIGNING = 4, MONEY_OUT = 5, CEO_MEETING = 6, FOLLOWERS = 7,
             SKILL_POINTS = 8, TALK_CEO = 9, GAMER_RENEW = 10, GAMER_RETIRE = 11, HERO_LEVEL = 12);

// Team tasks take 1 to 8 and the INDIVIDUAL_ ones 9 to 13.
VANTARO_ENUM(CEOTimerTask, int, None = 0, TeamSleep = 1, TeamEat = 2, TeamIniciative = 3,
             TeamRest = 4, TeamHype = 5, TeamPlayMatch = 6, TeamTraining = 7, TeamScouting = 8,
             INDIVIDUAL_OutHouse = 9, INDIVIDUAL_GoToFisio = 10, INDIVIDUAL_SpeechPsycologist = 11,
             INDIVIDUAL_TalkCEO = 12, INDIVIDUAL_Relax = 13);

// None and All take 0 and 1; the specific kinds run from 2 to 18.
VANTARO_ENUM(FinancesType, int, None = 0, All = 1, Venta = 2, Sponsor = 3, Torneo = 4, Partido = 5,
             Bonus = 6, Eventos = 7, Initial = 8, Fichaje = 9, Clausulazo = 10, Entrenamiento = 11,
             Comida = 12, SalarioJugadores = 13, SalarioEmpleados = 14, Alquiler = 15,
             TeamTask = 16, Structures = 17, SpecialCharacters = 18);

// Why a member comes to the office.
VANTARO_ENUM(CEOMeetingType, int, WAITING_GIFT = 0, SPECIAL_MOOD = 1, DISCUSSION = 2,
             SPECIAL_CHARACTER = 3);

}  // namespace club
