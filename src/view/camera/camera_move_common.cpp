/*
 * Moves the world camera once a frame, in lateUpdate, by the first of three means that applies: a
 * held camera setup, a third-person anchor, or the player's input. Setups come in through
 * TransformCameraTo, run in setupStep and end in release. The input steps work around a pivot,
 * floorPoint, and a wanted position, RealCameraDestiny_Position, which boundAndEaseStep then
 * approaches. The setup and third-person steps write that position as they move the camera, so
 * that input takes over from where it stands. Lock, unlock and third-person events change which
 * means applies.
 */
#include "view/camera/camera_move_common.h"

#include <algorithm>
#include <cmath>

#include "base/events/event_manager.h"
#include "base/house/game_prop_base.h"
#include "characters/pawn/pawn_rotation_math.h"
#include "core/events/camera_events.h"
#include "core/events/screen_events.h"
#include "core/game_mode/game_mode_base.h"
#include "core/player/player_controller_base.h"
#include "core/scene/world_info_game_mode.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/post_process_profile.h"
#include "engine/world/camera.h"
#include "input/input_events.h"
#include "view/camera/camera_move_touch.h"

namespace core {

namespace {

constexpr float kDegreesToRadians = 3.1415927f / 180.0f;

// Looks the object up by name first, so a marker already in the scene is reused and a second
// camera gets the same one.
engine::Transform* findOrCreate(const char* name) {
    if (engine::GameObject* found = engine::GameObject::find(name)) return &found->transform();
    return &engine::GameObject::create(name)->transform();
}

engine::Vec3 rotateAround(engine::Vec3 position, engine::Vec3 pivot, engine::Quat turn) {
    return pivot + turn * (position - pivot);
}

// The current game mode's player, or none.
core::PlayerControllerBase* currentPlayer() {
    core::GameMode_Base* mode = core::GM::Get();
    return mode ? mode->Player() : nullptr;
}

}  // namespace

void CameraMoveCommon::onEnable() {
    myTrans = &transform();
    RealCameraDestiny_Position = transform().position();
    chooseInputSource();
    cameraObject =
        engine::Ref<engine::Camera>(gameObject().getComponentInChildren<engine::Camera>());
    findPostProcessing();
    findSceneMarkers();
    takeSceneBounds();
    // A second call with no onDisable between would otherwise subscribe the handlers twice.
    if (listening_) return;
    GameMode_EventManager::AddListener<LockCameraEvent>(this, &CameraMoveCommon::OnLockCamera);
    GameMode_EventManager::AddListener<UnlockCameraEvent>(this, &CameraMoveCommon::OnUnlockCamera);
    GameMode_EventManager::AddListener<ThirdPersonCameraEvent>(this,
                                                               &CameraMoveCommon::OnThirdPerson);
    GameMode_EventManager::AddListener<input::InputDeviceChangedEvent>(
        this, &CameraMoveCommon::OnInputDeviceChanged);
    listening_ = true;
}

void CameraMoveCommon::onDisable() {
    if (!listening_) return;
    GameMode_EventManager::RemoveListener<LockCameraEvent>(this, &CameraMoveCommon::OnLockCamera);
    GameMode_EventManager::RemoveListener<UnlockCameraEvent>(this,
                                                             &CameraMoveCommon::OnUnlockCamera);
    GameMode_EventManager::RemoveListener<ThirdPersonCameraEvent>(this,
                                                                  &CameraMoveCommon::OnThirdPerson);
    GameMode_EventManager::RemoveListener<input::InputDeviceChangedEvent>(
        this, &CameraMoveCommon::OnInputDeviceChanged);
    listening_ = false;
}

void CameraMoveCommon::chooseInputSource() {
    // The touch source starts: the desktop's mouse arrives as touches. The keys and the pad take
    // over when the player works them (followDeviceInUse).
    for (view::CameraMoveBase* source : gameObject().getComponents<view::CameraMoveBase>())
        if (!source->CameraMoveCommon()) source->setCameraMoveCommon(this);
    if (!currentCameraMove) currentCameraMove = getComponent<view::CameraMoveTouch_CEO>();
}

void CameraMoveCommon::followDeviceInUse() {
    using Device = view::CameraMoveBase::Device;
    const Device device = view::CameraMoveBase::DeviceInUse();
    // Left alone, the camera keeps the last source used: it reports its keys or stick let go.
    if (device == Device::None || (currentCameraMove && currentCameraMove->device() == device))
        return;
    for (view::CameraMoveBase* source : gameObject().getComponents<view::CameraMoveBase>()) {
        if (source->device() != device || !source->enabled()) continue;
        currentCameraMove = source;
        // The switches of the source left behind do not carry over.
        isCameraHorizontalRotationEnabled = isCameraVerticalRotationEnabled = false;
        isCameraPanEnabled = isCameraZoomEnabled = false;
        source->Resume();
        return;
    }
}

// Runs again before the markers are used, since they can be destroyed while this camera still
// holds the pointers.
void CameraMoveCommon::findSceneMarkers() {
    if (!floorPoint || !floorPoint->gameObject().alive())
        floorPoint = findOrCreate(kFloorPointName);
    if (!defaultTargetAux || !defaultTargetAux->gameObject().alive())
        defaultTargetAux = findOrCreate(kDestinationName);
}

void CameraMoveCommon::takeSceneBounds() {
    GameMode_Base* mode = GameMode_Base::Get();
    World_Info_GameMode* info = mode ? mode->worldInfoParent : nullptr;
    if (!info) return;
    // Each pair is sorted, so a scene that gives 12 as minX and -8 as maxX still yields the range
    // -8 to 12; the limit checks need the lower value first.
    minX = std::min(info->minX, info->maxX);
    maxX = std::max(info->minX, info->maxX);
    minZ = std::min(info->minZ, info->maxZ);
    maxZ = std::max(info->minZ, info->maxZ);
    minRadius = std::min(info->minRadius, info->maxRadius);
    maxRadius = std::max(info->minRadius, info->maxRadius);
    minAngle = std::min(info->minAngle, info->maxAngle);
    maxAngle = std::max(info->minAngle, info->maxAngle);
}

void CameraMoveCommon::lateUpdate() {
    GameMode_Base* mode = GameMode_Base::Get();
    if (!mode || !mode->GameLoaded()) return;
    findSceneMarkers();
    // A held setup comes first and runs even when the camera is locked. The third-person step also
    // precedes the lock test, because OnThirdPerson sets the lock together with the anchor.
    if (currentCameraSetup) {
        setupStep();
        return;
    }
    if (thirdPersonAnchorTarget) {
        thirdPersonStep();
        return;
    }
    if (CameraLocked) return;
    GetInputValues();
    if (isCameraPanEnabled) {
        panStep();
    } else {
        if (isCameraHorizontalRotationEnabled) horizontalRotationStep();
        if (isCameraVerticalRotationEnabled) verticalRotationStep();
        if (isCameraZoomEnabled) zoomStep();
    }
    boundAndEaseStep();
}

void CameraMoveCommon::GetInputValues() {
    followDeviceInUse();
    if (currentCameraMove) currentCameraMove->GetInputValues();
}

engine::Vec3 CameraMoveCommon::playerPosition() const {
    GameMode_Base* mode = GameMode_Base::Get();
    PlayerControllerBase* player = mode ? mode->Player() : nullptr;
    return player ? player->transform().position() : engine::Vec3::zero();
}

// Solves for where the ray meets the horizontal plane at the player's height: from y 10 with
// direction.y -0.5 and the plane at 0, along is 20. A level ray, or a plane behind the origin,
// returns false and leaves hit and distance untouched.
bool CameraMoveCommon::rayOnPlayerPlane(engine::Vec3 origin, engine::Vec3 direction,
                                        engine::Vec3& hit, float* distance) const {
    float planeY = playerPosition().y;
    if (std::fabs(direction.y) < 1e-6f) return false;
    float along = (planeY - origin.y) / direction.y;
    if (along < 0) return false;
    hit = origin + direction * along;
    if (distance) *distance = along;
    return true;
}

// For CUSTOM and REFOCUS this is where the target's forward ray meets the player's plane, with the
// player's position as the fallback. The vertical offset counts only for setups that look at or
// follow their target.
engine::Vec3 CameraMoveCommon::LookPoint(const CameraSetup& setup) const {
    engine::Vec3 point;
    const TransformCopy* target = setup.targetTransform.get();
    switch (setup.targetType) {
        case CameraTargetType::CUSTOM:
        case CameraTargetType::REFOCUS:
            if (!target || !rayOnPlayerPlane(target->position,
                                             target->rotation * engine::Vec3::forward(), point))
                point = playerPosition();
            break;
        case CameraTargetType::INTERACTING_PROP:
            // The story player's prop in use; the club's player has none: the player then.
            point = playerPosition();
            if (core::PlayerControllerBase* player = currentPlayer())
                if (house::GamePropBase* prop = player->GetInteractingProp())
                    point = prop->transform().position();
            break;
        case CameraTargetType::PLAYER:
        default:
            point = playerPosition();
            break;
    }
    if (setup.lookAtTarget || setup.followTarget) point.y += setup.verticalOffset;
    return point;
}

// Holds the caller's setup object itself, not a copy, and rewrites its target. A setup without a
// target is refused because setupStep reads the target unchecked. A setup already held is replaced
// without passing through release.
void CameraMoveCommon::TransformCameraTo(const CameraSetupPtr& setup, bool withLerp) {
    if (!setup) return;
    if (!setup->targetTransform) {
        engine::Log::warning("CameraMoveCommon: a camera setup without a target is refused");
        return;
    }
    findSceneMarkers();
    // Keeps the camera's present height: at y 9 with a vertical offset of 1, the target becomes y
    // 10 whatever height it had.
    if (setup->horizontalMovementOnly) {
        const engine::Vec3& target = setup->targetTransform->position;
        setup->targetTransform->SetValues(
            target.x + setup->horizontalMovementOffset.x,
            transform().position().y + setup->horizontalMovementOffset.y,
            target.z + setup->horizontalMovementOffset.z);
    }
    defaultTargetAux->setPosition(setup->targetTransform->position);
    defaultTargetAux->setRotation(setup->targetTransform->rotation);
    // A separate copy freezes the destination, since later calls move the defaultTargetAux marker.
    setup->targetTransform = std::make_shared<TransformCopy>(*defaultTargetAux);
    currentCameraSetup = setup;
    lerpTimeCount = 0;
    LerpingToTarget = withLerp;
    ChangeCamaraProfile_DepthFocusDistance(setup->depthFocusDistance);
}

// An eased move closes the share k of the gap still left, not of the whole way: at 0.5 s of a 2 s
// CameraLerp_Time without a curve, k is 0.25 and a gap of 8 shrinks to 6. An instant setup arrives
// at once.
void CameraMoveCommon::setupStep() {
    CameraSetup& setup = *currentCameraSetup;
    const engine::Vec3 target = setup.targetTransform->position;
    engine::Vec3 p = transform().position();
    float k = 1;
    if (LerpingToTarget) {
        float t = std::min(lerpTimeCount / CameraLerp_Time, 1.0f);
        k = CameraLerp_PositionPercentage.keys().empty()
                ? t
                : CameraLerp_PositionPercentage.evaluate(t);
        p = p + (target - p) * k;
        lerpTimeCount += engine::Time::deltaTime();
    } else {
        p = target;
    }
    transform().setPosition(p);
    RealCameraDestiny_Position = p;
    floorPoint->setPosition(LookPoint(setup));
    engine::Quat finalRotation;
    // CUSTOM setups turn toward the target's own rotation at the pace of the move; the others face
    // the look point directly. A horizontal-only setup leaves the rotation alone.
    if (setup.targetType == CameraTargetType::CUSTOM) {
        finalRotation = setup.targetTransform->rotation;
        if (!setup.horizontalMovementOnly)
            transform().setRotation(lerpRotation(transform().rotation(), finalRotation, k));
    } else {
        finalRotation = lookRotation(floorPoint->position() - p);
        if (!setup.horizontalMovementOnly) transform().setRotation(finalRotation);
    }
    engine::Vec3 gap = transform().position() - target;
    // The setup ends within 0.01 units, as the squared gap is compared with 0.0001. One that
    // follows its target is not released here and keeps running.
    if (setup.followTarget || engine::Vec3::dot(gap, gap) > 0.0001f) return;
    engine::Vec3 looked;
    // The pivot moves to where the camera now looks, so later orbiting and zooming work around the
    // centre of the view.
    if (rayOnPlayerPlane(transform().position(), transform().forward(), looked))
        floorPoint->setPosition(looked);
    // The position can arrive before the eased turn does, so the rest of the turn is made here.
    if (!setup.horizontalMovementOnly) transform().setRotation(finalRotation);
    release();
}

void CameraMoveCommon::release() {
    if (currentCameraSetup) lastCameraSetup = std::make_shared<CameraSetup>(*currentCameraSetup);
    currentCameraSetup.reset();
}

// Places the camera at the floor point plus CEO_initialCameraLookingVector and turns it to look
// back along that vector: with (0, 8, -6), a floor point at (5, 0, 5) puts the camera at (5, 8,
// -1). Within 0.1 units of that spot no setup is made.
void CameraMoveCommon::TransformCameraToFloorPoint(engine::Transform* floor, bool withLerp) {
    if (!floor) return;
    findSceneMarkers();
    defaultTargetAux->setPosition(floor->position() + CEO_initialCameraLookingVector);
    defaultTargetAux->setRotation(lookRotation((-CEO_initialCameraLookingVector).normalized()));
    if (engine::Vec3::distance(defaultTargetAux->position(), transform().position()) < 0.1f) return;
    auto setup = std::make_shared<CameraSetup>();
    setup->targetType = CameraTargetType::CUSTOM;
    setup->followTarget = false;
    setup->verticalOffset = 0.5f;
    setup->targetTransform = std::make_shared<TransformCopy>(*defaultTargetAux);
    TransformCameraTo(setup, withLerp);
}

bool CameraMoveCommon::IsCameraOnFloorPoint(engine::Transform*) const {
    return !currentCameraSetup;
}

// Callers must place defaultTargetAux first, since its position and rotation become the target.
void CameraMoveCommon::holdNewSetup(CameraTargetType type, bool withLerp) {
    auto setup = std::make_shared<CameraSetup>();
    setup->targetType = type;
    setup->followTarget = false;
    setup->verticalOffset = 0.5f;
    setup->targetTransform = std::make_shared<TransformCopy>(*defaultTargetAux);
    TransformCameraTo(setup, withLerp);
}

void CameraMoveCommon::DefaultLocation(bool isInstant) {
    if (!alive()) return;
    findSceneMarkers();
    DefaultCamaraProfile_DepthFocusDistance();
    float a = CameraStart_Angle * kDegreesToRadians;
    GameMode_Base* mode = GameMode_Base::Get();
    PlayerControllerBase* player = mode ? mode->Player() : nullptr;
    engine::Vec3 forward = engine::Vec3::forward(), right = engine::Vec3::right();
    if (player) {
        forward = player->transform().rotation() * engine::Vec3::forward();
        right = player->transform().rotation() * engine::Vec3::right();
    }
    // The angle opens from the player's forward toward the right: 0 puts the camera in front of
    // the player, 90 beside them.
    engine::Vec3 d =
        (forward * std::cos(a) + right * std::sin(a)).normalized() * CameraStart_Distance;
    engine::Vec3 p = playerPosition() + d;
    // Only x and z come from the offset; the height is CameraStart_Height itself, not added to the
    // player's.
    defaultTargetAux->setPosition({p.x, CameraStart_Height, p.z});
    holdNewSetup(CameraTargetType::PLAYER, !isInstant);
}

void CameraMoveCommon::DefaultLocation3rdPerson(bool isInstant) {
    GameMode_Base* mode = GameMode_Base::Get();
    PlayerControllerBase* player = mode ? mode->Player() : nullptr;
    if (!player) return;
    findSceneMarkers();
    DefaultCamaraProfile_DepthFocusDistance();
    engine::Transform& body = player->transform();
    defaultTargetAux->setPosition(body.position() + body.forward() * -3.0f +
                                  engine::Vec3::up() * minRadius);
    floorPoint->setPosition(body.position());
    holdNewSetup(CameraTargetType::PLAYER, !isInstant);
}

void CameraMoveCommon::DefaultLocationManager(bool isInstant) {
    if (!alive()) return;
    DefaultCamaraProfile_DepthFocusDistance();
    engine::GameObject* marker = engine::GameObject::findWithTag(kManagerAnchorTag);
    if (!marker) return;
    if (auto* anchor = marker->getComponent<CameraAnchor>())
        TransformCameraTo(anchor->GetSetup(), !isInstant);
    CEO_initialCameraLookingVector = marker->transform().position();
    engine::Vec3 hit;
    float distance = 0;
    engine::Vec3 forward = marker->transform().forward();
    // The vector runs from the point looked at back to the marker. A marker 8 above the plane with
    // forward (0, -0.8, 0.6) meets it at distance 10, giving (0, 8, -6).
    if (rayOnPlayerPlane(marker->transform().position(), forward, hit, &distance))
        CEO_initialCameraLookingVector = forward * -distance;
}

void CameraMoveCommon::panStep() {
    engine::Vec3 forward = transform().forward();
    engine::Vec3 right = transform().rotation() * engine::Vec3::right();
    engine::Vec3 m =
        forward * (currentCameraMove ? currentCameraMove->controlYPan * currentCameraMove->yPanSpeed
                                     : 0) +
        right *
            (currentCameraMove ? currentCameraMove->controlXPan * currentCameraMove->xPanSpeed : 0);
    m.y = 0;
    engine::Vec3 floor = floorPoint->position();
    engine::Vec3 q = floor + m;
    // Each axis is tested alone, so a pan against one edge still slides along it. A step past an
    // edge is refused only when it leads outward: with maxX 10 and the pivot at 12, +0.5 is
    // refused and -0.5 passes.
    if ((q.x >= minX || m.x > 0) && (q.x <= maxX || m.x < 0)) {
        floor.x += m.x;
        RealCameraDestiny_Position.x += m.x;
    }
    if ((q.z >= minZ || m.z > 0) && (q.z <= maxZ || m.z < 0)) {
        floor.z += m.z;
        RealCameraDestiny_Position.z += m.z;
    }
    floorPoint->setPosition(floor);
}

void CameraMoveCommon::horizontalRotationStep() {
    float degrees = currentCameraMove
                        ? currentCameraMove->controlX * currentCameraMove->xRotationSpeed *
                              engine::Time::deltaTime()
                        : 0;
    engine::Quat turn = engine::Quat::angleAxis(degrees, engine::Vec3::up());
    transform().setPosition(rotateAround(transform().position(), floorPoint->position(), turn));
    RealCameraDestiny_Position = transform().position();
    transform().setRotation(lookRotation(floorPoint->position() - transform().position()));
    keepRotationInMargin();
}

void CameraMoveCommon::verticalRotationStep() {
    float controlY = currentCameraMove ? currentCameraMove->controlY : 0;
    engine::Vec3 before = transform().position();
    floorPoint->setRotation(lookRotation(RealCameraDestiny_Position - floorPoint->position()));
    engine::Vec3 axis = floorPoint->rotation() * engine::Vec3::right();
    float degrees = controlY * (currentCameraMove ? currentCameraMove->yRotationSpeed : 0);
    engine::Vec3 moved =
        rotateAround(before, floorPoint->position(), engine::Quat::angleAxis(degrees, axis));
    engine::Vec3 v = moved - floorPoint->position();
    float flat = std::hypot(v.x, v.z);
    float elevation = std::atan2(std::fabs(v.y), flat) / kDegreesToRadians;
    // Positive input is checked only against minAngle and negative only against maxAngle. With a
    // maximum of 60, a tried elevation of 65 is refused for negative input but accepted for
    // positive. Zero input changes no position.
    if ((elevation > minAngle && controlY > 0) || (elevation < maxAngle && controlY < 0)) {
        transform().setPosition(moved);
        RealCameraDestiny_Position = moved;
    } else {
        transform().setPosition(before);
    }
    transform().setRotation(lookRotation(floorPoint->position() - transform().position()));
    keepRotationInMargin();
}

// Corrects the pitch after a rotation step. Out of range, y becomes the sine of the crossed limit
// times the distance to the pivot, so 30 degrees at distance 10 gives y 5; x and z stay.
void CameraMoveCommon::keepRotationInMargin() {
    float pitch = transform().rotation().eulerAngles().x;
    float a;
    if (pitch < minAngle)
        a = minAngle;
    else if (pitch > maxAngle)
        a = maxAngle;
    else
        return;
    float d = engine::Vec3::distance(transform().position(), floorPoint->position());
    engine::Vec3 p = transform().position();
    transform().setPosition({p.x, std::sin(a * kDegreesToRadians) * d, p.z});
    transform().setRotation(lookRotation(floorPoint->position() - transform().position()));
}

void CameraMoveCommon::zoomStep() {
    float zoom = currentCameraMove ? currentCameraMove->controlZoom : 0;
    engine::Vec3 v = RealCameraDestiny_Position - floorPoint->position();
    float r = v.magnitude();
    // Zoom is the share of the distance to take off: 0.1 at distance 10 gives 9, and -0.1 gives
    // 11. Values above 1 are ignored, as they would carry the camera through the pivot to its
    // other side.
    if (zoom != 0 && zoom <= 1)
        RealCameraDestiny_Position = floorPoint->position() + v.normalized() * r * (1 - zoom);
}

void CameraMoveCommon::boundAndEaseStep() {
    bool offLimits = lastCameraSetup && lastCameraSetup->allowOffLimits && currentCameraSetup &&
                     currentCameraSetup->allowOffLimits;
    engine::Vec3 floor = floorPoint->position();
    if (!offLimits) {
        engine::Vec3 v = RealCameraDestiny_Position - floor;
        float length = v.magnitude();
        if (length > maxRadius)
            RealCameraDestiny_Position = floor + v.normalized() * maxRadius;
        else if (length < minRadius)
            RealCameraDestiny_Position = floor + v.normalized() * minRadius;
    }
    engine::Vec3 gap = RealCameraDestiny_Position - transform().position();
    if (engine::Vec3::dot(gap, gap) < 0.01f) return;
    // At 0.02 s a frame this closes 0.4 of the gap. The cap matters above 0.05 s, where a larger
    // share would overshoot.
    float fraction = std::min(20 * engine::Time::deltaTime(), 1.0f);
    transform().setPosition(transform().position() + gap * fraction);
    floorPoint->setRotation(lookRotation(transform().position() - floor));
}

void CameraMoveCommon::thirdPersonStep() {
    CameraAnchor* anchor = thirdPersonAnchorTarget.get();
    float fraction = std::min(engine::Time::deltaTime() * ThirdPersonCamera_followSpeed, 1.0f);
    engine::Vec3 p = transform().position();
    transform().setPosition(p + (anchor->transform().position() - p) * fraction);
    engine::Vec3 look = playerPosition() + engine::Vec3::up() * anchor->verticalOffset;
    transform().setRotation(lookRotation(look - transform().position()));
    RealCameraDestiny_Position = transform().position();
}

void CameraMoveCommon::OnLockCamera(LockCameraEvent&) {
    CameraLocked = true;
}

void CameraMoveCommon::OnUnlockCamera(UnlockCameraEvent&) {
    CameraLocked = false;
    // A setup begun with easing is not dropped by the unlock; one begun without it is let go here,
    // even if it follows its target.
    if (LerpingToTarget) return;
    lerpTimeCount = 0;
    release();
}

void CameraMoveCommon::OnThirdPerson(ThirdPersonCameraEvent& e) {
    // The lock goes on and off with the mode. When no anchor is found the camera stays locked and
    // holds still until a later event, unless a setup moves it.
    CameraLocked = e.activate;
    thirdPersonAnchorTarget.reset();
    if (!e.activate) return;
    // Only the story player carries a third-person anchor.
    if (core::PlayerControllerBase* player = currentPlayer())
        thirdPersonAnchorTarget = player->ThirdPersonCameraAnchor();
}

void CameraMoveCommon::OnInputDeviceChanged(input::InputDeviceChangedEvent&) {
    chooseInputSource();
}

void CameraMoveCommon::findPostProcessing() {
    if (!cameraObject)
        cameraObject =
            engine::Ref<engine::Camera>(gameObject().getComponentInChildren<engine::Camera>());
    if (engine::Camera* camera = cameraObject.get(); camera && !postProcessing)
        postProcessing = engine::Ref<engine::PostProcessingBehaviour>(
            camera->getComponent<engine::PostProcessingBehaviour>());
}

void CameraMoveCommon::StartCameraFadeOutIn(float timeDelay) {
    findPostProcessing();
    if (gameObject().activeInHierarchy()) startRoutine(fadeOutIn(timeDelay));
}

// A third of the time darkening, a third black, a third back. The profile's gain multiplies
// the picture, so each write scales the gain as read at the start (1 unchanged, 0 black) and
// keeps every other setting as it was then.
engine::Routine CameraMoveCommon::fadeOutIn(float timeDelay) {
    engine::PostProcessingBehaviour* stack = postProcessing.get();
    if (!stack || !stack->profile || timeDelay <= 0) {
        co_await engine::nextFrame();
        co_return;
    }
    // Holding the profile keeps it alive across the waits, even if the behaviour goes or takes
    // another one.
    const std::shared_ptr<engine::PostProcessProfile> profile = stack->profile;
    const engine::ColorGradingModel settings = profile->colorGrading;
    const engine::Color gain = settings.linearGain;
    auto write = [&](float kept) {
        engine::ColorGradingModel faded = settings;
        faded.linearGain = {gain.r * kept, gain.g * kept, gain.b * kept, gain.a * kept};
        profile->colorGrading = faded;
    };
    // For a timeDelay of 3, s is 1: at c 0.25 the gain is 0.75 of its start, it stays 0 from 1 to
    // 2, and at c 2.5 it is back to 0.5.
    const float s = timeDelay / 3;
    float c = 0;
    engine::Log::info("FADE OUT!!!!!!!!!!!!!!!!!!!!!!!");
    while (c < s) {
        write(1 - c / s);
        c += engine::Time::deltaTime();
        co_await engine::nextFrame();
    }
    write(0);
    // The black third is spent in one wait that does not advance c, so c is set to the start of
    // the last third beforehand.
    c = 2 * s;
    co_await engine::seconds(s);
    while (c < timeDelay) {
        write((c - 2 * s) / s);
        c += engine::Time::deltaTime();
        co_await engine::nextFrame();
    }
    // The last write falls short of the full gain, for example at 0.98, so the saved settings are
    // put back exactly.
    profile->colorGrading = settings;
}

engine::Routine CameraMoveCommon::oneFrame() {
    co_await engine::nextFrame();
}

void CameraMoveCommon::SetcurrentCameraProfile(const std::string& profile, bool) {
    initialProfile = profile;
}

void CameraMoveCommon::ChangeCamaraProfile_DepthFocusDistance(float newFocus) {
    findPostProcessing();
    engine::PostProcessingBehaviour* stack = postProcessing.get();
    // A focus of 0 means no change, so setups whose depthFocusDistance is 0 leave the recorded
    // distance alone.
    if (!stack || !stack->profile || newFocus == 0) return;
    // Only recorded: nothing aims the depth of field at it yet.
    focusDistance_Destiny = newFocus;
    if (focusRoutine_) stopRoutine(focusRoutine_);
    focusRoutine_ = gameObject().activeInHierarchy() ? startRoutine(oneFrame()) : 0;
}

void CameraMoveCommon::DefaultCamaraProfile_DepthFocusDistance() {
    ChangeCamaraProfile_DepthFocusDistance(originalPostProcessing_DepthFocusdistance);
}

// A request made during a held setup or a lock is dropped, not queued.
void CameraMoveCommon::PlayerRequestFocus() {
    if (!currentCameraSetup && !CameraLocked) DefaultLocation(false);
}

// Wraps by one turn at most, so 400 becomes 40 but 800 becomes 440 before clamping; min must not
// exceed max, as std::clamp requires.
float CameraMoveCommon::ClampAngle(float angle, float min, float max) {
    if (angle < -360) angle += 360;
    if (angle > 360) angle -= 360;
    return std::clamp(angle, min, max);
}

bool CameraMoveCommon::IsInBounds(float value, float min, float max) {
    return min <= value && value <= max;
}

}  // namespace core
