#include "app/game_app.h"

#include <SDL.h>

#include <memory>

#include "app/game_content.h"
#include "core/game_mode/game_mode_base.h"
#include "engine/audio/audio_output.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/platform/sdl_backend.h"
#include "ui/framework/game_mode_gui_manager.h"

using core::GameMode_Base;
using core::GM;

namespace vantaro {
namespace {
constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr float kHeadlessDelta = 1.0f / 60.0f;
constexpr const char* kMainScene = "Main";
constexpr int kMaxStartFrames = 600;

// Starts in the main scene and opens the screen over it once its game mode has loaded.
bool openScreenOverMainScene(engine::Runtime& runtime, const std::string& screen) {
    runtime.loadScene(kMainScene);
    for (int i = 0; i < kMaxStartFrames; ++i) {
        if (GameMode_Base* mode = GM::Get(); mode && mode->GameLoaded()) break;
        runtime.frame();
    }
    ui::GameMode_GUIManager* manager = ui::UI::Get();
    auto type = parseEnum<ui::GUIType>(screen);
    if (!manager || !type) return false;
    manager->ShowGUI(*type);
    if (!manager->IsScreenOpen(*type)) {
        engine::Log::error("The screen " + screen + " did not open");
        return false;
    }
    return true;
}
}  // namespace

int runGame(const LaunchOptions& options) {
    using namespace engine;
    if (!options.dataRoot.empty()) Paths::setRoot(options.dataRoot);
    if (options.seed) Random::seed(*options.seed);

    std::unique_ptr<SdlBackendBase> backend;
    bool headless = options.headless;
    if (!headless) {
        backend = WindowBackend::create("Vantaro", kWidth, kHeight);
        if (!backend) {
            Log::warning("Running headless");
            headless = true;
        }
    }
    if (headless) backend = HeadlessBackend::create(kWidth, kHeight);
    if (!backend) {
        Log::error("No back end could be started");
        return 1;
    }

    Runtime& runtime = Runtime::get();
    runtime.setBackend(backend.get());
    if (headless) runtime.setFixedDelta(kHeadlessDelta);
    AudioOutput::get().setHeadless(headless);

    registerGameContent(runtime, *backend);
    int status = 0;
    if (!options.openScreen.empty()) {
        if (!openScreenOverMainScene(runtime, options.openScreen)) status = 1;
    } else if (auto scenes = runtime.sceneNames(); !scenes.empty()) {
        runtime.loadScene(scenes.front());
    }

    int frames = 0;
    while (!runtime.quitRequested()) {
        if (options.frames && frames >= *options.frames) break;
        runtime.frame();
        ++frames;
    }
    // The screenshot shows the last frame, before the quit reaches the components.
    if (!options.screenshot.empty() && !backend->saveScreenshot(options.screenshot)) status = 1;
    runtime.applicationQuit();

    runtime.setBackend(nullptr);
    disconnectDisplayOptions();
    Runtime::reset();
    backend.reset();
    AudioOutput::get().close();
    SDL_Quit();
    return status;
}

}  // namespace vantaro
