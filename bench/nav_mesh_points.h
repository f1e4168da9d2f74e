#pragma once

// Random walk targets for the navigation benchmarks.

#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/navigation/nav_mesh.h"

namespace bench {

// A point on the mesh somewhere within the square of `half` about `center`; the square must
// hold some mesh.
inline engine::Vec3 randomMeshPoint(engine::Vec3 center, float half) {
    for (;;) {
        engine::Vec3 guess{center.x + engine::Random::Range(-half, half), 0,
                           center.z + engine::Random::Range(-half, half)};
        engine::NavMeshHit hit;
        if (engine::NavMesh::SamplePosition(guess, hit, 1, engine::NavMesh::AllAreas))
            return hit.position;
    }
}

}  // namespace bench
