#include "app/game_session.h"

#include <SDL.h>

#include <cstdlib>

#include "app/display_port.h"
#include "app/game_content.h"
#include "assets/resource_catalog.h"
#include "base/ports/port_slot.h"
#include "core/options/game_options.h"
#include "engine/audio/audio_output.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/core/runtime.h"
#include "engine/platform/external_page.h"
#include "engine/platform/sdl_backend.h"
#include "engine/platform/sdl_library.h"
#include "preview/screen_preview.h"

namespace vantaro {
namespace {
constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr uint32_t kPreviewSeed = 1;
// The desktop entry's StartupWMClass, and the window's icon among the resources.
constexpr const char* kWindowClass = "vantaro";
constexpr const char* kWindowIcon = "GUI/Logo/vantaro_logo.png";

// F11 and Alt+Return switch between full screen and a window, and a window the player resizes
// keeps its size: both are kept in the options.
void listenToTheWindow(engine::SdlBackendBase& backend) {
    auto* window = dynamic_cast<engine::WindowBackend*>(&backend);
    if (!window) return;
    window->onFullScreenToggleAsked([] {
        core::GameOptions::Graphics& graphics = core::GameOptions::GetGraphicsOptions();
        graphics.fullScreen = !graphics.fullScreen;
        core::GameOptions::Save();
        core::GameOptions::UpdateGraphicValues();
    });
    window->onResizedByThePlayer([](int width, int height) {
        core::GameOptions::Graphics& graphics = core::GameOptions::GetGraphicsOptions();
        if (graphics.fullScreen) return;
        graphics.resolution.width = width;
        graphics.resolution.height = height;
        core::GameOptions::Save();
    });
}
}  // namespace

GameSession::GameSession() = default;

GameSession::~GameSession() {
    if (started_) finish();
}

bool GameSession::start(const LaunchOptions& options) {
    using namespace engine;
    options_ = options;
    if (!options.dataRoot.empty()) Paths::setRoot(options.dataRoot);
    // Earlier versions kept the NPC presets in the config folder.
    Paths::moveFromFormerPlace(Paths::formerApplicationData() / "StreamingAssets",
                               Paths::applicationData() / "StreamingAssets");
    // A screen opened alone shows the same fixture every time, unless a seed is asked for.
    if (options.seed)
        Random::seed(*options.seed);
    else if (!options.openScreen.empty())
        Random::seed(kPreviewSeed);

    const int width = options.width.value_or(kWidth);
    const int height = options.height.value_or(kHeight);
    headless_ = options.headless;
    // Without SDL2 no window can be opened (its error line names the package); a headless run
    // goes on without it.
    if (!headless_ && !SdlLibrary::get()) return false;
    if (!headless_) {
        // The desktop matches the window to its entry by class, whatever the executable is
        // called; a class already chosen in the environment stays.
        setenv("SDL_VIDEO_X11_WMCLASS", kWindowClass, 0);
        setenv("SDL_VIDEO_WAYLAND_WMCLASS", kWindowClass, 0);
        auto window = WindowBackend::create("Vantaro", width, height);
        if (window) window->setIcon(Resources::root() / kWindowIcon);
        backend_ = std::move(window);
        if (!backend_) {
            Log::warning("Running headless");
            headless_ = true;
        }
    }
    if (headless_) {
        auto offScreen = HeadlessBackend::create(width, height);
        // Without a frame to save, nothing needs the drawing context.
        if (offScreen) offScreen->setDrawingBeforeSave(!options.screenshot.empty());
        backend_ = std::move(offScreen);
    }
    if (!backend_) {
        Log::error("No back end could be started");
        return false;
    }

    // A window makes its drawing context and first shaders now, so its first frame is an
    // ordinary one. A headless run draws no frame until it saves one, and makes them then: a
    // warm-up draw would only add to a one-frame shot.
    if (!headless_) backend_->prepareDrawing();
    // A window is played in: the world's states are made too, not in the frame that first
    // shows a highlight.
    if (!headless_) backend_->prepareWorldStates();

    Runtime& runtime = Runtime::get();
    runtime.setBackend(backend_.get());
    if (headless_) runtime.setFixedDelta(kHeadlessFrameSeconds);
    AudioOutput::get().setHeadless(headless_);
    // A window opens its sound device now: finding one (or finding there is none) can take a
    // tenth of a second, which belongs to start-up rather than to the frame of the first sound.
    if (!headless_) AudioOutput::get().ensureOpen();
    ExternalPage::setBrowserEnabled(!headless_);

    registerGameContent(runtime, *backend_);
    // A window takes the saved display settings now: switching to full screen can wait on the
    // window manager, which belongs to start-up rather than to the first frame's update.
    if (!headless_) {
        if (options.width || options.fullScreen)
            base::installPort<core::DisplayPort>(std::make_shared<BackendDisplayPort>(
                *backend_, LaunchDisplayChoice{options.width, options.height, options.fullScreen}));
        listenToTheWindow(*backend_);
        core::GameOptions::UpdateGraphicValues();
    }
    started_ = true;
    if (!options.openScreen.empty()) {
        if (!openScreenAlone(runtime, options.openScreen)) status_ = 1;
    } else if (auto scenes = runtime.sceneNames(); !scenes.empty()) {
        runtime.loadScene(scenes.front());
    }
    return true;
}

void GameSession::frame() {
    // Said once the first frame is out, as it lists every asset folder.
    if (frames_ == 1) assets::reportMissingEntries();
    engine::Runtime::get().frame();
    ++frames_;
}

bool GameSession::quitRequested() const {
    return engine::Runtime::get().quitRequested();
}

int GameSession::finish() {
    using namespace engine;
    if (!started_) return status_;
    started_ = false;
    // The screenshot shows the last frame, before the quit reaches the components.
    if (!options_.screenshot.empty() && !backend_->saveScreenshot(options_.screenshot)) status_ = 1;
    Runtime& runtime = Runtime::get();
    runtime.applicationQuit();

    runtime.setBackend(nullptr);
    disconnectDisplayOptions();
    Runtime::reset();
    backend_.reset();
    AudioOutput::get().close();
    if (const SdlLibrary* sdl = SdlLibrary::ifOpened()) sdl->quit();
    return status_;
}

}  // namespace vantaro
