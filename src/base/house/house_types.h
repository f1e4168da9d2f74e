#pragma once

// Enumerations of the house simulation that saved rows hold by name or number.

#include "base/util/enum_util.h"

namespace house {

// The icons of a member's status bubble.
VANTARO_ENUM(GamerStatusInfo, int, Mood_Angry = 0, Mood_Depressed = 1, Mood_Sick = 2,
             Mood_Stressed = 3, Mood_Tired = 4, Mood_Sad = 5, Mood_Nervous = 6, Mood_Bored = 7,
             Mood_Normal = 8, Mood_Good = 9, Mood_OnFire = 10, Level_Skills = 11, Level_Heroes = 12,
             Injuried = 13, Banned = 14, Waiting_ceo_talk = 15);

// The kinds of weekly event that can wait for a member.
VANTARO_ENUM(WeeklyEventType, int, NONE = 0, CONFLICT = 1, GIFT_REQUEST = 2, NERVOUS = 3,
             STRESSED = 4, DEPRESSED = 5, BAN = 6, INJURY = 7, SPECIAL_CHARACTERS = 8,
             STRUCTURE_BREAK = 9);

VANTARO_ENUM(CEOMemberOutHouseType, int, FreeDay = 0, Family = 1, Gym = 2, Massage = 3, Pizza = 4);

// The relax activities; a placement row keeps the number.
VANTARO_ENUM(CEOMemberRelaxType, int, IceCream = 0, Cry = 1, Pushups = 2, Music = 3, Yoga = 4,
             PuchSack = 5, Loud = 6);

}  // namespace house
