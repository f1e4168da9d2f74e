/*
 * Measures what a runtime frame costs for many components whose update does almost nothing, once
 * alone and once beside a direct loop over the same components. Both benchmarks reset the runtime
 * before and after themselves, so neither builds on the objects of an earlier run.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "side_by_side.h"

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
    // One frame runs untimed, so any first-frame work on the new components stays out of the
    // measurement.
    rt.frame();
    for (auto _ : state)
        rt.frame();
    state.SetItemsProcessed(state.iterations() * state.range(0));
    engine::Runtime::reset();
}

// One frame beside a plain loop of virtual update calls over the same components.
void BM_FrameAgainstPlainLoop(benchmark::State& state) {
    engine::Runtime::reset();
    auto& rt = engine::Runtime::get();
    rt.setFixedDelta(1.0f / 60.0f);
    std::vector<engine::Component*> components;
    for (int i = 0; i < state.range(0); ++i)
        components.push_back(engine::GameObject::create("o")->addComponent<Spinner>());
    rt.frame();
    bench_support::sideBySide(
        state, [&] { rt.frame(); },
        [&] {
            for (engine::Component* c : components)
                c->update();
            // Makes the writes to angle count as observed, so the compiler cannot drop them from
            // the plain loop.
            benchmark::ClobberMemory();
        });
    state.SetItemsProcessed(state.iterations() * state.range(0));
    engine::Runtime::reset();
}

}  // namespace

BENCHMARK(BM_FrameLoop)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameAgainstPlainLoop)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond);
