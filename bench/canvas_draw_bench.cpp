/*
 * Measures drawing a ready-made draw list in a headless OpenGL backend, without any interface
 * objects or layout. The list is built once by widgetScreen, and a canvas pass copies its commands
 * into the backend's list on every frame. One untimed frame comes first, then the loop times whole
 * frames.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/platform/sdl_backend.h"
#include "engine/render/draw_list.h"

namespace {

using namespace engine::render;

// A screen's worth of widgets drawn headless: each a nine-slice panel, a filled bar, an icon
// and a label, in a grid over a 1280x720 frame; milliseconds per drawn frame.
DrawList widgetScreen(int widgets) {
    // Both textures are shared by every widget, so the number of textures stays at two however
    // many widgets are asked for.
    auto panel = std::make_shared<engine::Texture>(16, 16);
    panel->fill({200, 200, 210, 255});
    auto icon = std::make_shared<engine::Texture>(32, 32);
    icon->fill({90, 160, 220, 255});
    DrawList list;
    const int columns = 20;
    for (int i = 0; i < widgets; ++i) {
        // The integer division picks the row: widget 23 lands in column 3 of row 1, at x 192 and y
        // 28. Twenty columns fill the 1280 width, and 500 widgets make 25 rows, 700 high, inside
        // the 720.
        float x = static_cast<float>(i % columns) * 64, y = static_cast<float>(i / columns) * 28;
        list.commands.emplace_back(
            NineSlice{{x, y, 62, 26}, engine::Color::white(), panel, 4, 4, 4, 4});
        Quad bar{{x + 2, y + 20, 58, 4}, engine::Color::green()};
        // The fill cycles through ten steps from 0 to 0.9: widget 7 gets 0.7, widget 10 is empty
        // again.
        bar.fill = {FillMethod::Horizontal, 0, static_cast<float>(i % 10) / 10};
        list.commands.emplace_back(bar);
        list.commands.emplace_back(Quad{{x + 2, y + 2, 16, 16}, engine::Color::white(), icon});
        list.commands.emplace_back(TextRun{x + 20, y + 15, "Item " + std::to_string(i),
                                           FontStyle{12}, engine::Color::black()});
    }
    return list;
}

void BM_CanvasDrawHeadless(benchmark::State& state) {
    engine::Log::setConsoleEnabled(false);
    auto backend = engine::HeadlessBackend::create(1280, 720);
    if (!backend || !backend->drawing()) {
        state.SkipWithError("no OpenGL context on the surfaceless platform");
        return;
    }
    DrawList list = widgetScreen(static_cast<int>(state.range(0)));
    // The list is captured by reference and must stay alive for each renderFrame below; copying
    // its commands is part of the timed frame.
    backend->addCanvasPass([&list](DrawList& out, int, int) {
        out.commands.insert(out.commands.end(), list.commands.begin(), list.commands.end());
    });
    backend->renderFrame();  // glyphs into the atlas, textures up
    for (auto _ : state)
        backend->renderFrame();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

}  // namespace

// With 0 widgets the run gives the cost of an empty frame, to be subtracted from that of 500.
BENCHMARK(BM_CanvasDrawHeadless)->Arg(0)->Arg(500)->Unit(benchmark::kMillisecond);
