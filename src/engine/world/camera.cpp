/*
 * Keeps the list of enabled cameras and does the view mathematics: matrices, viewport points,
 * visibility tests and screen rays. View space is left-handed with +z ahead, and clip depth runs
 * from -w to w, which sees() relies on. The matrices, and through them the visibility test, depend
 * on pixelWidth() and pixelHeight() for the aspect, so a change of target or screen size changes
 * what is seen.
 */
#include "engine/world/camera.h"

#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "engine/core/glm_convert.h"
#include "engine/core/runtime.h"
#include "engine/render/gpu_service.h"
#include "engine/ui/canvas.h"
#include "engine/world/transform_matrix.h"

namespace engine {
namespace {

// Cameras in the order they were enabled; dead and disabled ones are skipped.
std::vector<Ref<Camera>>& enabledCameras() {
    static std::vector<Ref<Camera>> cameras;
    return cameras;
}

}  // namespace

void Camera::onEnable() {
    // Erasing first keeps a camera from being listed twice when it is enabled again; it moves to
    // the end.
    auto& cameras = enabledCameras();
    std::erase_if(cameras, [this](const Ref<Camera>& c) { return !c || c.get() == this; });
    cameras.emplace_back(this);
}

void Camera::onDisable() {
    std::erase_if(enabledCameras(), [this](const Ref<Camera>& c) { return !c || c.get() == this; });
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    for (const Ref<Camera>& ref : enabledCameras())
        if (Camera* camera = ref.get(); camera && camera->isActiveAndEnabled())
            out.push_back(camera);
    // Stable, so cameras of equal depth stay in the order they were enabled.
    std::stable_sort(out.begin(), out.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return out;
}

bool Camera::anySees(const Bounds& bounds, int layer) {
    // Asking changes no camera, so the list stays as it is while it is walked.
    for (const Ref<Camera>& ref : enabledCameras())
        if (Camera* camera = ref.get(); camera && camera->sees(bounds, layer)) return true;
    return false;
}

// Inverts the camera's placement: from z = -10 without rotation, the world origin lands at z = 10.
glm::mat4 Camera::worldToCameraMatrix() const {
    // The camera's own scale does not stretch its view.
    const Quat r = transform().rotation();
    const Vec3 p = transform().position();
    glm::mat4 world =
        glm::translate(glm::mat4(1), toGlm(p)) * glm::mat4_cast(glm::quat(r.w, r.x, r.y, r.z));
    return glm::inverse(world);
}

glm::mat4 Camera::projectionMatrix() const {
    const float aspect = static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight());
    // Near has to stay above zero and far beyond near, or the projection would divide by zero.
    // Near 1 with far 0.5 gives far 1.001.
    const float nearPlane = std::max(nearClipPlane, 1e-4f);
    const float farPlane = std::max(farClipPlane, nearPlane * 1.001f);
    if (orthographic) {
        const float h = orthographicSize;
        return glm::orthoLH_NO(-h * aspect, h * aspect, -h, h, nearPlane, farPlane);
    }
    return glm::perspectiveLH_NO(glm::radians(std::clamp(fieldOfView, 0.01f, 179.0f)), aspect,
                                 nearPlane, farPlane);
}

// Inside the view x and y run from 0 to 1, y up, and z is the distance ahead. Behind a perspective
// camera w is negative, which mirrors x and y, so callers need the sign of z. A w near 0 gives the
// centre instead of a division.
Vec3 Camera::WorldToViewportPoint(const Vec3& point) const {
    const glm::vec4 view = worldToCameraMatrix() * glm::vec4(toGlm(point), 1);
    const glm::vec4 clip = projectionMatrix() * view;
    if (std::abs(clip.w) < 1e-6f) return {0.5f, 0.5f, view.z};
    return {(clip.x / clip.w + 1) * 0.5f, (clip.y / clip.w + 1) * 0.5f, view.z};
}

namespace {

// What a camera's view and projection are made from, bit for bit.
using ClipInputs = std::array<float, 14>;

// The pointer is only compared, never followed, so an entry can outlive its camera.
struct KeptClip {
    const Camera* camera = nullptr;
    ClipInputs inputs{};
    glm::mat4 clip{1};
};

// Every renderer asks each camera whether it sees it, every frame: the matrices are made again
// only when what they are made from changed.
const glm::mat4& clipOf(const Camera& camera) {
    static std::array<KeptClip, 8> kept;
    static std::size_t next = 0;
    const Vec3 p = camera.transform().position();
    const Quat r = camera.transform().rotation();
    // Whatever else comes to affect either matrix has to be added here, or an outdated one is
    // returned.
    const ClipInputs inputs = {p.x,
                               p.y,
                               p.z,
                               r.x,
                               r.y,
                               r.z,
                               r.w,
                               static_cast<float>(camera.pixelWidth()),
                               static_cast<float>(camera.pixelHeight()),
                               camera.fieldOfView,
                               camera.orthographic ? 1.f : 0.f,
                               camera.orthographicSize,
                               camera.nearClipPlane,
                               camera.farClipPlane};
    for (KeptClip& k : kept)
        if (k.camera == &camera && std::memcmp(k.inputs.data(), inputs.data(), sizeof inputs) == 0)
            return k.clip;
    // A moving camera refills its own slot and so doesn't push out the others; beyond eight
    // cameras, slots are taken over in turn. The returned reference holds its value until the slot
    // is refilled.
    KeptClip* slot = nullptr;
    for (KeptClip& k : kept)
        if (k.camera == &camera) slot = &k;
    if (!slot) {
        slot = &kept[next];
        next = (next + 1) % kept.size();
    }
    slot->camera = &camera;
    slot->inputs = inputs;
    slot->clip = camera.projectionMatrix() * camera.worldToCameraMatrix();
    return slot->clip;
}

}  // namespace

bool Camera::sees(const Bounds& bounds, int layer) const {
    if (!isActiveAndEnabled()) return false;
    // The range is tested before the shift, which is undefined from 32 up. Layer 3 needs the mask
    // bit of value 8.
    if (layer < 0 || layer > 31 || !((static_cast<unsigned>(cullingMask) >> layer) & 1u))
        return false;
    const glm::mat4& clip = clipOf(*this);
    const Vec3 low = bounds.min(), high = bounds.max();
    // Outside when every corner lies beyond the same side of the view.
    int outside[6] = {0, 0, 0, 0, 0, 0};
    // The bits of corner pick low or high on each axis: 5 is high x, low y, high z. Comparing with
    // w instead of dividing by it also works for corners behind the camera. A box outside the view
    // but not wholly beyond one side still counts as seen.
    for (int corner = 0; corner < 8; ++corner) {
        glm::vec4 p = clip * glm::vec4(corner & 1 ? high.x : low.x, corner & 2 ? high.y : low.y,
                                       corner & 4 ? high.z : low.z, 1);
        outside[0] += p.x < -p.w;
        outside[1] += p.x > p.w;
        outside[2] += p.y < -p.w;
        outside[3] += p.y > p.w;
        outside[4] += p.z < -p.w;
        outside[5] += p.z > p.w;
    }
    for (int side : outside)
        if (side == 8) return false;
    return true;
}

bool Camera::Render() {
    GpuService* gpu = GpuService::current();
    return gpu && gpu->renderCamera(*this);
}

// A target texture decides first, then a size from setPixelSize(), then the screen.
int Camera::pixelWidth() const {
    if (targetTexture) return targetTexture->width();
    return width_ > 0 ? width_ : std::max(1, ui::Screen::width());
}

int Camera::pixelHeight() const {
    if (targetTexture) return targetTexture->height();
    return height_ > 0 ? height_ : std::max(1, ui::Screen::height());
}

// A size of 0 or less hands that side back to the screen.
void Camera::setPixelSize(int width, int height) {
    width_ = std::max(0, width);
    height_ = std::max(0, height);
}

// Pixels count from the top left: in an 800 by 600 view, (600, 150) gives nx = 0.5 and ny = 0.5.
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
        // The same clamp as in projectionMatrix() keeps rays in line with the picture. local has z
        // = 1, so scaling it by the near distance, before normalising, puts the origin on the near
        // plane.
        float tanHalf = std::tan(glm::radians(std::clamp(fieldOfView, 0.01f, 179.0f)) / 2);
        glm::vec3 local(nx * tanHalf * aspect, ny * tanHalf, 1);
        glm::vec3 direction = glm::normalize(rotation * local);
        ray.origin = fromGlm(position + rotation * (local * nearClipPlane));
        ray.direction = fromGlm(direction);
    }
    return ray;
}

// Searches anew at each call; the first camera found with the tag wins, and null means none has
// it.
Camera* Camera::main() {
    for (Camera* camera : Runtime::get().findObjectsOfType<Camera>())
        if (camera->gameObject().compareTag("MainCamera")) return camera;
    return nullptr;
}

}  // namespace engine
