/*
 * Shows and hides a dialogue bubble and, while it is shown, turns it on each update to face
 * against the camera's view direction. Show and Hide set the active flag, which update checks
 * first, and announce the change through the event manager. The camera is looked up when needed
 * and then kept.
 */
#include "house/npc_bubble_holder.h"

#include "base/events/event_manager.h"
#include "core/camera/game_mode_camera_manager.h"
#include "core/game_mode/game_mode_base.h"
#include "engine/core/log.h"
#include "house/social_npc_events.h"

namespace house {

namespace {

// The rotation whose forward axis is `forward`, keeping the world up as up.
engine::Quat lookRotation(engine::Vec3 forward) {
    engine::Vec3 z = forward.normalized();
    if (z == engine::Vec3{}) return engine::Quat::identity();
    engine::Vec3 x = engine::Vec3::cross(engine::Vec3::up(), z).normalized();
    // A forward axis parallel to up makes the cross product zero, so a fixed right axis takes its
    // place.
    if (x == engine::Vec3{}) x = engine::Vec3::right();
    engine::Vec3 y = engine::Vec3::cross(z, x);
    // Quaternion from the basis matrix [x y z].
    float trace = x.x + y.y + z.z;
    engine::Quat q;
    // Each branch divides by a term that is large enough for its case. Forward (0, 0, 1) gives
    // trace 3, s 4 and the identity; forward (0, 0, -1) gives trace -1, takes the y branch with s
    // 4 and yields (0, 1, 0, 0), a half turn about up.
    if (trace > 0) {
        float s = std::sqrt(trace + 1.0f) * 2;
        q = {(y.z - z.y) / s, (z.x - x.z) / s, (x.y - y.x) / s, 0.25f * s};
    } else if (x.x > y.y && x.x > z.z) {
        float s = std::sqrt(1.0f + x.x - y.y - z.z) * 2;
        q = {0.25f * s, (y.x + x.y) / s, (z.x + x.z) / s, (y.z - z.y) / s};
    } else if (y.y > z.z) {
        float s = std::sqrt(1.0f + y.y - x.x - z.z) * 2;
        q = {(y.x + x.y) / s, 0.25f * s, (z.y + y.z) / s, (z.x - x.z) / s};
    } else {
        float s = std::sqrt(1.0f + z.z - x.x - y.y) * 2;
        q = {(z.x + x.z) / s, (z.y + y.z) / s, 0.25f * s, (x.y - y.x) / s};
    }
    return q;
}

}  // namespace

void NPCBubbleHolder::awake() {
    moveTransform = &transform();
    if (!active) Hide();
}

void NPCBubbleHolder::update() {
    if (!active) return;
    // While a camera is held, a change of the active camera is not followed. The transform is
    // cleared first, so a failed search leaves the bubble unturned and is repeated at the next
    // update.
    if (!cameraObject_) {
        actualCameraTransfrom = nullptr;
        core::GameMode_Base* mode = core::GameMode_Base::Get();
        core::GameMode_CameraManager* cameras = mode ? mode->CameraManager() : nullptr;
        if (core::CameraHolder* camera = cameras ? cameras->ActiveCamera() : nullptr) {
            cameraObject_ = &camera->gameObject();
            actualCameraTransfrom = &camera->transform();
        }
    }
    if (!cameraObject_ || !actualCameraTransfrom) return;
    if (moveTransform) moveTransform->setRotation(lookRotation(-actualCameraTransfrom->forward()));
}

void NPCBubbleHolder::Show() {
    // Set before the object is activated, so that an awake run by the activation does not hide the
    // bubble again. The event goes out even when the bubble is already shown.
    active = true;
    core::GameMode_EventManager::TriggerEvent(OnDialogueBubbleShown(&gameObject()));
    engine::Log::info("SHOW BUBBLE ");
    if (!gameObject().activeSelf()) gameObject().setActive(true);
}

void NPCBubbleHolder::Show(const std::string& picture) {
    // Stored before Show triggers its event; a plain Show leaves the earlier picture in place.
    picture_ = picture;
    Show();
}

void NPCBubbleHolder::Hide() {
    active = false;
    // An object that is already inactive sends no event, so repeated calls announce the hiding
    // once.
    if (!gameObject().activeSelf()) return;
    engine::Log::info("HIDE BUBBLE ");
    core::GameMode_EventManager::TriggerEvent(OnDialogueBubbleHide());
    gameObject().setActive(false);
}

}  // namespace house
