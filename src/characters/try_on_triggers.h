#pragma once

// The animator triggers a dressed character plays when a piece of a slot is tried on.

#include <array>

#include "data/characters/character_types.h"

namespace characters {

inline constexpr std::array<const char*, 4> kTryOnTriggers{"IDLE_TO_HAIR", "IDLE_TO_TORSO",
                                                           "IDLE_TO_LEGS", "IDLE_TO_SHOES"};

// The try-on trigger of a piece of that slot; none for the slots without one.
inline const char* tryOnTrigger(DB::ClothType slot) {
    switch (slot) {
        case DB::ClothType::Hair:
        case DB::ClothType::Hat:
        case DB::ClothType::FacialHair:
            return kTryOnTriggers[0];
        case DB::ClothType::Torso:
            return kTryOnTriggers[1];
        case DB::ClothType::Legs:
            return kTryOnTriggers[2];
        case DB::ClothType::Shoes:
            return kTryOnTriggers[3];
        default:
            return nullptr;
    }
}

}  // namespace characters
