#pragma once

#include <glm/glm.hpp>

#include "engine/core/math.h"

namespace engine {

// The engine's vectors and GLM's, for code that does its maths in GLM.
inline glm::vec3 toGlm(const Vec3& v) {
    return {v.x, v.y, v.z};
}

inline Vec3 fromGlm(const glm::vec3& v) {
    return {v.x, v.y, v.z};
}

}  // namespace engine
