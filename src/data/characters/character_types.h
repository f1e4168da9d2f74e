#pragma once

// The enumerations of the character tables: sex, cloth slot, shop and outfit type.

#include "base/util/enum_util.h"

namespace DB {

// A character's sex; on a catalogue row None means either sex.
VANTARO_ENUM(SexType, int, None = 0, Male = 1, Female = 2);

// The slot a piece is worn in; All stands for every slot in screens.
VANTARO_ENUM(ClothType, int, All = 0, Hair = 1, Head = 2, Torso = 3, Legs = 4, Shoes = 5, Hat = 6,
             Piercing = 7, Necks = 8, Glasses = 9, FacialHair = 10, Mask = 11);

// The shop a piece is sold in.
VANTARO_ENUM(ClothShopType, int, None = 0, HairDresser = 1, Cosplay = 2, Shop = 3, Special = 4,
             Formal = 5);

// The outfit types that name a template.
VANTARO_ENUM(ClothTemplateType, int, NINJA_M = 0, BODYGUARD_M = 1, SPEAKER_M = 2, ELEGANT_M = 3,
             ORIENT_MODERN_M = 4, SURFER_M = 5, ROBOT_M = 6, QOR_WARRIOR_M = 7, PUNK_M = 8,
             RASTA_M = 9, HEAVY_M = 10, ROCKER_M = 11, WITCH_M = 12, QOR_WARRIOR_F = 13,
             NINJA_F = 14, ECHELEON_F = 15, ECHELEON_M = 16);

}  // namespace DB
