/*
 * Holds the player's resting state and the plain walk to a point. StateIdle asks the animator for
 * the idle pose and uses the animator's ENTER and EXIT events to open and close its lock, letting
 * go of computer parts and the mobile on the way. StateMove leaves the walking to WalkingState,
 * feeds it destinations and reports arrival to the current player as an event.
 */
#include <memory>

#include "base/events/event_manager.h"
#include "characters/animation/animator_event.h"
#include "characters/pawn/pawn_locomotion_controller.h"
#include "core/player/story_events.h"
#include "core/screens/screen_service.h"
#include "engine/world/animator.h"
#include "story/player/player_controller_marvek.h"
#include "story/player/story_player_states.h"

namespace story {
namespace {

using characters::AnimationListenerType;
using characters::AnimatorEvent;

using core::is;

}  // namespace

StateIdle::StateIdle() {
    Priority = 1;
    StateIdle::Reset();
}

StateIdle::~StateIdle() {
    if (listening_)
        core::GameMode_EventManager::RemoveListener<AnimatorEvent>(this,
                                                                   &StateIdle::OnAnimatorEvent);
}

void StateIdle::Reset() {
    if (Locked()) setLocked(false);
    BlocksPopUps = false;
}

void StateIdle::OnEnter() {
    BaseLogedState::OnEnter();
    setLocked(true);
    // The flag keeps a second OnEnter without an OnExit between them from registering the listener
    // twice.
    if (!listening_) {
        core::GameMode_EventManager::AddListener<AnimatorEvent>(this, &StateIdle::OnAnimatorEvent);
        listening_ = true;
    }
    core::screens().open(ui::GUIType::HUD_EP1);
    PlayerControllerMarvek* player = PlayerControllerMarvek::Current();
    if (player) player->DetachPCPartsPre();
    core::PawnLocomotionController* locomotion = m_locomotionController;
    if (locomotion) locomotion->DisableBreaks();
    engine::Animator* animator = locomotion ? locomotion->m_animator.get() : nullptr;
    // A pawn already standing in the idle animation would send no new ENTER event, so the
    // transition is resolved and the lock opened here. In every other case the trigger is set and
    // OnAnimatorEvent does both later.
    if (animator && animator->currentState() == kIdleAnimatorState) {
        if (player) player->ResolveStateInitiatedTransition();
        setLocked(false);
    } else if (locomotion) {
        locomotion->SetTrigger(kToIdleTrigger);
    }
}

void StateIdle::OnAnimatorEvent(AnimatorEvent& e) {
    if (e.listenerType != AnimationListenerType::AnimationListenerIdle) return;
    if (e.animatorEventType == AnimatorEvent::AnimatorEventType::ENTER) {
        setLocked(false);
        // Clears a trigger that may still be set, which could otherwise pull the pawn back to idle
        // after it has moved on.
        if (m_locomotionController) m_locomotionController->ResetTrigger(kToIdleTrigger);
        if (PlayerControllerMarvek* player = PlayerControllerMarvek::Current()) {
            player->ResolveStateInitiatedTransition();
            player->DetachPCPartsPost();
            player->DetachMobile();
        }
    } else if (e.animatorEventType == AnimatorEvent::AnimatorEventType::EXIT) {
        // Leaving the idle animation closes the lock again until the next ENTER.
        setLocked(true);
    }
}

void StateIdle::ManageEvent(const core::BaseEventPtr& e) {
    BaseLogedState::ManageEvent(e);
    if (is<core::ClickedCloseEvent>(e)) core::screens().close(ui::GUIType::PAUSE);
}

// Repeats the detaching done on ENTER, because the state can be left before the idle animation has
// reported in.
void StateIdle::OnExit() {
    if (PlayerControllerMarvek* player = PlayerControllerMarvek::Current()) {
        player->DetachPCPartsPost();
        player->DetachMobile();
    }
    core::ScreenService& screens = core::screens();
    screens.close(ui::GUIType::CINEMA);
    screens.close(ui::GUIType::PAUSE);
    screens.close(ui::GUIType::TALENT_TREE);
    if (listening_) {
        core::GameMode_EventManager::RemoveListener<AnimatorEvent>(this,
                                                                   &StateIdle::OnAnimatorEvent);
        listening_ = false;
    }
    BaseLogedState::OnExit();
}

StateMove::StateMove() {
    Priority = 10;
    StateMove::Reset();
}

void StateMove::Reset() {
    if (Locked()) setLocked(false);
    BlocksPopUps = false;
}

void StateMove::OnEnter() {
    WalkingState::OnEnter();
}

void StateMove::ManageEvent(const core::BaseEventPtr& e) {
    WalkingState::ManageEvent(e);
    // A further MoveToEvent during the walk simply sets a new destination.
    if (is<core::MoveToEvent>(e))
        MoveTowards(static_cast<core::MoveToEvent&>(*e).DestinationPosition);
}

void StateMove::OnArrive() {
    WalkingState::OnArrive();
    if (PlayerControllerMarvek* player = PlayerControllerMarvek::Current())
        player->ManageEvent(std::make_shared<core::FinishedMoveEvent>());
}

}  // namespace story
