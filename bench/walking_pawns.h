#pragma once

#include <vector>

#include "characters/pawn/pawn_locomotion_controller.h"
#include "engine/core/math.h"

// Pawns with skinned, animated bodies walking random paths on the first house's navigation
// mesh: each one sets off for a new random point as soon as it arrives.
struct WalkingPawns {
    std::vector<core::PawnLocomotionController*> pawns;
    int arrivals = 0;
    // The square they walk in, about the middle of the house.
    engine::Vec3 middle{10, 0, 10};
    float half = 12;
};

// On a fresh runtime at 60 frames a second: builds the house and `count` pawns, sends them off
// and runs a second of frames so everyone is under way.
void startWalkingPawns(WalkingPawns& crowd, int count);
// How many of them are walking now.
int walkingCount(const WalkingPawns& crowd);
