#pragma once

#include <vector>

namespace house {

// A room's floor on the ground, in house coordinates.
struct RoomFloor {
    float minX = 0, maxX = 0, minZ = 0, maxZ = 0;
};

// A straight wall standing on the ground, in house coordinates: along x at z `at`, or along z
// at x `at`, running from `from` to `to`.
struct RoomWall {
    bool alongX = true;
    float at = 0, from = 0, to = 0, height = 0;
};

// The walls of each room, in the rooms' order: a full wall along the back (+z) and the left
// (-x), a skirt along the right and the front, open in the front's middle, so the camera sees
// in. Where walls of two rooms stand in one line, the stretch they share is built once, by the
// taller of them or else by the earlier room, so no two faces lie on each other.
std::vector<std::vector<RoomWall>> roomWalls(const std::vector<RoomFloor>& rooms, float wallHeight,
                                             float skirtHeight);

}  // namespace house
