/*
 * Tests whether a point lies in an area's sphere, edge included, using squared lengths.
 */
#include "club/house/game_mode_spawner_manager.h"

namespace house {

bool ForbidenWalkArea::PointIsIn(engine::Vec3 point) const {
    engine::Vec3 offset = point - center;
    return engine::Vec3::dot(offset, offset) <= radius * radius;
}

}  // namespace house
