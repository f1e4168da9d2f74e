#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../tests/club/house/first_house_player.h"
#include "app/game_content.h"
#include "bare_frame.h"
#include "engine/core/file_io.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/core/resets.h"
#include "engine/core/runtime.h"
#include "engine/platform/sdl_backend.h"
#include "engine/render/canvas_occlusion.h"
#include "engine/render/draw_list.h"
#include "engine/render/image_codec.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/render/world_frame.h"
#include "engine/ui/immediate_gui.h"
#include "engine/world/camera.h"
#include "engine/world/world_gather.h"
#include "first_house_entry.h"
#include "side_by_side.h"

namespace {

using Clock = std::chrono::steady_clock;

// The first house with its HUD at the size given, its members at their morning, and a bare
// program holding what one of its frames draws.
struct HouseAndBare {
    std::filesystem::path root;
    std::unique_ptr<engine::HeadlessBackend> backend;
    std::unique_ptr<bench_support::BareFrame> bare;
    std::string error;
    double pixelsApart = 1, gatherMs = 0;

    HouseAndBare(const char* name, int width, int height) {
        engine::Log::setConsoleEnabled(false);
        root = std::filesystem::temp_directory_path() / name;
        engine::Paths::setRoot(root);
        vantaro::installPorts();
        vantaro::registerResets();
        engine::Resets::resetAll();
        engine::Runtime& rt = engine::Runtime::get();
        backend = engine::HeadlessBackend::create(width, height);
        if (!backend || !backend->drawing()) {
            error = "no drawing context";
            return;
        }
        rt.setBackend(backend.get());
        backend->addCanvasPass(vantaro::drawScreens);
        if (!bench_house::enterFirstHouse(rt, true)) {
            error = "the first house did not load";
            return;
        }
        for (int i = 0; i < 120; ++i) {
            first_house::answerHoldingScreens();
            rt.frame();
        }
        // One frame drawn, so every glyph and texture is on the GPU, then what it draws: the
        // interface without what its opaque panels hide, and the world unshaded under them.
        backend->renderFrame();
        engine::render::DrawList interface;
        backend->collectCanvasPasses(interface);
        engine::ImmediateGui::appendDrawCommands(interface);
        const std::vector<engine::render::Rect> covered =
            engine::render::dropHiddenCommands(interface, backend->fonts());
        std::vector<engine::render::WorldFrame> views;
        for (bool toTargets : {true, false})
            for (engine::Camera* camera : engine::Camera::allCameras()) {
                if ((camera->targetTexture != nullptr) != toTargets) continue;
                views.emplace_back();
                engine::gatherWorld(*camera, views.back());
                if (!toTargets) {
                    views.back().width = width;
                    views.back().height = height;
                    views.back().covered = covered;
                }
            }
        // The world pass's own work on the CPU: every camera's view gathered.
        engine::render::WorldFrame scratch;
        const auto start = Clock::now();
        constexpr int kGathers = 200;
        for (int i = 0; i < kGathers; ++i)
            for (engine::Camera* camera : engine::Camera::allCameras())
                engine::gatherWorld(*camera, scratch);
        gatherMs =
            std::chrono::duration<double, std::milli>(Clock::now() - start).count() / kGathers;
        bare = bench_support::BareFrame::create(width, height, views, interface, backend->fonts(),
                                                error);
        if (!bare) return;
        // How far the two pictures of that frame lie apart.
        engine::Texture shown, bareShown;
        backend->capture(shown);
        bare->drawFrame();
        if (!bare->read(bareShown) || bareShown.width() != shown.width()) return;
        int apart = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) {
                const engine::Rgba8 p = shown.pixel(x, y), q = bareShown.pixel(x, y);
                apart += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 24;
            }
        pixelsApart = static_cast<double>(apart) / (shown.width() * shown.height());
        if (const char* path = std::getenv("VANTARO_BARE_FRAME_SHOTS")) {
            backend->saveScreenshot(std::string(path) + "_game.png");
            std::string png;
            if (engine::encodePng(bareShown, png).ok)
                engine::writeFileAtomic(std::string(path) + "_bare.png", png);
        }
    }
    ~HouseAndBare() {
        bare.reset();
        engine::Runtime::get().setBackend(nullptr);
        engine::Resets::resetAll();
        backend.reset();
        std::filesystem::remove_all(root);
    }
};

void countWhatIsDrawn(benchmark::State& state, const HouseAndBare& house) {
    const auto& counts = house.bare->counts();
    state.counters["pixels_apart"] = house.pixelsApart;
    state.counters["gather_ms"] = house.gatherMs;
    state.counters["triangles"] = static_cast<double>(counts.triangles);
    state.counters["quads"] = static_cast<double>(counts.quads);
    state.counters["glyphs"] = static_cast<double>(counts.glyphs);
    state.counters["bare_draws"] = static_cast<double>(counts.worldDraws + counts.canvasDraws);
}

// Times `game` and `reference` in every iteration while the house lives on between them
// (members walk, the day goes on), timed apart.
template <class Game, class Reference>
void whileTheHouseLives(benchmark::State& state, Game game, Reference reference) {
    std::vector<double> gameTimes, referenceTimes, updateTimes;
    engine::Runtime& rt = engine::Runtime::get();
    for (auto _ : state) {
        auto start = Clock::now();
        rt.frame();
        updateTimes.push_back(std::chrono::duration<double>(Clock::now() - start).count());
        start = Clock::now();
        game();
        const double gameSeconds = std::chrono::duration<double>(Clock::now() - start).count();
        start = Clock::now();
        reference();
        referenceTimes.push_back(std::chrono::duration<double>(Clock::now() - start).count());
        gameTimes.push_back(gameSeconds);
        state.SetIterationTime(gameSeconds);
    }
    const double g = bench_support::medianOf(gameTimes);
    const double r = bench_support::medianOf(referenceTimes);
    state.counters["game_ms"] = g * 1e3;
    state.counters["bare_ms"] = r * 1e3;
    state.counters["ratio"] = r > 0 ? g / r : 0.0;
    // The frame's updates, which a windowed frame adds to its drawing.
    state.counters["update_ms"] = bench_support::medianOf(updateTimes) * 1e3;
}

// The house's whole frame with its HUD (world and interface, drawn and waited for) against a
// bare program drawing the same triangles, quads and glyphs from static buffers. Goal: a ratio
// of 1.25 at most at both sizes, and 66 ms at most for the game's frame at 1920x1080.
void BM_HouseFrameAgainstBareDraw(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
    HouseAndBare house("vantaro_house_frame_bare_bench", width, height);
    if (!house.bare) {
        state.SkipWithError(house.error.c_str());
        return;
    }
    const auto uploadsBefore = house.backend->renderer()->textureUploads();
    whileTheHouseLives(
        state, [&] { house.backend->renderFrame(); }, [&] { house.bare->drawFrame(); });
    state.counters["uploads"] =
        static_cast<double>(house.backend->renderer()->textureUploads() - uploadsBefore);
    countWhatIsDrawn(state, house);
}
BENCHMARK(BM_HouseFrameAgainstBareDraw)
    ->Args({1280, 720})
    ->Args({1920, 1080})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(120);

// The interface pass alone (the HUD's canvases collected and drawn over the frame) against the
// bare program drawing the same quads and glyphs. Goal: a ratio of 2 at most.
void BM_HouseInterfacePassAgainstBareDraw(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
    HouseAndBare house("vantaro_house_interface_bare_bench", width, height);
    if (!house.bare) {
        state.SkipWithError(house.error.c_str());
        return;
    }
    house.backend->renderFrame();
    house.bare->drawFrame();
    const auto uploadsBefore = house.backend->renderer()->textureUploads();
    whileTheHouseLives(
        state, [&] { house.backend->renderCanvases(); }, [&] { house.bare->drawInterface(); });
    state.counters["uploads"] =
        static_cast<double>(house.backend->renderer()->textureUploads() - uploadsBefore);
    countWhatIsDrawn(state, house);
}
BENCHMARK(BM_HouseInterfacePassAgainstBareDraw)
    ->Args({1280, 720})
    ->Args({1920, 1080})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(120);

}  // namespace
