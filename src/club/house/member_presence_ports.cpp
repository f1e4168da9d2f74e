/*
 * Answers the exit port from the current spawner and registers empty prefabs for two widget names.
 */
#include "club/house/member_presence_ports.h"

#include "base/ports/port_slot.h"
#include "club/house/game_mode_spawner_manager.h"
#include "engine/core/runtime.h"

namespace house {
// The spawner is looked up on each call and never cached; callers must expect null.
engine::Transform* SpawnerSceneExitPort::GetExitAnchor() {
    GameMode_SpawnerManager* spawner = GameMode_SpawnerManager::Current();
    return spawner ? spawner->GetExitAnchor() : nullptr;
}

void registerMemberWidgetTemplates(engine::Runtime& runtime) {
    // A prefab already registered under the name stays.
    for (const char* widget :
         {"GUI_CEO_Common_World_GamerStatus", "GUI_CEO_Common_World_Task_Info"})
        if (!runtime.hasPrefab(widget)) runtime.registerPrefab(widget, [](engine::GameObject&) {});
}

}  // namespace house
