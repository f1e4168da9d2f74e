/*
 * Gives player states their shared handling of closed screens, arrival and movement. Events come
 * in through ManageEvent, and movement goes out through the installed walk port with the
 * locomotion set by Init, so Init has to run before MoveTowards.
 */
#include "core/player/walking_state.h"

#include <typeinfo>

#include "core/game_mode/game_mode_base.h"
#include "core/player/player_controller_base.h"
#include "core/player/walk_ports.h"
#include "core/player/walking_event.h"

namespace core {

void BaseLogedState::OnEnter() {
    currentTaskSpeed = TaskSpeed::Normal;
}

void BaseLogedState::OnUpdate(float) {}

void BaseLogedState::OnExit() {
    // Reset is pure virtual: each concrete state supplies its own cleanup here.
    Reset();
}

void BaseLogedState::ManageEvent(const BaseEventPtr& e) {
    if (!e || typeid(*e) != typeid(ClickedCloseEvent)) return;
    GameMode_Base* mode = GM::Get();
    if (PlayerControllerBase* player = mode ? mode->Player() : nullptr)
        player->ManageEvent(std::make_shared<StopTaskEvent>());
}

void BaseLogedState::Init(PawnLocomotionController* locomotionController) {
    m_locomotionController = locomotionController;
}

void WalkingState::OnEnter() {
    BaseLogedState::OnEnter();
    // Clears the arrival of an earlier visit; otherwise a reused state would report that it had
    // arrived at once.
    hasArrived = false;
}

void WalkingState::OnExit() {
    BaseLogedState::OnExit();
}

void WalkingState::ManageEvent(const BaseEventPtr& e) {
    BaseLogedState::ManageEvent(e);
    if (e && typeid(*e) == typeid(ReachedDestinationEvent)) OnArrive();
}

void WalkingState::OnArrive() {
    hasArrived = true;
}

void WalkingState::MoveTowards(engine::Vec3 destination) {
    // A null facing lets the walk end without a prescribed rotation.
    base::port<core::WalkPort>().MoveTo(m_locomotionController, destination, nullptr);
}

void WalkingState::MoveTowards(engine::Vec3 destinationPosition, engine::Quat destinationRotation) {
    // Points at a by-value parameter, so the port must copy the rotation if it needs it after the
    // call.
    base::port<core::WalkPort>().MoveTo(m_locomotionController, destinationPosition,
                                        &destinationRotation);
}

}  // namespace core
