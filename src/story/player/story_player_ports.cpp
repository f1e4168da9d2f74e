/*
 * Passes calls from the core and the cut-scenes to whichever story player is current, looked up
 * afresh on each call.
 */
#include "story/player/story_player_ports.h"

#include <utility>

#include "characters/pawn/pawn_locomotion_controller.h"
#include "story/player/player_controller_marvek.h"

namespace story {

void StoryPlayerPropChange::AutorizeInteractingPropChange() {
    if (PlayerControllerMarvek* player = PlayerControllerMarvek::Current())
        player->AutorizeInteractingPropChange();
}

// Without a story player or its locomotion the call returns at once and onArrive is never run.
void StoryPlayerPawnWalk::WalkTo(engine::Vec3 point, std::function<void()> onArrive) {
    PlayerControllerMarvek* player = PlayerControllerMarvek::Current();
    core::PawnLocomotionController* locomotion = player ? player->Locomotion() : nullptr;
    if (!locomotion) return;
    locomotion->MoveTo(
        point, core::PawnLocomotionController::MoveToFinishedCallbackNonParam(std::move(onArrive)));
}

}  // namespace story
