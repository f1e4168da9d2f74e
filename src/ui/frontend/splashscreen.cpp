/*
 * Runs two waits that do not depend on each other: start applies the options and shows the logo,
 * while CountToMoveToScene begins the launch wait that ends in MoveToScene. The end of the logo
 * routine triggers nothing.
 */
#include "ui/frontend/splashscreen.h"

#include "core/options/game_options.h"
#include "core/scene/scene_loader.h"
#include "engine/core/log.h"
#include "input/input_event_manager.h"
#include "ui/frontend/loading.h"

namespace ui {

using core::SceneLoader;
using core::SceneType;

void Splashscreen::start() {
    core::GameOptions::SetInitialValues();
    core::GameOptions::SetSceneInitialValues();
    startRoutine(logoRoutine());
}

engine::Routine Splashscreen::logoRoutine() {
    if (zanthGO) zanthGO->setActive(true);
    co_await engine::seconds(waitTime);
    co_await engine::nextFrame();
}

void Splashscreen::CountToMoveToScene() {
    startRoutine(launchRoutine());
}

engine::Routine Splashscreen::launchRoutine() {
    engine::Log::debug("A ESPERAR");
    // With the default `waitTime` of 4 this is 8 seconds, counted from CountToMoveToScene and not
    // from start.
    co_await engine::seconds(2 * waitTime);
    engine::Log::info("LETSGO");
    MoveToScene();
}

void Splashscreen::MoveToScene() {
    input::InputEventManager::SetControlFirstTime();
    input::InputEventManager::ConfigureInputFirstExecution();
    SceneLoader::LoadScene(SceneType::MAIN, false);
    Loading::Show();
}

}  // namespace ui
