#pragma once

// A play-through's steps played once, headless from a fresh data root, as the play-through test
// plays them: what the benchmarks of whole careers and seasons measure.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/game_content.h"
#include "app/game_session.h"
#include "engine/core/log.h"
#include "engine/core/resets.h"
#include "engine/core/runtime.h"
#include "engine/platform/sdl_backend.h"
#include "play_through/harness/play_driver.h"
#include "play_through/harness/play_steps.h"

namespace bench {

struct PlayedOnce {
    bool started = false;
    play_through::Outcome outcome;
    int frames = 0;
    double seconds = 0;  // from the game's start to its last step
};

// How the steps are played: plainly, or with every frame handed to a hook (which steps it)
// and the back end ready to draw whenever the hook asks it to: off-screen, or in a window
// (which needs a display) whose frames are shown only when the hook asks. Either way the game
// steps by the headless run's fixed frame time, so the same steps play the same career.
struct PlayOptions {
    bool drawing = false;
    bool window = false;
    // Hears each frame with the driver (its step) and `draw`, which draws the frame as it stands
    // (in a window, swapped onto it) and waits for it; false when nothing can be drawn.
    std::function<void(const std::function<void()>& step, const play_through::PlayDriver& driver,
                       const std::function<bool()>& draw)>
        eachFrame;
    // Error lines the play goes on past (reported in the outcome); none: every one stops it.
    std::function<bool(const std::string&)> tolerated;
    // The frame's size in pixels; none for the default.
    std::optional<int> width, height;
};

inline PlayedOnce playOnce(const std::vector<play_through::Step>& steps, uint32_t seed,
                           const std::string& rootName, const PlayOptions& how = {}) {
    engine::Log::setConsoleEnabled(false);
    const auto root = std::filesystem::temp_directory_path() / rootName;
    vantaro::installPorts();
    vantaro::registerResets();
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root);
    engine::Resets::resetAll();
    PlayedOnce played;
    {
        engine::LogCapture log;
        const auto start = std::chrono::steady_clock::now();
        vantaro::LaunchOptions options;
        options.headless = !how.window;
        options.seed = seed;
        options.dataRoot = root.string();
        options.width = how.width;
        options.height = how.height;
        vantaro::GameSession session;
        played.started = session.start(options) && session.headless() == !how.window;
        if (played.started) {
            auto* offScreen = dynamic_cast<engine::HeadlessBackend*>(session.backend());
            auto* window = dynamic_cast<engine::WindowBackend*>(session.backend());
            // Drawn as a windowed start draws: what drawing first makes is made before frame 0.
            if (offScreen && how.drawing) {
                offScreen->setDrawingBeforeSave(true);
                offScreen->prepareDrawing();
                offScreen->prepareWorldStates();
            }
            std::function<bool()> draw = [] { return false; };
            if (offScreen && how.drawing) draw = [offScreen] { return offScreen->renderFrame(); };
            if (window) {
                engine::Runtime::get().setFixedDelta(vantaro::GameSession::kHeadlessFrameSeconds);
                window->holdFrames(how.drawing);
                draw = [window] { return window->showFrame(); };
            }
            play_through::PlayDriver driver(&session);
            if (how.eachFrame)
                driver.setFrameHook(
                    [&](const std::function<void()>& step) { how.eachFrame(step, driver, draw); });
            played.outcome = play_through::play(driver, steps, log, how.tolerated);
            played.frames = driver.framesRun();
            session.finish();
        }
        played.seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    engine::Resets::resetAll();
    std::filesystem::remove_all(root);
    return played;
}

}  // namespace bench
