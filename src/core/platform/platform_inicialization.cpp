/*
 * Starts the platform's initialiser from a prefab and lets it switch on scene content before
 * running its callbacks. The manager adds the splash's start to those callbacks, so the splash
 * goes on once the content is active.
 */
#include "core/platform/platform_inicialization.h"

#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/core/runtime.h"
#include "engine/world/mesh_renderer.h"

namespace core {

void PlatformInicialization::EnableContent(bool enable) {
    for (auto& content : m_Content)
        if (content) content->setActive(true);
    if (m_ChildrenOfThisObject) {
        auto children = transform().children();
        for (auto* child : children)
            child->gameObject().setActive(true);
    }
    MobileInicialization::EnableContent(enable);
    // Runs over a copy, so a callback may add to or clear m_action without disturbing the loop.
    auto actions = m_action;
    for (auto& action : actions)
        if (action) action();
}

void PlatformInicialization::start() {
    engine::Log::debug("CREADITO");
    CheckEnableContent();
}

void PlatformInicializationManager::start() {
    platformList.clear();
    // Index 1 is used below, so a list of one entry is not enough.
    if (Inicializators.size() < 2) {
        engine::Log::error("PlatformInicializationManager needs two initialiser assets");
        return;
    }
    engine::GameObject* object = engine::Runtime::get().instantiate(Inicializators[1]);
    auto* platform = object ? object->getComponent<PlatformInicialization>() : nullptr;
    if (!platform) return;
    // Has to be in the list before the platform's start() runs, since that is where the callbacks
    // are called.
    if (splashStart) platform->m_action.push_back(splashStart);
    platformList.push_back(platform);
}

void PlatformInicializationManager::onDisable() {
    platformList.clear();
}

std::string Platforms::GetGameLanguage() {
    return engine::Application::systemLanguage();
}

void HideOnPlay::awake() {
    gameObject().setActive(false);
}

void HideMeshOnPlay::awake() {
    if (auto* mesh = gameObject().getComponent<engine::MeshRenderer>()) mesh->setEnabled(false);
}

}  // namespace core
