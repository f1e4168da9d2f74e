/*
 * Brings the player to the first clickable character while people wait outside: it glides the
 * camera there and then clicks on his behalf. TryLoadingClickableNPC is the hub, entered on state
 * changes, on input device changes and from the routine that polls for a valid state. It starts at
 * most one waiting routine and one camera routine, whose handles are kept so that a new request
 * replaces the old one. The pad listeners of the HUD are taken away while a character is loading.
 */
#include "view/clickables/clickable_manager.h"

#include <mutex>

#include "base/events/event_manager.h"
#include "base/house/game_prop_base.h"
#include "club/flow/ceo_state_idle.h"
#include "club/flow/ceo_state_people_waiting_outside.h"
#include "club/flow/player_controller_ceo.h"
#include "core/camera/game_mode_camera_manager.h"
#include "core/game_mode/game_mode_base.h"
#include "core/screens/screen_service.h"
#include "core/state/state_events.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/physics/collider.h"
#include "engine/world/camera.h"
#include "input/input_event_manager.h"
#include "input/input_events.h"

namespace view {

namespace {

// A function-local static is built on first use, so the lock exists however early Instance() is
// called.
std::mutex& instanceLock() {
    static std::mutex lock;
    return lock;
}

core::GameMode_CameraManager* cameras() {
    core::GameMode_Base* mode = core::GameMode_Base::Get();
    return mode ? mode->CameraManager() : nullptr;
}

// False also when there is no player yet, which the callers treat like any other state that is not
// valid.
bool doorState() {
    club::PlayerControllerCEO* player = club::PlayerControllerCEO::Current();
    return player && player->CurrentStateName() == club::CEOState_PeopleWaitingOutside::Name;
}

std::string stateName() {
    club::PlayerControllerCEO* player = club::PlayerControllerCEO::Current();
    return player ? player->CurrentStateName() : std::string();
}

// The point of the screen, in pointer pixels (origin top-left), where `world` shows.
engine::Vec3 screenPointOf(engine::Vec3 world) {
    core::GameMode_CameraManager* manager = cameras();
    core::CameraHolder* holder = manager ? manager->ActiveCamera() : nullptr;
    engine::Camera* camera = holder ? holder->myCamera.get() : nullptr;
    // Without an active camera the answer is the zero point, which is also the top-left corner of
    // the screen.
    if (!camera) return {};
    engine::Vec3 viewport = camera->WorldToViewportPoint(world);
    // The viewport's y runs upwards and the pointer's downwards, hence the flip: on a 1920 x 1080
    // camera the viewport point (0.25, 0.75) becomes (480, 270).
    return {viewport.x * static_cast<float>(camera->pixelWidth()),
            (1 - viewport.y) * static_cast<float>(camera->pixelHeight()), 0};
}

}  // namespace

ClickableManager* ClickableManager::Instance() {
    // Tested before anything is created, so that a late call during shutdown does not bring the
    // manager back to life.
    if (shuttingDown_) {
        engine::Log::warning("ClickableManager is already destroyed. Returning null");
        return nullptr;
    }
    // The mutex is not recursive, so nothing that runs while the component is being added, such as
    // onEnable, may call Instance() again.
    std::lock_guard<std::mutex> guard(instanceLock());
    if (!instance_) {
        // A manager already placed in the scene is adopted; a new object that survives scene loads
        // is made only when none is found.
        auto found = engine::Runtime::get().findObjectsOfType<ClickableManager>();
        if (!found.empty()) {
            instance_ = engine::Ref<ClickableManager>(found.front());
        } else {
            auto* object = engine::GameObject::create(kObjectName);
            engine::dontDestroyOnLoad(object);
            instance_ = engine::Ref<ClickableManager>(object->addComponent<ClickableManager>());
        }
    }
    return instance_.get();
}

void ClickableManager::resetForTesting() {
    instance_.reset();
    shuttingDown_ = false;
}

void ClickableManager::onEnable() {
    attachListeners();
}

void ClickableManager::onDisable() {
    detachListeners();
}

void ClickableManager::onDestroy() {
    detachListeners();
    // Only the registered instance marks the shutdown, so destroying a duplicate leaves Instance()
    // working. Once set, the flag stays until resetForTesting clears it.
    if (instance_.get() == this) shuttingDown_ = true;
}

void ClickableManager::onApplicationQuit() {
    shuttingDown_ = true;
}

void ClickableManager::attachListeners() {
    // The flag keeps each listener registered once, although both onEnable and
    // TryLoadingClickableNPC come through here.
    if (listening_) return;
    core::GameMode_EventManager::AddListener<core::PlayerChangeStateEvent>(
        this, &ClickableManager::OnPlayerChangeState);
    core::GameMode_EventManager::AddListener<input::InputDeviceChangedEvent>(
        this, &ClickableManager::OnInputDeviceChanged);
    listening_ = true;
}

void ClickableManager::detachListeners() {
    if (!listening_) return;
    core::GameMode_EventManager::RemoveListener<core::PlayerChangeStateEvent>(
        this, &ClickableManager::OnPlayerChangeState);
    core::GameMode_EventManager::RemoveListener<input::InputDeviceChangedEvent>(
        this, &ClickableManager::OnInputDeviceChanged);
    listening_ = false;
}

void ClickableManager::setIsLoadingNPC(bool loading) {
    bool hudLoaded = core::screens().isOpen(ui::GUIType::HUD_CEO);
    // The pad listeners come back only if the HUD is open. If it is closed, the flag is still
    // cleared but no listeners are added.
    if (!loading && hudLoaded) base::port<ClickableHudPort>().AddConsolePadListeners(true);
    if (loading) base::port<ClickableHudPort>().RemoveConsolePadListeners();
    isLoadingNPC_ = loading;
}

bool ClickableManager::IsValidPlayerState() {
    return doorState();
}

std::string ClickableManager::GetHierarchy(const engine::GameObject* object) {
    if (!object) return {};
    std::string text = "\"" + object->name() + "\"";
    // Climbs from the object to its root and puts each parent in front, so the text reads from the
    // outside in, as in "Room" > "Door" > "Visitor".
    for (engine::Transform* up = object->transform().parent(); up; up = up->parent())
        text = "\"" + up->gameObject().name() + "\" > " + text;
    return text;
}

std::string ClickableManager::GetHierarchy(const engine::Component* component) {
    return component ? GetHierarchy(&component->gameObject()) : std::string();
}

void ClickableManager::TryLoadingClickableNPC() {
    if (!IsValidPlayerState()) {
        engine::Log::info("<color=teal>Player state is not valid :: " + stateName() + "</color>");
        attachListeners();
        setIsLoadingNPC(false);
        input::InputEventManager* dispatcher = input::InputEventManager::existing();
        // Polling is worthwhile only when there is something to click and this component can run
        // routines. An earlier poll is stopped first, so repeated calls do not pile up.
        if (dispatcher && !dispatcher->ClickablesProps().empty() && isActiveAndEnabled()) {
            if (waitingRoutine_) stopRoutine(waitingRoutine_);
            waitingRoutine_ = startRoutine(waitForValidState());
        }
        return;
    }
    if (waitingRoutine_) stopRoutine(waitingRoutine_);
    waitingRoutine_ = 0;
    input::InputEventManager* dispatcher = input::InputEventManager::existing();
    const auto* clickables = dispatcher ? &dispatcher->ClickablesProps() : nullptr;
    if (!clickables || clickables->empty()) {
        engine::Log::info("<color=teal>No clickables NPC can be found in this scene</color>");
        if (isLoadingNPC_) setIsLoadingNPC(false);
        return;
    }
    setIsLoadingNPC(true);
    // Kept as a Ref because the collider may be destroyed during the glide or the wait for the
    // click.
    engine::Ref<engine::Collider> first = clickables->front().Collider;
    std::string hierarchy = GetHierarchy(first.get());
    engine::Log::info("<color=teal>Clickable NPC found :: [" + hierarchy + "]</color>");
    engine::Log::info("<color=teal>Moving camera to [" + hierarchy + "]</color>");
    if (core::screens().isOpen(ui::GUIType::CONTEXTUAL))
        core::screens().close(ui::GUIType::CONTEXTUAL);
    // A glide in progress is dropped, so a new request starts over with the current first
    // clickable.
    if (cameraRoutine_) stopRoutine(cameraRoutine_);
    cameraRoutine_ = 0;
    if (isActiveAndEnabled()) cameraRoutine_ = startRoutine(moveCameraAndClick(first, hierarchy));
}

engine::Routine ClickableManager::waitForValidState() {
    while (!IsValidPlayerState())
        co_await engine::seconds(0.1);
    // Cleared before the call, because TryLoadingClickableNPC stops whatever handle is stored here
    // and this routine would be stopping itself.
    waitingRoutine_ = 0;
    TryLoadingClickableNPC();
}

engine::Routine ClickableManager::moveCameraAndClick(engine::Ref<engine::Collider> clickable,
                                                     std::string hierarchy) {
    // The glide is asked for twice: the first may end short while the camera still settles.
    for (int attempt = 0; attempt < 2; ++attempt) {
        engine::Collider* target = clickable.get();
        core::GameMode_CameraManager* manager = cameras();
        // With no camera manager the glide is skipped, and the click still follows as long as the
        // target exists.
        if (!target || !manager) break;
        manager->MoveManCameraToFloorPoint(&target->transform(), true);
        co_await engine::seconds(0.1);
        // The clickable and the camera manager are looked up again on every poll, since either can
        // go away between two waits.
        while (clickable && cameras() && !cameras()->IsCameraOnFloorPoint(&clickable->transform()))
            co_await engine::seconds(0.1);
        if (!clickable) break;
        if (attempt == 0) co_await engine::seconds(0.5);
    }
    if (!clickable) {
        // Gone during the glide: nothing to click.
        cameraRoutine_ = 0;
        // The loading state has to be ended here, as waitAndClick, which otherwise deals with a
        // vanished target, is not reached.
        setIsLoadingNPC(false);
        co_return;
    }
    co_await waitAndClick(clickable, hierarchy);
    cameraRoutine_ = 0;
}

engine::Routine ClickableManager::waitAndClick(engine::Ref<engine::Collider> clickable,
                                               std::string hierarchy) {
    engine::Log::info("<color=teal>Waiting for clicking on [" + hierarchy + "]</color>");
    engine::Ref<house::GamePropBase> prop(
        clickable ? clickable->gameObject().getComponentInParent<house::GamePropBase>() : nullptr);
    while (true) {
        co_await engine::seconds(0.1);
        // Checked after each wait and before the collider is used. From here to the click there is
        // no further wait, so it cannot vanish in between through a suspended step.
        if (!clickable) {
            setIsLoadingNPC(false);
            co_return;
        }
        // Keeps waiting only while the prop is not interactable and the player has also left the
        // waiting-outside state. In that state, or for a collider without a prop, the click goes
        // ahead after the first tenth of a second.
        if (prop && !prop->IsInteractable() && !doorState()) continue;
        break;
    }
    engine::Log::info("<color=teal>Click on [" + hierarchy + "]</color>");
    engine::Collider* collider = clickable.get();
    engine::Vec3 at = collider->transform().position();
    input::InputEventManager* dispatcher = input::InputEventManager::existing();
    if (!dispatcher) co_return;
    input::InputEventManager::OnClickDelegate action;
    // The action is copied out and called after the loop, so a click that changes the list does
    // not disturb the iteration. If several entries share the collider, the last one wins.
    for (const auto& entry : dispatcher->ClickablesProps())
        if (entry.Collider.get() == collider) action = entry.OnClick;
    if (action) action(collider, at, screenPointOf(at));
}

void ClickableManager::OnPlayerChangeState(core::PlayerChangeStateEvent& e) {
    if (e.newState == club::CEOState_PeopleWaitingOutside::Name) {
        engine::Log::info("<color=teal>" + e.newState +
                          " is a valid state to load clickable NPC's</color>");
        TryLoadingClickableNPC();
        return;
    }
    // A delivered click does not end the loading state, so this step from waiting outside to idle
    // is where the pad listeners are given back.
    if (e.oldState == club::CEOState_PeopleWaitingOutside::Name &&
        e.newState == club::CEOState_Idle::Name) {
        engine::Log::info("<color=teal>" + e.newState + " :: HUD_CEO is restored</color>");
        if (core::screens().isOpen(ui::GUIType::HUD_CEO))
            base::port<ClickableHudPort>().AddConsolePadListeners(true);
    }
}

void ClickableManager::OnInputDeviceChanged(input::InputDeviceChangedEvent&) {
    // Starts the whole search again, which also replaces a glide that is still running.
    TryLoadingClickableNPC();
}

void ClickableNPCs::TryLoadingClickableNPC() {
    // Instance() returns null during shutdown, and the request is then dropped.
    if (ClickableManager* manager = ClickableManager::Instance()) manager->TryLoadingClickableNPC();
}

}  // namespace view
