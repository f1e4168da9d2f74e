/*
 * Builds a transform's world matrix by recursing up the parent chain; each ancestor multiplies
 * from the left, so a point is scaled, rotated and moved locally before its parents act on it.
 */
#include "engine/world/transform_matrix.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

glm::mat4 localToWorldMatrix(const Transform& transform) {
    const Quat& r = transform.localRotation;
    const Vec3& p = transform.localPosition;
    const Vec3& s = transform.localScale;
    glm::mat4 local = glm::translate(glm::mat4(1), glm::vec3(p.x, p.y, p.z)) *
                      glm::mat4_cast(glm::quat(r.w, r.x, r.y, r.z)) *
                      glm::scale(glm::mat4(1), glm::vec3(s.x, s.y, s.z));
    return transform.parent() ? localToWorldMatrix(*transform.parent()) * local : local;
}

}  // namespace engine
