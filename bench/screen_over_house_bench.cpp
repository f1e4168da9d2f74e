#include <benchmark/benchmark.h>

#include <time.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../tests/club/house/first_house_player.h"
#include "app/game_content.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/core/resets.h"
#include "engine/core/runtime.h"
#include "engine/platform/sdl_backend.h"
#include "first_house_entry.h"
#include "side_by_side.h"
#include "ui/club/hud/ui_ceo_hud.h"
#include "ui/framework/game_mode_gui_manager.h"

namespace {

// The process's CPU time, the rasteriser's threads included.
double cpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The canvas pass alone over the last frame, in CPU seconds.
double canvasCpu(engine::HeadlessBackend& backend) {
    const double start = cpuSeconds();
    backend.renderCanvases();
    return cpuSeconds() - start;
}

// One whole frame of the game: its update and its drawing, in CPU seconds.
double frameCpu(engine::Runtime& rt, engine::HeadlessBackend& backend) {
    const double start = cpuSeconds();
    rt.frame();
    backend.renderFrame();
    return cpuSeconds() - start;
}

struct HouseScreen {
    const char* name;
    void (ui::UICEOHUD::*press)();
};

constexpr HouseScreen kScreens[] = {
    {"calendar", &ui::UICEOHUD::OnCalendarButton},
    {"market", &ui::UICEOHUD::OnMercadoButton},
    {"players", &ui::UICEOHUD::OnPlayersButton},
    {"web", &ui::UICEOHUD::OnWebButton},
};

// The first house with its HUD, then one screen opened over it by its bottom-menu button: the
// house frame, the screen's first frame and its steady frame (CPU, medians), and their ratios
// to the house frame. Goals: steady at most 1.2 times the house frame, first at most 1.5.
void BM_ScreenOverHouse(benchmark::State& state) {
    const HouseScreen& screen = kScreens[state.range(0)];
    const int width = static_cast<int>(state.range(1)), height = static_cast<int>(state.range(2));
    state.SetLabel(screen.name);
    engine::Log::setConsoleEnabled(false);
    const auto root = std::filesystem::temp_directory_path() / "vantaro_screen_over_house_bench";
    engine::Paths::setRoot(root);
    vantaro::installPorts();
    vantaro::registerResets();
    engine::Resets::resetAll();
    engine::Runtime& rt = engine::Runtime::get();
    auto backend = engine::HeadlessBackend::create(width, height);
    if (!backend || !backend->drawing()) {
        state.SkipWithError("no drawing context");
        return;
    }
    rt.setBackend(backend.get());
    backend->addCanvasPass(vantaro::drawScreens);
    if (!bench_house::enterFirstHouse(rt, true)) {
        state.SkipWithError("the first house did not load");
        return;
    }
    for (int i = 0; i < 120; ++i) {
        first_house::answerHoldingScreens();
        rt.frame();
    }
    backend->renderFrame();
    std::vector<double> house, first, steady, houseCanvas, screenCanvas;
    for (auto _ : state) {
        for (int i = 0; i < 20; ++i)
            house.push_back(frameCpu(rt, *backend));
        houseCanvas.push_back(canvasCpu(*backend));
        auto* hud = rt.findObjectOfType<ui::UICEOHUD>();
        if (!hud) {
            state.SkipWithError("no HUD");
            break;
        }
        (hud->*screen.press)();
        const double firstSeconds = frameCpu(rt, *backend);
        first.push_back(firstSeconds);
        state.SetIterationTime(firstSeconds);
        for (int i = 0; i < 10; ++i)
            frameCpu(rt, *backend);
        for (int i = 0; i < 20; ++i)
            steady.push_back(frameCpu(rt, *backend));
        screenCanvas.push_back(canvasCpu(*backend));
        state.PauseTiming();
        // VANTARO_SCREEN_OVER_HOUSE_SHOTS=<prefix> keeps the steady frame's picture.
        if (const char* path = std::getenv("VANTARO_SCREEN_OVER_HOUSE_SHOTS"))
            backend->saveScreenshot(std::string(path) + "_" + screen.name + "_" +
                                    std::to_string(width) + ".png");
        // Back to the house: the screen closed as Escape closes it.
        if (auto* gui = rt.findObjectOfType<ui::GameMode_GUIManager>())
            gui->CloseTopScreenRequest();
        for (int i = 0; i < 30; ++i)
            rt.frame();
        state.ResumeTiming();
    }
    const double h = bench_support::medianOf(house);
    state.counters["house_ms"] = h * 1e3;
    state.counters["first_ms"] = bench_support::medianOf(first) * 1e3;
    state.counters["steady_ms"] = bench_support::medianOf(steady) * 1e3;
    state.counters["house_canvas_ms"] = bench_support::medianOf(houseCanvas) * 1e3;
    state.counters["screen_canvas_ms"] = bench_support::medianOf(screenCanvas) * 1e3;
    state.counters["first_ratio"] = h > 0 ? bench_support::medianOf(first) / h : 0.0;
    state.counters["steady_ratio"] = h > 0 ? bench_support::medianOf(steady) / h : 0.0;
    rt.setBackend(nullptr);
    engine::Resets::resetAll();
    backend.reset();
    std::filesystem::remove_all(root);
}
BENCHMARK(BM_ScreenOverHouse)
    ->ArgsProduct({{0, 1, 2, 3}, {1280}, {720}})
    ->ArgsProduct({{0, 1, 2, 3}, {1920}, {1080}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace
