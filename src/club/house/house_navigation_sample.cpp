/*
 * Wraps the engine's navigation mesh query so that a miss within maxDistance and areaMask gives
 * nullopt and a hit only its position.
 */
#include "club/house/house_navigation_sample.h"

#include "engine/navigation/nav_mesh.h"

namespace house {

std::optional<engine::Vec3> HouseNavigationSample::SamplePosition(engine::Vec3 center,
                                                                  float maxDistance, int areaMask) {
    engine::NavMeshHit hit;
    if (!engine::NavMesh::SamplePosition(center, hit, maxDistance, areaMask)) return std::nullopt;
    return hit.position;
}

}  // namespace house
