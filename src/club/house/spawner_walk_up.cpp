// A character that comes in through the exit and walks up to the player.

#include <cmath>

#include "club/house/game_mode_spawner_manager.h"
#include "club/house/social_npc_controller.h"
#include "core/game_mode/game_mode_base.h"
#include "core/player/player_controller_base.h"
#include "engine/core/log.h"

namespace house {
namespace {

// Radians to degrees, as atan2 gives radians and the euler angles are taken in degrees.
constexpr float kDegrees = 57.29578f;

// Looking along `direction` with the world up as up.
engine::Quat lookAlong(engine::Vec3 direction) {
    float flat = std::sqrt(direction.x * direction.x + direction.z * direction.z);
    // A zero direction has no heading, so no turn is given. For (1, 0, 1) the yaw is 45 and the
    // pitch 0; for (0, 1, 1) the pitch is -45, since looking up is a negative angle.
    if (flat == 0 && direction.y == 0) return engine::Quat::identity();
    return engine::Quat::euler(-std::atan2(direction.y, flat) * kDegrees,
                               std::atan2(direction.x, direction.z) * kDegrees, 0);
}

}  // namespace

void GameMode_SpawnerManager::SpawnNPCAndGoToPlayer(int id) {
    core::GameMode_Base* mode = core::GM::Get();
    core::PlayerControllerBase* player = mode ? mode->Player() : nullptr;
    engine::Transform* exit = GetExitAnchor();
    // The exit and the player are both checked before the spawn, so nobody is left standing at the
    // door without a goal.
    if (!exit) return;
    if (!player) {
        engine::Log::warning("No player to walk up to for character " + std::to_string(id));
        return;
    }
    SocialNPCController* npc = SocialNPCOn(SpawnNPC(id, exit));
    if (!npc) return;
    // The id is taken from the character and not from the argument, so the list holds the one he
    // really has.
    NPCSpawnedByMe.push_back(npc->idNPC);
    engine::Vec3 playerPosition = player->transform().position();
    // The goal is one unit from the player on the side of the exit: with the player at (0, 0, 0)
    // and the exit at (10, 0, 0) it is (1, 0, 0). It is worked out once and does not follow a
    // player who moves.
    engine::Vec3 destination = playerPosition + (exit->position() - playerPosition).normalized();
    npc->StateGoTo(destination, lookAlong(playerPosition - destination));
}

}  // namespace house
