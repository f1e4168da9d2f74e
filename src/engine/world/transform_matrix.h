#pragma once

#include <glm/glm.hpp>

#include "engine/core/object.h"

namespace engine {

// The object's local space to world space, through every parent.
glm::mat4 localToWorldMatrix(const Transform& transform);

}  // namespace engine
