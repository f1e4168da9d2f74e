/*
 * Tells the walking code which prop an object carries and sends a pawn to a destination, through
 * the given locomotion controller or, without one, through the NPCController found under the
 * player.
 */
#include "club/house/house_walk_port.h"

#include <memory>

#include "base/house/game_prop_base.h"
#include "characters/pawn/pawn_locomotion_controller.h"
#include "club/house/npc_controller.h"
#include "core/game_mode/game_mode_base.h"
#include "core/player/player_controller_base.h"
#include "core/player/walking_event.h"
#include "data/ports/character_parts_port.h"
#include "engine/core/log.h"

namespace house {

core::WalkPort::PropTarget HouseWalkPort::propOf(engine::GameObject& object) {
    PropTarget target;
    auto* prop = object.getComponent<GamePropBase>();
    if (!prop) return target;
    target.hasProp = true;
    // Characters are props too, so only the dynamic type tells them apart.
    target.isCharacter = dynamic_cast<NPCController*>(prop) != nullptr;
    if (engine::GameObject* start = prop->StartAction.get())
        target.startAction = &start->transform();
    return target;
}

void HouseWalkPort::MoveTo(core::PawnLocomotionController* locomotion, engine::Vec3 destination,
                           const engine::Quat* facing) {
    // The pawn reports its arrival to the player controller itself.
    if (locomotion) {
        if (facing)
            locomotion->MoveTo(destination, *facing, nullptr, nullptr);
        else
            locomotion->MoveTo(destination,
                               core::PawnLocomotionController::MoveToFinishedCallback{}, nullptr);
        return;
    }
    // A missing mode, player or pawn ends alike: a warning and no movement.
    core::GameMode_Base* mode = core::GameMode_Base::Get();
    core::PlayerControllerBase* player = mode ? mode->Player() : nullptr;
    NPCController* pawn =
        player ? player->gameObject().getComponentInChildren<NPCController>() : nullptr;
    if (!pawn) {
        engine::Log::warning(kNoWalkerWarning);
        return;
    }
    // The callback may run after the player is gone, so it holds a Ref and tests it. On this path
    // the arrival event has to be raised here.
    engine::Ref<core::PlayerControllerBase> walker(player);
    characterPartsPort().moveTo(*pawn, destination, facing, [walker] {
        if (walker) walker->ManageEvent(std::make_shared<core::ReachedDestinationEvent>());
    });
}

}  // namespace house
