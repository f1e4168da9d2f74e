#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "app/game_content.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/core/runtime.h"
#include "engine/platform/sdl_backend.h"
#include "engine/render/draw_list.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_pass.h"
#include "ui/framework/ui_screen_base.h"
#include "ui/layouts/frames.h"
#include "ui/toolkit/layout_interpreter.h"

namespace {

using namespace toolkit;

// A list row: a name, a value and a bar.
Node listLayout() {
    return Column("Body", {
                              Label("Players").font(36).height(56),
                              ScrollList("List", Row("Entry",
                                                     {
                                                         Label("name").unlocalized().flex(1, 0),
                                                         Label("value").unlocalized().width(200),
                                                         Bar("Form").size(240, 16),
                                                     })
                                                     .height(40)
                                                     .spacing(12))
                                  .spacing(4)
                                  .flex(0, 1),
                          });
}

layout::ScreenType screenType(bool withList) {
    layout::ScreenType type;
    type.assetPath = "Bench/GUI_Bench";
    type.titleKey = "_ui_title_players";
    type.layout = withList ? listLayout : nullptr;
    return type;
}

// A screen canvas holding a full-frame screen, with its list filled when it has one.
engine::GameObject& buildScreen(bool withList, int rows) {
    auto* canvas = engine::GameObject::create("Canvas");
    canvas->addComponent<engine::ui::Canvas>();
    auto* scaler = canvas->addComponent<engine::ui::CanvasScaler>();
    scaler->referenceResolution = {1920, 1080};
    scaler->matchWidthOrHeight = 1;
    auto* root = engine::GameObject::create("Screen");
    root->transform().setParent(&canvas->transform(), false);
    root->addComponent<ui::UIGenericScreen>();
    expandOnto(layout::frameTree(screenType(withList)), *root);
    if (withList)
        root->getComponentInChildren<ScrollListRows>()->fill(
            rows, [](engine::GameObject& row, int index) {
                auto texts = row.getComponentsInChildren<engine::ui::Text>();
                texts[0]->setText("Gamer " + std::to_string(index));
                texts[1]->setText(std::to_string(index * 37));
                row.getComponentInChildren<engine::ui::Image>()->setFillAmount(
                    static_cast<float>(index % 10) / 10);
            });
    return *canvas;
}

// The game's wiring, with preferences under a folder of the bench's own (the labels read the
// language from them).
void start() {
    engine::Log::setConsoleEnabled(false);
    engine::Paths::setRoot(std::filesystem::temp_directory_path() / "vantaro_screen_bench");
    vantaro::installPorts();
    engine::Runtime::reset();
    engine::Runtime::get().setFixedDelta(1.0f / 60.0f);
}

void finish() {
    engine::ui::resetCanvasLayer();
    engine::Runtime::reset();
}

// Expanding the tree, filling the list's rows and laying it out once.
void BM_ScreenBuildAndFill(benchmark::State& state) {
    start();
    bool withList = state.range(0) > 0;
    for (auto _ : state) {
        engine::GameObject& canvas = buildScreen(withList, static_cast<int>(state.range(0)));
        engine::ui::layoutCanvases(1920, 1080);
        engine::destroyImmediate(&canvas);
    }
    finish();
}

// Laying out and drawing the built screen headless, read back as for a saved frame.
void BM_ScreenDraw(benchmark::State& state) {
    start();
    auto backend = engine::HeadlessBackend::create(1920, 1080);
    if (!backend || !backend->drawing()) {
        state.SkipWithError("no OpenGL context on the surfaceless platform");
        return;
    }
    buildScreen(state.range(0) > 0, static_cast<int>(state.range(0)));
    backend->addCanvasPass(engine::ui::collectCanvases);
    engine::Texture frame;
    backend->capture(frame);  // glyphs into the atlas
    for (auto _ : state) {
        backend->capture(frame);
        benchmark::DoNotOptimize(frame.data());
    }
    backend.reset();
    finish();
}

}  // namespace

// 0: the empty frame; 100: the frame with a 100-row list.
BENCHMARK(BM_ScreenBuildAndFill)->Arg(0)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScreenDraw)->Arg(0)->Arg(100)->Unit(benchmark::kMillisecond);
