/*
 * Owns the choice of the active camera and passes moves of the camera man on to the camera rig
 * port. Init must run first: it spawns the rigs, finds the intro and activates one holder. The
 * move overloads turn an anchor, a transform or a plain copy into a CameraSetup, and do nothing
 * when the camera man has no mover. The capture draws the active camera into a texture and hands
 * it over through a callback.
 */
#include "core/camera/game_mode_camera_manager.h"

#include "base/events/event_manager.h"
#include "base/util/extensions.h"
#include "core/camera/camera_rig_port.h"
#include "core/events/screen_events.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture.h"
#include "engine/world/camera.h"

namespace core {

engine::Routine GameMode_CameraManager::Init() {
    // Init may run again; the flag keeps each listener from being registered twice.
    if (!listening_) {
        GameMode_EventManager::AddListener<LockCameraEvent>(
            this, &GameMode_CameraManager::OnLockCameraEvent);
        GameMode_EventManager::AddListener<UnlockCameraEvent>(
            this, &GameMode_CameraManager::OnCameraUnlocked);
        listening_ = true;
    }
    // A lock left from an earlier run does not outlast a new Init.
    m_cameraLocked = false;
    // A missing asset leaves its camera none, without a message.
    engine::Runtime& runtime = engine::Runtime::get();
    auto holderOf = [&runtime](const std::string& prefab) -> CameraHolder* {
        if (prefab.empty() || !runtime.hasPrefab(prefab)) return nullptr;
        return Extensions::CheckAndSpawn<CameraHolder>(prefab, prefab);
    };
    m_cameraMan = engine::Ref<CameraHolder>(holderOf(m_cameraManPrefab));
    m_cameraGUIRoot = engine::Ref<CameraHolder>(holderOf(m_cameraGUIRootPrefab));
    // The intro is not a CameraHolder, so it is instantiated directly and its controller comes
    // from the port, which may find none.
    if (!m_cameraIntroHousePrefab.empty() && runtime.hasPrefab(m_cameraIntroHousePrefab))
        if (engine::GameObject* intro = runtime.instantiate(m_cameraIntroHousePrefab))
            m_cameraIntroHouse = base::port<core::CameraRigPort>().introOf(*intro);
    // Last, because it picks among the rigs found above.
    InitAllCameras();
    // Nothing is awaited; this makes the function a coroutine, so that callers can run it as a
    // routine.
    co_return;
}

// The camera man comes first and the interface camera is only the fallback. With neither, the
// active camera stays as it was. The intro is switched off here so that it waits for
// StartIntroHouseCamera.
void GameMode_CameraManager::InitAllCameras() {
    if (m_cameraIntroHouse) base::port<core::CameraRigPort>().DisableCamera(*m_cameraIntroHouse);
    if (CameraHolder* man = m_cameraMan.get())
        ChangeActiveCamera(man);
    else if (CameraHolder* gui = m_cameraGUIRoot.get())
        ChangeActiveCamera(gui);
}

bool GameMode_CameraManager::StartIntroHouseCamera() {
    if (!m_cameraIntroHouse) return false;
    // The holder is switched off but stays recorded in m_activeCamera, so it can be enabled again
    // after the intro.
    if (CameraHolder* active = m_activeCamera.get()) active->DisableCamera();
    base::port<core::CameraRigPort>().EnableCamera(*m_cameraIntroHouse);
    m_introHouseStarted = true;
    return true;
}

// Does not enable the holder that StartIntroHouseCamera switched off; that takes a
// ChangeActiveCamera or InitAllCameras call.
void GameMode_CameraManager::DestroyIntroHouseCamera() {
    if (!m_cameraIntroHouse) return;
    base::port<core::CameraRigPort>().DestroyCamera(*m_cameraIntroHouse);
    // The controller must not be used after its destruction; with null, later start and destroy
    // calls return early.
    m_cameraIntroHouse = nullptr;
    m_introHouseStarted = false;
}

void GameMode_CameraManager::ChangeActiveCamera(CameraHolder* newActive) {
    if (!newActive) return;
    // Disable before enable: when newActive is already the active holder it ends up on. The other
    // order would switch it off.
    if (CameraHolder* current = m_activeCamera.get()) current->DisableCamera();
    newActive->EnableCamera();
    m_activeCamera = engine::Ref<CameraHolder>(newActive);
}

// Null when there is no camera man or its rig has no mover, so test the result before using it.
CameraMoveCommon* GameMode_CameraManager::mover() const {
    CameraHolder* man = m_cameraMan.get();
    return man ? man->cameraMoveCommon : nullptr;
}

void GameMode_CameraManager::setManFieldOfView(float degrees) {
    CameraHolder* man = m_cameraMan.get();
    if (engine::Camera* camera = man ? man->myCamera.get() : nullptr) camera->fieldOfView = degrees;
}

void GameMode_CameraManager::MoveManCameraTo(CameraAnchor* cameraAnchor, bool isLerpingToProp) {
    if (!cameraAnchor || !m_cameraMan) return;
    // Zero or less keeps the present field of view. An anchor with its default of 20 narrows the
    // lens at once, before the move begins and even if there is no mover.
    if (cameraAnchor->FOV > 0) setManFieldOfView(cameraAnchor->FOV);
    if (CameraMoveCommon* move = mover())
        base::port<core::CameraRigPort>().TransformCameraTo(*move, cameraAnchor->GetSetup(),
                                                            isLerpingToProp);
}

// Hands the set-up over as it is: its FOV is not applied to the lens here, unlike in the anchor
// overload.
void GameMode_CameraManager::MoveManCameraTo(const CameraSetupPtr& cameraSetup,
                                             bool isLerpingToProp) {
    if (CameraMoveCommon* move = mover())
        base::port<core::CameraRigPort>().TransformCameraTo(*move, cameraSetup, isLerpingToProp);
}

void GameMode_CameraManager::MoveManCameraTo(engine::Transform* targetTransform,
                                             bool isLerpingToProp) {
    if (!targetTransform) return;
    // An anchor on the target wins, since it brings its own settings. A bare transform gets the
    // CameraSetup defaults: INTERACTING_PROP, looking at the target, field of view unchanged.
    if (auto* anchor = targetTransform->gameObject().getComponent<CameraAnchor>()) {
        MoveManCameraTo(anchor, isLerpingToProp);
        return;
    }
    auto setup = std::make_shared<CameraSetup>();
    setup->targetTransform = std::make_shared<TransformCopy>(*targetTransform);
    MoveManCameraTo(setup, isLerpingToProp);
}

// Places the mover's own transform on the target first and then requests the move, so the set-up
// describes where the mover already stands.
void GameMode_CameraManager::MoveManCameraTo(const TransformCopyPtr& targetTransform,
                                             bool isLerpingToProp) {
    CameraMoveCommon* move = mover();
    if (!move || !targetTransform) return;
    engine::Transform* own = base::port<core::CameraRigPort>().moverTransform(*move);
    auto setup = std::make_shared<CameraSetup>();
    setup->targetType = CameraTargetType::CUSTOM;
    setup->followTarget = false;
    setup->verticalOffset = 0;
    if (own) {
        own->setPosition(targetTransform->position);
        own->setRotation(targetTransform->rotation);
        // Read back from the mover rather than from the argument, so the copy also carries the
        // mover's scale.
        setup->targetTransform = std::make_shared<TransformCopy>(*own);
    } else {
        // Without a mover transform the set-up takes a separate copy, so the caller's object is
        // not shared with the port.
        setup->targetTransform = std::make_shared<TransformCopy>(*targetTransform);
    }
    base::port<core::CameraRigPort>().TransformCameraTo(*move, setup, isLerpingToProp);
}

void GameMode_CameraManager::MoveManCameraToOffset(engine::Transform* anchor,
                                                   bool isLerpingToProp) {
    MoveManCameraToOffset(anchor, engine::Vec3(10, 0, 10), isLerpingToProp);
}

// Shifts the camera sideways from the anchor at the mover's present height. With the anchor at (2,
// 1, 3), an offset of (10, 0, 10) and the mover at height 14, the target is (12, 14, 13); without
// a mover transform the height is the anchor's, giving (12, 1, 13).
void GameMode_CameraManager::MoveManCameraToOffset(engine::Transform* anchor, engine::Vec3 offset,
                                                   bool isLerpingToProp) {
    CameraMoveCommon* move = mover();
    if (!move || !anchor) return;
    engine::Transform* own = base::port<core::CameraRigPort>().moverTransform(*move);
    auto copy = std::make_shared<TransformCopy>(*anchor);
    engine::Vec3 point = anchor->position();
    float height = own ? own->position().y : point.y;
    copy->position = engine::Vec3(point.x + offset.x, height, point.z + offset.z);
    // Keeping the mover's rotation makes the requested pose a shift without a turn.
    if (own) copy->rotation = own->rotation();
    auto setup = std::make_shared<CameraSetup>();
    setup->targetType = CameraTargetType::CUSTOM;
    setup->targetTransform = copy;
    base::port<core::CameraRigPort>().TransformCameraTo(*move, setup, isLerpingToProp);
}

void GameMode_CameraManager::MoveManCameraToFloorPoint(engine::Transform* newFloor,
                                                       bool isLerpingToProp) {
    if (CameraMoveCommon* move = mover())
        base::port<core::CameraRigPort>().TransformCameraToFloorPoint(*move, newFloor,
                                                                      isLerpingToProp);
}

bool GameMode_CameraManager::IsCameraOnFloorPoint(engine::Transform* target) {
    CameraMoveCommon* move = mover();
    // The test of move comes first because the port takes a reference; no mover counts as not on
    // the point.
    return move && base::port<core::CameraRigPort>().IsCameraOnFloorPoint(*move, target);
}

void GameMode_CameraManager::DefaultLocation(bool isInstant) {
    if (!m_cameraMan) return;
    if (CameraMoveCommon* move = mover())
        base::port<core::CameraRigPort>().DefaultLocation(*move, isInstant);
    // The lens is reset even when the rig has no mover, undoing what an anchor's FOV set.
    setManFieldOfView(DefaultFOV);
}

void GameMode_CameraManager::DefaultLocation3rdPerson(bool isInstant) {
    if (!m_cameraMan) return;
    if (CameraMoveCommon* move = mover())
        base::port<core::CameraRigPort>().DefaultLocation3rdPerson(*move, isInstant);
    setManFieldOfView(DefaultFOV);
}

// Leaves the field of view alone, unlike the two methods above.
void GameMode_CameraManager::DefaultLocationManager(bool isInstant) {
    if (CameraMoveCommon* move = mover())
        base::port<core::CameraRigPort>().DefaultLocationManager(*move, isInstant);
}

// The picture arrives through the callback, not as a result. A null picture means there was no
// active camera.
void GameMode_CameraManager::GetCameraCaption(OnGetCaptionCompleted callback) {
    startRoutine(caption(std::move(callback)));
}

// The callback is taken by value because the coroutine outlives the call that started it; a
// reference would dangle after the wait.
engine::Routine GameMode_CameraManager::caption(OnGetCaptionCompleted callback) {
    CameraHolder* active = m_activeCamera.get();
    engine::Ref<engine::Camera> camera(active ? active->myCamera.get() : nullptr);
    if (!camera) {
        engine::Log::warning("GetCameraCaption: no active camera to capture");
        if (callback) callback(nullptr);
        co_return;
    }
    // The camera draws once into a target of its own pixel size, which is read back whole.
    auto target = engine::RenderTexture::create(camera->pixelWidth(), camera->pixelHeight(), 16);
    // Both targets are remembered: the camera's own, which Render draws into, and the global
    // active one, which the read takes its pixels from. The capture needs both to be the same
    // texture.
    std::shared_ptr<engine::RenderTexture> cameraTarget = camera->targetTexture;
    std::shared_ptr<engine::RenderTexture> activeTarget = engine::RenderTexture::active();
    camera->targetTexture = target;
    engine::RenderTexture::setActive(target);
    camera->Render();
    auto picture = std::make_shared<engine::Texture>();
    // A failed read still delivers a picture, so callers cannot tell it from a good one by testing
    // for null.
    if (!engine::readActiveTarget(*picture, engine::TextureFormat::RGB24))
        engine::Log::warning("GetCameraCaption: nothing could be drawn; the picture is blank");
    picture->mipmaps = false;
    picture->filterMode = engine::FilterMode::Trilinear;
    picture->anisoLevel = 10;
    picture->wrapMode = engine::WrapMode::Clamp;
    // What was the target before the capture is again; the capture's own target goes with it.
    camera->targetTexture = cameraTarget;
    engine::RenderTexture::setActive(activeTarget);
    // Both targets are restored before this wait, so nothing drawn in the meantime lands in the
    // capture, and the camera is not touched afterwards.
    co_await engine::nextFrame();
    if (callback) callback(picture);
}

void GameMode_CameraManager::StartCameraFadeOutIn(float timeDelay) {
    if (CameraMoveCommon* move = mover())
        base::port<core::CameraRigPort>().StartCameraFadeOutIn(*move, timeDelay);
}

// Only records the lock; the move methods here still pass their requests on while it is set.
void GameMode_CameraManager::OnLockCameraEvent(LockCameraEvent&) {
    m_cameraLocked = true;
}

void GameMode_CameraManager::OnCameraUnlocked(UnlockCameraEvent&) {
    m_cameraLocked = false;
}

void GameMode_CameraManager::onDisable() {
    // There is nothing to remove before Init has registered the listeners.
    if (!listening_) return;
    GameMode_EventManager::RemoveListener<LockCameraEvent>(
        this, &GameMode_CameraManager::OnLockCameraEvent);
    GameMode_EventManager::RemoveListener<UnlockCameraEvent>(
        this, &GameMode_CameraManager::OnCameraUnlocked);
}

}  // namespace core
