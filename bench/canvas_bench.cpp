/*
 * Measures the cost of turning a 500-widget interface into draw commands, and of drawing it
 * headless with the pixels read back. The benchmarks share buildScreen, which fills the global
 * runtime with one canvas, so each resets the runtime before building and again when it ends.
 * Three of them time collectCanvases alone: without set text metrics, with real fonts on an
 * unchanged screen, and with the text layout cache emptied before each pass. The fourth hands that
 * same function to a headless backend.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/runtime.h"
#include "engine/platform/sdl_backend.h"
#include "engine/render/draw_list.h"
#include "engine/render/font_library.h"
#include "engine/render/text_metrics.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_pass.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/text_layout_cache.h"

namespace {

// A screen of 500 widgets: 50 rows in a vertical layout, each a panel with an icon, two rich
// labels, a button with its label and a bar (ten widgets a row).
void buildScreen() {
    using namespace engine::ui;
    auto* root = engine::GameObject::create("Canvas");
    root->addComponent<Canvas>();
    root->addComponent<CanvasScaler>()->matchWidthOrHeight = 1;
    auto* list = engine::GameObject::create("List");
    list->transform().setParent(&root->transform(), false);
    rectTransformOf(*list).stretch(40, 40, 40, 40);
    // With rows 18 high and a spacing of 2, fifty rows take 50 * 18 + 49 * 2 = 998 units.
    list->addComponent<VerticalLayoutGroup>()->spacing = 2;
    auto add = [](engine::GameObject& parent, const char* name, Rect rect) {
        auto* o = engine::GameObject::create(name);
        o->transform().setParent(&parent.transform(), false);
        rectTransformOf(*o).setTopLeft(rect.x, rect.y, rect.width, rect.height);
        return o;
    };
    for (int row = 0; row < 50; ++row) {
        auto* panel = add(*list, "Row", {0, 0, 0, 18});
        panel->addComponent<Image>()->color = {0.1f, 0.1f, 0.15f, 1};
        add(*panel, "Icon", {4, 2, 14, 14})->addComponent<Image>();
        auto* name = add(*panel, "Name", {24, 0, 500, 18})->addComponent<Text>();
        name->fontSize = 14;
        // The row number makes each name a different text with its own markup, while the value and
        // button texts below are the same in every row.
        name->setText("Gamer <b>" + std::to_string(row) + "</b> <color=#80FF80>ready</color>");
        auto* value = add(*panel, "Value", {540, 0, 300, 18})->addComponent<Text>();
        value->fontSize = 14;
        value->setText("Followers 12,345 and a longer text that wraps at the end of its box");
        auto* button = add(*panel, "Button", {860, 1, 160, 16});
        auto* background = button->addComponent<Image>();
        button->addComponent<Button>()->targetGraphic = engine::Ref<Graphic>(background);
        auto* label = add(*button, "Label", {0, 0, 160, 16})->addComponent<Text>();
        label->fontSize = 12;
        label->setText("Details");
        auto* bar = add(*panel, "Bar", {1040, 4, 300, 10})->addComponent<Image>();
        bar->type = Image::Type::Filled;
        // The bars run from 0 in row 0 to 0.98 in row 49, so the fill differs from row to row; row
        // 25 gives 0.5.
        bar->setFillAmount(static_cast<float>(row) / 50);
        add(*panel, "Frame", {1360, 2, 14, 14})->addComponent<Image>();
        add(*panel, "Badge", {1380, 2, 14, 14})->addComponent<RawImage>();
    }
}

void BM_CanvasPass500Widgets(benchmark::State& state) {
    engine::Runtime::reset();
    engine::Runtime::get().setFixedDelta(1.0f / 60.0f);
    buildScreen();
    engine::render::DrawList list;
    // No pass is made before the loop, so the first iteration also carries the work of a screen
    // seen for the first time.
    for (auto _ : state) {
        list.clear();
        engine::ui::collectCanvases(list, 1920, 1080);
        benchmark::DoNotOptimize(list.commands.data());
    }
    state.counters["commands"] = static_cast<double>(list.commands.size());
    engine::ui::resetCanvasLayer();
    engine::Runtime::reset();
}

// The same screen measured with the game's fonts, on frames where nothing changed. With `cold`
// the laid-out text is forgotten before every frame, as when every label was measured again.
void canvasPassWithFonts(benchmark::State& state, bool cold) {
    // The library must outlive its use as text metrics, since only its address is handed over
    // below.
    engine::render::FontLibrary fonts;
    // Checked before any global state is touched, so this early return has nothing to undo.
    if (!fonts.available()) {
        state.SkipWithError("the game's fonts are not installed");
        return;
    }
    engine::Runtime::reset();
    engine::Runtime::get().setFixedDelta(1.0f / 60.0f);
    engine::render::setTextMetrics(&fonts);
    buildScreen();
    engine::render::DrawList list;
    // An untimed pass takes the first layout and text measuring out of the loop, so the warm case
    // times frames with nothing new.
    engine::ui::collectCanvases(list, 1920, 1080);
    for (auto _ : state) {
        // The clearing lies inside the timed loop, so the cold figure includes it besides the new
        // measuring.
        if (cold) engine::ui::TextLayoutCache::clear();
        list.clear();
        engine::ui::collectCanvases(list, 1920, 1080);
        benchmark::DoNotOptimize(list.commands.data());
    }
    state.counters["commands"] = static_cast<double>(list.commands.size());
    // The global pointer is taken back before the local font library is destroyed on return.
    engine::render::setTextMetrics(nullptr);
    engine::ui::resetCanvasLayer();
    engine::Runtime::reset();
}

void BM_CanvasPass500WidgetsUnchanged(benchmark::State& state) {
    canvasPassWithFonts(state, false);
}

void BM_CanvasPass500WidgetsTextMeasuredAgain(benchmark::State& state) {
    canvasPassWithFonts(state, true);
}

// The same screen laid out and drawn by the headless renderer and read back, as for a saved frame.
void BM_CanvasDraw500Widgets(benchmark::State& state) {
    engine::Runtime::reset();
    engine::Runtime::get().setFixedDelta(1.0f / 60.0f);
    auto backend = engine::HeadlessBackend::create(1920, 1080);
    if (!backend || !backend->drawing()) {
        state.SkipWithError("no OpenGL context on the surfaceless platform");
        return;
    }
    buildScreen();
    // The backend calls the collector on each captured frame, so layout, drawing and read-back are
    // timed together.
    backend->addCanvasPass(engine::ui::collectCanvases);
    engine::Texture frame;
    for (auto _ : state) {
        backend->capture(frame);
        benchmark::DoNotOptimize(frame.data());
    }
    // The backend is released explicitly while the scene still exists; otherwise it would live
    // until the function returns, after the runtime's reset.
    backend.reset();
    engine::ui::resetCanvasLayer();
    engine::Runtime::reset();
}

}  // namespace

BENCHMARK(BM_CanvasPass500Widgets)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CanvasPass500WidgetsUnchanged)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CanvasPass500WidgetsTextMeasuredAgain)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CanvasDraw500Widgets)->Unit(benchmark::kMillisecond);
