/*
 * Turns the name of an animation event into a typed game event and passes it to the current player
 * controller. The receiver matches the name exactly, the matching method logs and builds an event
 * without fields, and one shared helper delivers it.
 */
#include "characters/animation/animation_event_listener.h"

#include <memory>

#include "characters/animation/animator_event.h"
#include "core/game_mode/game_mode_base.h"
#include "core/player/player_controller_base.h"
#include "engine/core/log.h"

namespace characters {

namespace {

void handToPlayer(const core::BaseEventPtr& e) {
    core::GameMode_Base* mode = core::GameMode_Base::Get();
    // Without a game mode or a player the event is dropped, although the caller has already logged
    // it as received.
    if (core::PlayerControllerBase* player = mode ? mode->Player() : nullptr)
        player->ManageEvent(e);
}

}  // namespace

void AnimationEventListener::TrashThrowInAnimationEvent() {
    engine::Log::info("TrashThrowInAnimationEvent event received");
    handToPlayer(std::make_shared<TrashOutMinigameTrashThrownInEvent>());
}

void AnimationEventListener::TrashThrowOutAnimationEvent() {
    engine::Log::info("TrashThrowOutAnimationEvent event received");
    handToPlayer(std::make_shared<TrashOutMinigameTrashThrownOutEvent>());
}

bool AnimationEventListener::receiveAnimationEvent(const std::string& operation) {
    if (operation == "TrashThrowInAnimationEvent") {
        TrashThrowInAnimationEvent();
        return true;
    }
    if (operation == "TrashThrowOutAnimationEvent") {
        TrashThrowOutAnimationEvent();
        return true;
    }
    // Returning false tells the caller that this component did not handle the name.
    return false;
}

}  // namespace characters
