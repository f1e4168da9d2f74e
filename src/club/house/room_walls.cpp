/*
 * Plans five plain walls for each room on its own, then removes from each wall the stretches that
 * walls of other rooms build in the same line. The plan is made in full first, a pairwise rule
 * picks the one builder of a shared stretch, and the cutting step keeps the pieces in between. The
 * result has one list per room, in the order of the input.
 */
#include "club/house/room_walls.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

namespace house {

namespace {

// Walls closer than this stand in one line.
constexpr float kSameLine = 1e-3f;

std::vector<RoomWall> plainWalls(const RoomFloor& floor, float wallHeight, float skirtHeight) {
    const float width = floor.maxX - floor.minX;
    // The opening is 1.6 wide, but never more than a third of the front, so both side skirts keep
    // some length. A width of 6 gives a doorway of 1.6 and sides of 2.2; a width of 3 gives 1 and
    // 1.
    const float doorway = std::min(1.6f, width / 3);
    const float side = (width - doorway) / 2;
    return {
        {true, floor.maxZ, floor.minX, floor.maxX, wallHeight},
        {false, floor.minX, floor.minZ, floor.maxZ, wallHeight},
        {false, floor.maxX, floor.minZ, floor.maxZ, skirtHeight},
        {true, floor.minZ, floor.minX, floor.minX + side, skirtHeight},
        {true, floor.minZ, floor.maxX - side, floor.maxX, skirtHeight},
    };
}

// Whether `other`, of room `otherRoom`, builds the stretch it shares with `wall` of `room`.
bool builtBy(const RoomWall& other, std::size_t otherRoom, const RoomWall& wall, std::size_t room) {
    if (other.alongX != wall.alongX || std::abs(other.at - wall.at) > kSameLine) return false;
    // Height decides first and the lower room index breaks a tie, so of two walls in different
    // rooms just one is the builder. Without the tie-break, equal walls would both be kept.
    return other.height > wall.height || (other.height == wall.height && otherRoom < room);
}

// What is left of `wall` once the stretches in `taken` (from, to) are cut out of it.
void cutOut(const RoomWall& wall, std::vector<std::pair<float, float>> taken,
            std::vector<RoomWall>& out) {
    // The sweep below needs the stretches ordered by start. `from` is the end of what is already
    // covered: a wall from 0 to 10 with (2, 4) and (3, 6) taken leaves 0 to 2 and 6 to 10.
    std::sort(taken.begin(), taken.end());
    float from = wall.from;
    for (const auto& [start, end] : taken) {
        if (start - from > kSameLine) {
            RoomWall piece = wall;
            piece.from = from;
            piece.to = std::min(start, wall.to);
            if (piece.to - piece.from > kSameLine) out.push_back(piece);
        }
        // The maximum keeps a stretch that lies inside an earlier one from moving the sweep back
        // and uncovering a part already cut.
        from = std::max(from, end);
        if (from >= wall.to) return;
    }
    if (wall.to - from > kSameLine) {
        RoomWall piece = wall;
        piece.from = from;
        out.push_back(piece);
    }
}

}  // namespace

std::vector<std::vector<RoomWall>> roomWalls(const std::vector<RoomFloor>& rooms, float wallHeight,
                                             float skirtHeight) {
    std::vector<std::vector<RoomWall>> planned;
    // All plans must exist before cutting starts, because a wall is compared with the uncut walls
    // of later rooms as well as earlier ones.
    for (const RoomFloor& floor : rooms)
        planned.push_back(plainWalls(floor, wallHeight, skirtHeight));
    std::vector<std::vector<RoomWall>> built(rooms.size());
    for (std::size_t room = 0; room < planned.size(); ++room)
        for (const RoomWall& wall : planned[room]) {
            std::vector<std::pair<float, float>> taken;
            for (std::size_t otherRoom = 0; otherRoom < planned.size(); ++otherRoom) {
                if (otherRoom == room) continue;
                for (const RoomWall& other : planned[otherRoom])
                    if (builtBy(other, otherRoom, wall, room) && other.to > wall.from &&
                        other.from < wall.to)
                        taken.emplace_back(other.from, other.to);
            }
            cutOut(wall, std::move(taken), built[room]);
        }
    return built;
}

}  // namespace house
