#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/game_content.h"
#include "app/game_scenes.h"
#include "core/game_mode/game_mode_base.h"
#include "core/scene/scene_loader.h"
#include "data/hub/dao.h"
#include "data/league/teams.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/core/resets.h"
#include "engine/core/resources.h"
#include "engine/core/runtime.h"

namespace {

// The first house of a new game from the shipped database: from the request to load the scene
// until its club game mode reports the game loaded (the data manager's load, the league world's
// generation, the clock, the managers and the first-start preparations included).
void BM_ClubHouseStartUpOnTheShippedDatabase(benchmark::State& state) {
    engine::Log::setConsoleEnabled(false);
    engine::Resources::setRoot({});
    auto root = std::filesystem::temp_directory_path() / "vantaro_house_bench";
    engine::Paths::setRoot(root);
    vantaro::installPorts();
    vantaro::registerResets();
    int frames = 0;
    size_t errors = 0;
    for (auto _ : state) {
        state.PauseTiming();
        engine::Resets::resetAll();
        engine::Runtime& rt = engine::Runtime::get();
        rt.setFixedDelta(1.0f / 60.0f);
        core::GameScenes::registerAll(rt);
        engine::LogCapture log;
        state.ResumeTiming();
        core::SceneLoader::LoadScene(core::SceneType::HOUSE_CEO_1);
        frames = 0;
        for (; frames < 2000; ++frames) {
            core::GameMode_Base* mode = core::GM::Get();
            if (mode && mode->GameLoaded()) break;
            rt.frame();
        }
        state.PauseTiming();
        // Mostly the operations of neighbours not built yet.
        errors = 0;
        for (const auto& line : log.lines())
            errors += line.level == engine::LogLevel::Error;
        state.ResumeTiming();
    }
    state.counters["frames"] = frames;
    state.counters["league_teams"] = static_cast<double>(DB::DAO::kyn_team_data->count());
    state.counters["errors"] = static_cast<double>(errors);
    if (frames >= 2000) state.SkipWithError("the house did not load");
    engine::Resets::resetAll();
    std::filesystem::remove_all(root);
}
BENCHMARK(BM_ClubHouseStartUpOnTheShippedDatabase)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
