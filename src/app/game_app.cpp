#include "app/game_app.h"

#include <SDL.h>

#include <memory>

#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/platform/sdl_backend.h"
#include "game_content.h"

namespace vantaro {
namespace {
constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr float kHeadlessDelta = 1.0f / 60.0f;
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

    registerGameContent(runtime, *backend);
    auto scenes = runtime.sceneNames();
    if (!scenes.empty()) runtime.loadScene(scenes.front());

    int frames = 0;
    while (!runtime.quitRequested()) {
        if (options.frames && frames >= *options.frames) break;
        runtime.frame();
        ++frames;
    }
    // The screenshot shows the last frame, before the quit reaches the components.
    int status = 0;
    if (!options.screenshot.empty() && !backend->saveScreenshot(options.screenshot)) status = 1;
    runtime.applicationQuit();

    runtime.setBackend(nullptr);
    disconnectDisplayOptions();
    Runtime::reset();
    backend.reset();
    SDL_Quit();
    return status;
}

}  // namespace vantaro
