#include <benchmark/benchmark.h>

#include "bench_club_hud.h"
#include "engine/core/resets.h"
#include "engine/render/draw_list.h"
#include "engine/render/font_library.h"
#include "engine/render/text_metrics.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_pass.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_layout_cache.h"
#include "ui/club/hud/hud_layout.h"
#include "ui/club/hud/ui_ceo_hud.h"
#include "ui/toolkit/layout_interpreter.h"

namespace {

// The canvas pass (layout and draw commands) on frames where nothing changed, at the height in
// pixels given (16:9). With `cold` the laid-out text is forgotten before every frame, as when
// every label was measured again each frame.
void hudCanvasPass(benchmark::State& state, bool cold) {
    engine::render::FontLibrary fonts;
    if (!fonts.available()) {
        state.SkipWithError("the game's fonts are not installed");
        return;
    }
    openClubHudBench("vantaro_hud_canvas_pass_bench");
    engine::render::setTextMetrics(&fonts);
    int height = static_cast<int>(state.range(0)), width = height * 16 / 9;
    engine::render::DrawList list;
    engine::ui::collectCanvases(list, width, height);
    for (auto _ : state) {
        if (cold) engine::ui::TextLayoutCache::clear();
        list.clear();
        engine::ui::collectCanvases(list, width, height);
        benchmark::DoNotOptimize(list.commands.data());
    }
    state.counters["commands"] = static_cast<double>(list.commands.size());
    engine::render::setTextMetrics(nullptr);
    engine::Resets::resetAll();
}

void BM_HudCanvasPassUnchanged(benchmark::State& state) {
    hudCanvasPass(state, false);
}

void BM_HudCanvasPassTextMeasuredAgain(benchmark::State& state) {
    hudCanvasPass(state, true);
}

}  // namespace

BENCHMARK(BM_HudCanvasPassUnchanged)->Arg(720)->Arg(1080)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HudCanvasPassTextMeasuredAgain)->Arg(720)->Arg(1080)->Unit(benchmark::kMillisecond);
