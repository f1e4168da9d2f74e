#include <benchmark/benchmark.h>

#include "assets/team_logos.h"
#include "assets/ts_input.h"
#include "assets/ts_resources_catalog.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace {

using assets::TSInput;
using assets::TSResources;

// An accessor after the folder's first use: a fixed position in a built list.
void BM_CatalogAccessor(benchmark::State& state) {
    TSResources::CEOMode::UICEOTutorial::GUI_CEO_Tutorial_Tip_HUD_TIME();
    for (auto _ : state)
        benchmark::DoNotOptimize(
            &TSResources::CEOMode::UICEOTutorial::GUI_CEO_Tutorial_Tip_HUD_TIME());
}
BENCHMARK(BM_CatalogAccessor);

// What the camera movers do every frame: read an axis whose name is too long for a short
// string, which must not allocate.
void BM_AxisValue(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(TSInput::Customize_Camera_Joystick_Horizontal_Rotation.Value());
}
BENCHMARK(BM_AxisValue);

// The 3D logo of the eagle, whose template is loaded: a walk of nine handles by name.
void BM_Logo3DLookup(benchmark::State& state) {
    engine::Log::setConsoleEnabled(false);
    engine::Runtime::reset();
    engine::Runtime::get().registerPrefab("kyn_team_icon_3d_eagle", [](engine::GameObject&) {});
    auto held = TSResources::ProTeamLogos3D::kyn_team_icon_3d_eagle().Load();
    for (auto _ : state)
        benchmark::DoNotOptimize(assets::TeamLogos::Logo3D("kyn_team_icon_eagle", "Eagles"));
    held.reset();
    engine::Runtime::reset();
}
BENCHMARK(BM_Logo3DLookup);

}  // namespace
