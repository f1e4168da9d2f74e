#include "ui/frontend/splashscreen.h"

#include "core/scene/scene_loader.h"
#include "input/input_manager.h"
#include "ui/frontend/loading.h"

namespace ui {

using core::SceneLoader;
using core::SceneType;

void Splashscreen::CountToMoveToScene() {
    startRoutine(countRoutine(logoTime * 2));
}

engine::Routine Splashscreen::countRoutine(float wait) {
    co_await engine::seconds(wait);
    input::InputEventManager::SetControlFirstTime();
    input::InputEventManager::ConfigureInputFirstExecution();
    SceneLoader::LoadScene(SceneType::MAIN);
    Loading::Show();
}

}  // namespace ui
