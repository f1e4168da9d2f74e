/*
 * Shows and hides the bubble's object, announces both on the event bus and turns the bubble to the
 * camera each frame. The active flag links the methods: Show and Hide set it, awake and update
 * obey it.
 */
#include "club/house/npc_bubble_holder.h"

#include "base/events/event_manager.h"
#include "characters/pawn/pawn_rotation_math.h"
#include "club/house/social_npc_events.h"
#include "core/camera/game_mode_camera_manager.h"
#include "core/game_mode/game_mode_base.h"
#include "engine/core/log.h"

namespace house {

void NPCBubbleHolder::awake() {
    moveTransform = &transform();
    if (!active) Hide();
}

void NPCBubbleHolder::update() {
    if (!active) return;
    // The raw transform pointer is valid only while the camera object lives, so once that
    // reference is empty both are looked up again.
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
    // The bubble faces against the view: a camera looking along (0, 0, 1) gives it the direction
    // (0, 0, -1).
    if (moveTransform)
        moveTransform->setRotation(core::lookRotation(-actualCameraTransfrom->forward()));
}

void NPCBubbleHolder::Show() {
    // Set before the object is activated, so that an awake() run by the activation does not hide
    // it again.
    active = true;
    core::GameMode_EventManager::TriggerEvent(OnDialogueBubbleShown(&gameObject()));
    engine::Log::info("SHOW BUBBLE ");
    if (!gameObject().activeSelf()) gameObject().setActive(true);
}

void NPCBubbleHolder::Show(const std::string& picture) {
    picture_ = picture;
    Show();
}

void NPCBubbleHolder::Hide() {
    active = false;
    // Hiding an inactive object announces nothing, whereas Show announces on every call.
    if (!gameObject().activeSelf()) return;
    engine::Log::info("HIDE BUBBLE ");
    core::GameMode_EventManager::TriggerEvent(OnDialogueBubbleHide());
    gameObject().setActive(false);
}

}  // namespace house
