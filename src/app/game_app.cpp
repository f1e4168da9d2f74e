#include "app/game_app.h"

#include <SDL.h>

#include <memory>

#include "app/game_content.h"
#include "app/screen_preview.h"
#include "assets/resource_catalog.h"
#include "engine/audio/audio_output.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/platform/external_page.h"
#include "engine/platform/sdl_backend.h"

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

    const int width = options.width.value_or(kWidth);
    const int height = options.height.value_or(kHeight);
    std::unique_ptr<SdlBackendBase> backend;
    bool headless = options.headless;
    if (!headless) {
        backend = WindowBackend::create("Vantaro", width, height);
        if (!backend) {
            Log::warning("Running headless");
            headless = true;
        }
    }
    if (headless) {
        auto offScreen = HeadlessBackend::create(width, height);
        // Without a frame to save, nothing needs the drawing context.
        if (offScreen) offScreen->setDrawingBeforeSave(!options.screenshot.empty());
        backend = std::move(offScreen);
    }
    if (!backend) {
        Log::error("No back end could be started");
        return 1;
    }

    Runtime& runtime = Runtime::get();
    runtime.setBackend(backend.get());
    if (headless) runtime.setFixedDelta(kHeadlessDelta);
    AudioOutput::get().setHeadless(headless);
    ExternalPage::setBrowserEnabled(!headless);

    registerGameContent(runtime, *backend);
    int status = 0;
    if (!options.openScreen.empty()) {
        if (!openScreenAlone(runtime, options.openScreen)) status = 1;
    } else if (auto scenes = runtime.sceneNames(); !scenes.empty()) {
        runtime.loadScene(scenes.front());
    }

    int frames = 0;
    while (!runtime.quitRequested()) {
        if (options.frames && frames >= *options.frames) break;
        // Said once the first frame is out, as it lists every asset folder.
        if (frames == 1) assets::reportMissingEntries();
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
