/*
 * Extends the customiser state with a lock and an animation listener, so that the end of an eating
 * animation stops the player's task. The listener lives from a successful OnEnter to OnExit, with
 * the destructor as a fallback.
 */
#include "club/flow/ceo_state_wardrobe_npc.h"

#include <memory>

#include "base/events/event_manager.h"
#include "characters/animation/animator_event.h"
#include "core/game_mode/game_mode_base.h"
#include "core/player/player_controller_base.h"

namespace club {

CEOState_WardrobeNPC::~CEOState_WardrobeNPC() {
    listenAnimator(false);
}

void CEOState_WardrobeNPC::OnEnter() {
    CEOState_Customizer::OnEnter();
    // Without a start spot the task is stopped before the lock and the listener are set up.
    if (!startSpotAction) {
        stopPlayerTask();
        return;
    }
    setLocked(true);
    listenAnimator(true);
}

void CEOState_WardrobeNPC::OnExit() {
    CEOState_Customizer::OnExit();
    listenAnimator(false);
}

void CEOState_WardrobeNPC::OnAnimatorEvent(characters::AnimatorEvent& e) {
    // Both conditions are needed: other animations also end, and eating raises events other than
    // its exit.
    if (e.animatorEventType == characters::AnimatorEvent::AnimatorEventType::EXIT &&
        e.listenerType == characters::AnimationListenerType::AnimationListenerEat)
        stopPlayerTask();
}

void CEOState_WardrobeNPC::stopPlayerTask() {
    core::GameMode_Base* mode = core::GM::Get();
    // The stop goes to the player as a click event; with no game mode or no player nothing
    // happens.
    if (core::PlayerControllerBase* player = mode ? mode->Player() : nullptr)
        player->ManageEvent(std::make_shared<core::ClickedStopTaskEvent>());
}

void CEOState_WardrobeNPC::listenAnimator(bool on) {
    // Keeps registration and removal paired when OnExit and the destructor both ask for removal.
    if (on == listeningAnimator_) return;
    if (on)
        core::GameMode_EventManager::AddListener<characters::AnimatorEvent>(
            this, &CEOState_WardrobeNPC::OnAnimatorEvent);
    else
        core::GameMode_EventManager::RemoveListener<characters::AnimatorEvent>(
            this, &CEOState_WardrobeNPC::OnAnimatorEvent);
    listeningAnimator_ = on;
}

}  // namespace club
