#include <benchmark/benchmark.h>

#include "engine/core/object.h"
#include "engine/core/runtime.h"

namespace {

struct Spinner : engine::Component {
    float angle = 0;
    void update() override { angle += 1.0f; }
};

void BM_FrameLoop(benchmark::State& state) {
    engine::Runtime::reset();
    auto& rt = engine::Runtime::get();
    rt.setFixedDelta(1.0f / 60.0f);
    for (int i = 0; i < state.range(0); ++i)
        engine::GameObject::create("o")->addComponent<Spinner>();
    rt.frame();
    for (auto _ : state)
        rt.frame();
    state.SetItemsProcessed(state.iterations() * state.range(0));
    engine::Runtime::reset();
}

}  // namespace

BENCHMARK(BM_FrameLoop)->Arg(10000)->Unit(benchmark::kMillisecond);
