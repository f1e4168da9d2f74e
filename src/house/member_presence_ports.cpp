/*
 * Answers calls for the members' world widgets with log lines, finds the scene's exit through the
 * current spawner, and registers empty templates for two widget names.
 */
#include "house/member_presence_ports.h"

#include "base/ports/port_slot.h"
#include "engine/core/runtime.h"
#include "house/game_mode_spawner_manager.h"

namespace house {
// The info's name goes into the log line, so that calls for different infos can be told apart.
void NotBuiltMemberWidgetsPort::AddStatusInfo(engine::GameObject&, GamerStatusInfo info) {
    base::notBuilt("UICEOWorld_GamerStatus.AddStatusInfo " + enumName(info));
}
void NotBuiltMemberWidgetsPort::RemoveStatusInfo(engine::GameObject&, GamerStatusInfo info) {
    base::notBuilt("UICEOWorld_GamerStatus.RemoveStatusInfo " + enumName(info));
}
void NotBuiltMemberWidgetsPort::setParentStatusInfoVisibility(engine::GameObject&, bool) {
    base::notBuilt("UICEOWorld_GamerStatus.setParentStatusInfoVisibility");
}
void NotBuiltMemberWidgetsPort::SetData(engine::GameObject&, assets::ResourceHandle&, float,
                                        float) {
    base::notBuilt("UICEOWorld_TaskInfo.SetData");
}
void NotBuiltMemberWidgetsPort::ClearInside(engine::GameObject&) {
    base::notBuilt("UICEOWorld_TaskInfo.ClearInside");
}

// Looks the spawner up on each call and gives null when there is none, so callers must expect
// null.
engine::Transform* SpawnerSceneExitPort::GetExitAnchor() {
    GameMode_SpawnerManager* spawner = GameMode_SpawnerManager::Current();
    return spawner ? spawner->GetExitAnchor() : nullptr;
}

void registerMemberWidgetTemplates(engine::Runtime& runtime) {
    // A name that is already registered keeps its prefab, so a second call changes nothing. The
    // builder registered here has an empty body and adds nothing to the object.
    for (const char* widget :
         {"GUI_CEO_Common_World_GamerStatus", "GUI_CEO_Common_World_Task_Info"})
        if (!runtime.hasPrefab(widget)) runtime.registerPrefab(widget, [](engine::GameObject&) {});
}

}  // namespace house
