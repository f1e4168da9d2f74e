#include <benchmark/benchmark.h>

#include "engine/core/object.h"
#include "engine/core/runtime.h"

namespace {

// A closed screen: a tree of `rows` rows of four objects each, destroyed at the end of a frame
// while the rest of the game (`others` objects, made before it) stays.
void BM_DestroyScreenAmongObjects(benchmark::State& state) {
    const int others = static_cast<int>(state.range(0));
    const int rows = static_cast<int>(state.range(1));
    engine::Runtime::reset();
    auto& rt = engine::Runtime::get();
    rt.setFixedDelta(1.0f / 60.0f);
    for (int i = 0; i < others; ++i)
        engine::GameObject::create("o");
    rt.frame();
    for (auto _ : state) {
        state.PauseTiming();
        engine::GameObject* screen = engine::GameObject::create("screen");
        for (int row = 0; row < rows; ++row) {
            engine::GameObject* parent = engine::GameObject::create("row");
            parent->transform().setParent(&screen->transform());
            for (int cell = 0; cell < 3; ++cell)
                engine::GameObject::create("cell")->transform().setParent(&parent->transform());
        }
        rt.frame();
        state.ResumeTiming();
        engine::destroy(screen);
        rt.frame();
    }
    state.SetItemsProcessed(state.iterations() * (rows * 4 + 1));
    engine::Runtime::reset();
}

}  // namespace

BENCHMARK(BM_DestroyScreenAmongObjects)
    ->Args({30000, 500})
    ->Args({30000, 2000})
    ->Unit(benchmark::kMillisecond);
