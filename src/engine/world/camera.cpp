#include "engine/world/camera.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

#include "engine/core/glm_convert.h"
#include "engine/core/runtime.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

}  // namespace

int Camera::pixelWidth() const {
    return width_ > 0 ? width_ : std::max(1, ui::Screen::width());
}

int Camera::pixelHeight() const {
    return height_ > 0 ? height_ : std::max(1, ui::Screen::height());
}

void Camera::setPixelSize(int width, int height) {
    width_ = std::max(0, width);
    height_ = std::max(0, height);
}

Ray Camera::ScreenPointToRay(ui::Vec2 pixel) const {
    const float w = static_cast<float>(pixelWidth());
    const float h = static_cast<float>(pixelHeight());
    const float aspect = w / h;
    // Normalised device coordinates, y up.
    const float nx = 2 * pixel.x / w - 1;
    const float ny = 1 - 2 * pixel.y / h;
    const Transform& t = transform();
    const Quat r = t.rotation();
    const glm::quat rotation(r.w, r.x, r.y, r.z);
    const glm::vec3 position = toGlm(t.position());
    Ray ray;
    if (orthographic) {
        glm::vec3 local(nx * orthographicSize * aspect, ny * orthographicSize, nearClipPlane);
        ray.origin = fromGlm(position + rotation * local);
        ray.direction = fromGlm(glm::normalize(rotation * glm::vec3(0, 0, 1)));
    } else {
        float tanHalf = std::tan(glm::radians(std::clamp(fieldOfView, 0.01f, 179.0f)) / 2);
        glm::vec3 local(nx * tanHalf * aspect, ny * tanHalf, 1);
        glm::vec3 direction = glm::normalize(rotation * local);
        ray.origin = fromGlm(position + rotation * (local * nearClipPlane));
        ray.direction = fromGlm(direction);
    }
    return ray;
}

Camera* Camera::main() {
    for (Camera* camera : Runtime::get().findObjectsOfType<Camera>())
        if (camera->gameObject().compareTag("MainCamera")) return camera;
    return nullptr;
}

}  // namespace engine
