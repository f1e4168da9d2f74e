#include "house/member_presence_ports.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "house/game_mode_spawner_manager.h"

namespace house {
namespace {

void notBuilt(const std::string& operation) {
    engine::Log::error("NOT BUILT: " + operation);
}

std::shared_ptr<MemberHandsPort>& installedHands() {
    static std::shared_ptr<MemberHandsPort> port = std::make_shared<MemberHandsPort>();
    return port;
}

std::shared_ptr<SceneExitPort>& installedExit() {
    static std::shared_ptr<SceneExitPort> port = std::make_shared<SpawnerSceneExitPort>();
    return port;
}

}  // namespace

void NotBuiltMemberWidgetsPort::AddStatusInfo(engine::GameObject&, GamerStatusInfo info) {
    notBuilt("UICEOWorld_GamerStatus.AddStatusInfo " + enumName(info));
}
void NotBuiltMemberWidgetsPort::RemoveStatusInfo(engine::GameObject&, GamerStatusInfo info) {
    notBuilt("UICEOWorld_GamerStatus.RemoveStatusInfo " + enumName(info));
}
void NotBuiltMemberWidgetsPort::setParentStatusInfoVisibility(engine::GameObject&, bool) {
    notBuilt("UICEOWorld_GamerStatus.setParentStatusInfoVisibility");
}
void NotBuiltMemberWidgetsPort::SetData(engine::GameObject&, assets::ResourceHandle&, float,
                                        float) {
    notBuilt("UICEOWorld_TaskInfo.SetData");
}
void NotBuiltMemberWidgetsPort::ClearInside(engine::GameObject&) {
    notBuilt("UICEOWorld_TaskInfo.ClearInside");
}

engine::Transform* SpawnerSceneExitPort::GetExitAnchor() {
    GameMode_SpawnerManager* spawner = GameMode_SpawnerManager::Current();
    return spawner ? spawner->GetExitAnchor() : nullptr;
}

MemberHandsPort& memberHands() {
    return *installedHands();
}
SceneExitPort& sceneExit() {
    return *installedExit();
}
void installMemberHandsPort(std::shared_ptr<MemberHandsPort> port) {
    installedHands() = port ? std::move(port) : std::make_shared<MemberHandsPort>();
}
void installSceneExitPort(std::shared_ptr<SceneExitPort> port) {
    installedExit() = port ? std::move(port) : std::make_shared<SpawnerSceneExitPort>();
}

void registerMemberWidgetTemplates(engine::Runtime& runtime) {
    for (const char* widget :
         {"GUI_CEO_Common_World_GamerStatus", "GUI_CEO_Common_World_Task_Info"})
        if (!runtime.hasPrefab(widget)) runtime.registerPrefab(widget, [](engine::GameObject&) {});
}

}  // namespace house
