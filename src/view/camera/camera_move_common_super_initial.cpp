/*
 * Drives an orbit camera from lateUpdate, which picks between a timed move, free control and,
 * while locked, easing to a third-person anchor. Free control asks the input source for its
 * values, then Placement turns or pans, zooms, and puts the camera at a radius behind the target
 * object. Moves begin in TransformCameraTo or DefaultLocation, which set the destination that
 * lerpStep works towards. When a move ends, lerpStep puts the target ahead of the camera, so free
 * control starts from the spot reached. Events from the shared manager set and clear the lock.
 */
#include "view/camera/camera_move_common_super_initial.h"

#include <algorithm>

#include "base/events/event_manager.h"
#include "characters/pawn/pawn_rotation_math.h"
#include "core/events/camera_events.h"
#include "core/events/screen_events.h"
#include "core/game_mode/game_mode_base.h"
#include "core/player/player_controller_base.h"
#include "core/scene/world_info_game_mode.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "view/camera/camera_move_touch.h"

namespace view {

using core::GameMode_EventManager;

namespace {

void announceMove() {
    GameMode_EventManager::TriggerEvent(core::UpdatedCameraEvent());
}

core::PlayerControllerBase* player() {
    core::GameMode_Base* mode = core::GameMode_Base::Get();
    return mode ? mode->Player() : nullptr;
}

// The current game mode's player, or none.
core::PlayerControllerBase* currentPlayer() {
    core::GameMode_Base* mode = core::GM::Get();
    return mode ? mode->Player() : nullptr;
}

}  // namespace

// Looks the target up by name before creating it, so enabling again reuses the object, and the
// reset then drops any point panned to earlier.
void CameraMoveCommonSuperInitial::onEnable() {
    engine::GameObject* found = engine::GameObject::find(kTargetName);
    if (!found) found = engine::GameObject::create(kTargetName);
    target = found;
    found->transform().setParent(nullptr);
    found->transform().localPosition = {};
    found->transform().localRotation = engine::Quat();
    found->transform().localScale = {};
    // The scene may give the bounds in either order, but std::clamp needs the lower one first: 80
    // and -10 become -10 to 80. This must come before the first placement, which clamps the pitch.
    if (core::GameMode_Base* mode = core::GameMode_Base::Get(); mode && mode->worldInfoParent) {
        minAngle = std::min(mode->worldInfoParent->minAngle, mode->worldInfoParent->maxAngle);
        maxAngle = std::max(mode->worldInfoParent->minAngle, mode->worldInfoParent->maxAngle);
    }
    const engine::Vec3 angles = transform().rotation().eulerAngles();
    xRotation = angles.y;
    yRotation = angles.x;
    CalculateInitialCameraTransformations();
    if (listening_) return;
    GameMode_EventManager::AddListener<core::LockCameraEvent>(
        this, &CameraMoveCommonSuperInitial::OnLockCamera);
    GameMode_EventManager::AddListener<core::UnlockCameraEvent>(
        this, &CameraMoveCommonSuperInitial::OnUnlockCamera);
    GameMode_EventManager::AddListener<core::ThirdPersonCameraEvent>(
        this, &CameraMoveCommonSuperInitial::OnThirdPerson);
    listening_ = true;
}

void CameraMoveCommonSuperInitial::onDisable() {
    if (!listening_) return;
    GameMode_EventManager::RemoveListener<core::LockCameraEvent>(
        this, &CameraMoveCommonSuperInitial::OnLockCamera);
    GameMode_EventManager::RemoveListener<core::UnlockCameraEvent>(
        this, &CameraMoveCommonSuperInitial::OnUnlockCamera);
    GameMode_EventManager::RemoveListener<core::ThirdPersonCameraEvent>(
        this, &CameraMoveCommonSuperInitial::OnThirdPerson);
    listening_ = false;
}

// Turns both rotation flags on for one placement, so that rotationStep runs and brings the
// starting pitch within the bounds, then leaves them off.
void CameraMoveCommonSuperInitial::CalculateInitialCameraTransformations() {
    isCameraHorizontalRotationEnabled = isCameraVerticalRotationEnabled = true;
    Placement();
    isCameraHorizontalRotationEnabled = isCameraVerticalRotationEnabled = false;
}

// Starts from the transform, not from the stored angles, so a turn made by lookAt or by a finished
// move carries over. Turning comes before placing because the position is computed from
// cameraRotation. With rotation and pan both on, only rotation runs.
void CameraMoveCommonSuperInitial::Placement() {
    cameraPosition = transform().position();
    cameraRotation = transform().rotation();
    const engine::Vec3 angles = cameraRotation.eulerAngles();
    xRotation = angles.y;
    yRotation = angles.x;
    if (isCameraHorizontalRotationEnabled || isCameraVerticalRotationEnabled)
        rotationStep();
    else if (isCameraPanEnabled)
        panStep();
    zoomAndPlaceStep();
    transform().setRotation(cameraRotation);
    transform().setPosition(cameraPosition);
    // The zoom is used up here, so a source that writes nothing next frame does not zoom again.
    if (currentCameraMove) currentCameraMove->controlZoom = 0;
}

void CameraMoveCommonSuperInitial::rotationStep() {
    if (currentCameraMove) {
        // No frame time is applied here, so any scaling by time is up to the source, which can
        // also hold an axis through its lock flags.
        if (!currentCameraMove->lockXRotation && isCameraHorizontalRotationEnabled)
            xRotation += currentCameraMove->controlX * currentCameraMove->xRotationSpeed;
        if (!currentCameraMove->lockYRotation && isCameraVerticalRotationEnabled)
            yRotation -= currentCameraMove->controlY * currentCameraMove->yRotationSpeed;
    }
    // Euler angles read back from 0 to 360: a pitch of -20 comes back as 340.
    if (yRotation > 180) yRotation -= 360;
    yRotation = ClampAngle(yRotation, minAngle, maxAngle);
    cameraRotation = engine::Quat::euler(yRotation, xRotation, 0);
    announceMove();
}

void CameraMoveCommonSuperInitial::panStep() {
    if (!target || !currentCameraMove) return;
    engine::Transform& t = target->transform();
    // The shift is turned by the whole camera rotation, pitch included, and the height is then set
    // to 0. At a pitch of 60 degrees a forward pan of 1 moves the target cos 60 = 0.5 along the
    // floor.
    t.setPosition(t.position() +
                  cameraRotation *
                      engine::Vec3{currentCameraMove->controlXPan * currentCameraMove->xPanSpeed, 0,
                                   currentCameraMove->controlYPan * currentCameraMove->yPanSpeed});
    engine::Vec3 p = t.position();
    p.y = 0;
    t.setPosition(p);
    announceMove();
}

// Places the camera on a sphere round the target, or round the origin without one. With no turn
// and a radius of 5 the offset is (0, 0, -5), so the camera looks along +z at the centre.
void CameraMoveCommonSuperInitial::zoomAndPlaceStep() {
    previousRadius = currentRadius;
    if (isCameraZoomEnabled && currentCameraMove)
        currentRadius -= currentCameraMove->controlZoom * currentCameraMove->zoomSpeed;
    // The clamp also corrects a radius set by a move: with the default bounds, a camera that
    // stopped 20 away is drawn in to 15.
    currentRadius = std::clamp(currentRadius, minDistance, maxDistance);
    inverseRadius = {0, 0, -currentRadius};
    const engine::Vec3 centre = target ? target->transform().position() : engine::Vec3{};
    cameraPosition = centre + cameraRotation * inverseRadius;
    if (currentRadius != previousRadius) announceMove();
}

// The target catches up first, so the steps below use this frame's position. A running move goes
// ahead of the lock, and a locked camera without an anchor stays where it is.
void CameraMoveCommonSuperInitial::lateUpdate() {
    if (shouldFollowup && followupTarget && target)
        target->transform().setPosition(followupTarget->transform().position());
    if (isLerpingCamera) {
        lerpStep();
    } else if (!CameraLocked) {
        GetInputValues();
        Placement();
    } else if (ReachTarget) {
        reachStep();
    }
    // Runs after the camera has moved, so it aims from the new position. CUSTOM is left out
    // because its set-up gives the rotation itself.
    if (!cameraLookAt || !(shouldFollowup || isLerpingCamera)) return;
    if (!followupTarget) followupTarget = target;
    if (targetType != core::CameraTargetType::CUSTOM && followupTarget)
        lookAt(followupTarget->transform().position() + lookAtverticalOffset);
}

// Closes a share of the remaining gap equal to the frame time: a 0.02 s frame covers 2% of it, so
// the camera slows near the anchor. The cap at 1 keeps a frame longer than a second from
// overshooting.
void CameraMoveCommonSuperInitial::reachStep() {
    const float fraction = std::min(engine::Time::deltaTime(), 1.0f);
    const engine::Vec3 at = transform().position();
    transform().setPosition(at + (ReachTarget->transform().position() - at) * fraction);
    core::GameMode_Base* mode = core::GameMode_Base::Get();
    core::PlayerControllerBase* player = mode ? mode->Player() : nullptr;
    if (player) lookAt(player->transform().position() + lookAtverticalOffset);
}

void CameraMoveCommonSuperInitial::lookAt(const engine::Vec3& point) {
    transform().setRotation(core::lookRotation(point - transform().position()));
}

// Lerps from where the camera is now, not from where the move began, so the fractions compound:
// half-way through the time, one frame covers half of what is left.
void CameraMoveCommonSuperInitial::lerpStep() {
    const bool custom = targetType == core::CameraTargetType::CUSTOM;
    // A lerpingTime of 0 or less counts as finished, which also avoids a division by zero.
    const float done = lerpingTime > 0 ? elapsedTime / lerpingTime : 1;
    transform().setPosition(engine::Vec3::lerp(transform().position(), lerpTargetDefaultPosition,
                                               std::min(done, 1.0f)));
    if (custom && target) transform().setRotation(target->transform().rotation());
    if (target)
        currentRadius =
            engine::Vec3::distance(transform().position(), target->transform().position());
    if (done >= 1) {
        isLerpingCamera = false;
        transform().setPosition(lerpTargetDefaultPosition);
        if (custom && target) transform().setRotation(target->transform().rotation());
        cameraRotation = transform().rotation();
        // The opposite sign to zoomAndPlaceStep: the target goes ahead by the radius and the next
        // placement steps back by it, so the camera does not jump while radius and pitch are
        // within their bounds.
        inverseRadius = {0, 0, currentRadius};
        // The target lies the radius ahead of the camera, where free control orbits it.
        if (target)
            target->transform().setPosition(transform().position() +
                                            cameraRotation * inverseRadius);
    }
    elapsedTime += engine::Time::deltaTime();
}

// With a lerp this only fills in the state for lerpStep. Without one it cancels a running move and
// places the camera at once.
void CameraMoveCommonSuperInitial::TransformCameraTo(const core::CameraSetup& setup,
                                                     bool withLerp) {
    elapsedTime = 0;
    isLerpingCamera = withLerp;
    const core::TransformCopy place =
        setup.targetTransform ? *setup.targetTransform : core::TransformCopy();
    lerpTargetDefaultPosition = place.position;
    shouldFollowup = setup.followTarget;
    cameraLookAt = setup.lookAtTarget;
    targetType = setup.targetType;
    lookAtverticalOffset = engine::Vec3::up() * setup.verticalOffset;
    switch (setup.targetType) {
        case core::CameraTargetType::PLAYER:
        // The club's manager carries no prop of the story's kind: the camera follows him.
        case core::CameraTargetType::INTERACTING_PROP:
            if (core::PlayerControllerBase* who = player()) {
                followupTarget = &who->gameObject();
                if (target) target->transform().setPosition(who->transform().position());
            }
            break;
        case core::CameraTargetType::CUSTOM:
            shouldFollowup = false;
            // The target's rotation stores the wanted view, which lerpStep copies to the camera.
            if (target) target->transform().setRotation(place.rotation);
            break;
        default:
            engine::Log::error(std::string("Unknown targettype: ") + enumName(setup.targetType));
            break;
    }
    if (withLerp) return;
    transform().setPosition(lerpTargetDefaultPosition);
    if (cameraLookAt) {
        engine::GameObject* looked = followupTarget ? followupTarget.get() : target.get();
        if (looked) lookAt(looked->transform().position() + lookAtverticalOffset);
    } else {
        transform().setRotation(place.rotation);
    }
}

void CameraMoveCommonSuperInitial::DefaultLocation(bool isInstant) {
    cameraLookAt = true;
    targetType = core::CameraTargetType::PLAYER;
    core::PlayerControllerBase* who = player();
    const engine::Vec3 playerAt = who ? who->transform().position() : engine::Vec3::zero();
    const engine::Quat playerTurn = who ? who->transform().rotation() : engine::Quat::identity();
    engine::Vec3 destination;
    engine::Quat turn = engine::Quat::identity();
    if (useStartingValues) {
        // For an unturned player at the origin, height 3, radius 3 and no extra yaw give (0, 3,
        // -3), about 4.24 from the player.
        turn = engine::Quat::angleAxis(StartingRotation, engine::Vec3::up()) * playerTurn;
        destination = playerAt + engine::Vec3{0, StartingHeight, 0} -
                      (turn * engine::Vec3::forward()) * StartingRadius;
    } else {
        transform().setPosition({1, 1, 1});
    }
    if (isInstant) {
        isLerpingCamera = false;
        transform().setPosition(destination);
        if (useStartingValues) transform().setRotation(turn);
        cameraRotation = transform().rotation();
    } else {
        elapsedTime = 0;
        isLerpingCamera = true;
        lerpTargetDefaultPosition = destination;
        currentRadius = engine::Vec3::distance(destination, playerAt);
    }
    if (target) {
        target->transform().setPosition(playerAt);
        target->transform().setRotation(playerTurn);
        if (isInstant)
            currentRadius =
                engine::Vec3::distance(transform().position(), target->transform().position());
        // Comes last, so with a target it replaces the starting rotation set above, which still
        // decides the side the camera stands on.
        lookAt(target->transform().position());
    }
}

void CameraMoveCommonSuperInitial::GetInputValues() {
    if (currentCameraMove) currentCameraMove->GetInputValues();
}

// Nothing records that the offset is on, so each call raises the target again. Pair it with one
// DisableVerticalOffset and leave VerticalOffset unchanged in between.
void CameraMoveCommonSuperInitial::ApplyVerticalOffset() {
    if (target) target->transform().setPosition(target->transform().position() + VerticalOffset);
}

void CameraMoveCommonSuperInitial::DisableVerticalOffset() {
    if (target) target->transform().setPosition(target->transform().position() - VerticalOffset);
}

// Takes off one turn at most before clamping: 370 becomes 10 and -400 becomes -40. min must not
// exceed max.
float CameraMoveCommonSuperInitial::ClampAngle(float angle, float min, float max) {
    if (angle < -360) angle += 360;
    if (angle > 360) angle -= 360;
    return std::clamp(angle, min, max);
}

void CameraMoveCommonSuperInitial::OnLockCamera(core::LockCameraEvent&) {
    CameraLocked = true;
}

void CameraMoveCommonSuperInitial::OnUnlockCamera(core::UnlockCameraEvent&) {
    CameraLocked = false;
}

// Activating locks the camera even if no anchor is found, and it then stands still. The old anchor
// is dropped first, so it cannot outlive the request that set it.
void CameraMoveCommonSuperInitial::OnThirdPerson(core::ThirdPersonCameraEvent& e) {
    CameraLocked = e.activate;
    ReachTarget.reset();
    if (!e.activate) return;
    // Only the story player carries a third-person anchor.
    core::PlayerControllerBase* player = currentPlayer();
    core::CameraAnchor* anchor = player ? player->ThirdPersonCameraAnchor() : nullptr;
    if (!anchor) return;
    ReachTarget = anchor;
    lookAtverticalOffset = engine::Vec3::up() * ReachTarget->verticalOffset;
}

}  // namespace view
