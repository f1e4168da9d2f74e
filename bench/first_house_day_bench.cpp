#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "../tests/club/house/first_house_player.h"
#include "app/game_content.h"
#include "app/game_scenes.h"
#include "base/game_type.h"
#include "base/ports/port_slot.h"
#include "club/club_portraits.h"
#include "club/house/npc_controller.h"
#include "club/house/spawner_content.h"
#include "club/house/spawner_prefabs.h"
#include "core/game_mode/game_mode_base.h"
#include "core/save/save_game.h"
#include "core/scene/scene_loader.h"
#include "core/time/schedule_manager.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/core/resets.h"
#include "engine/core/runtime.h"
#include "first_house_entry.h"
#include "ui/layouts/screen_layouts.h"

namespace {

// Every member, staff member and visitor of the house is switched off: the club still holds
// them, but none moves, thinks or is drawn.
void emptyHouse(engine::Runtime& rt) {
    for (house::NPCController* npc : rt.findObjectsOfType<house::NPCController>(true))
        npc->gameObject().setActive(false);
    rt.frame();
}

// One game day (24 hours of the clock) in the first house of a new game, with its people or
// with the house emptied of them first: the difference is what the people cost.
void BM_FirstHouseDay(benchmark::State& state) {
    const bool withPeople = state.range(0) != 0;
    engine::Log::setConsoleEnabled(false);
    auto root = std::filesystem::temp_directory_path() / "vantaro_first_house_day_bench";
    engine::Paths::setRoot(root);
    vantaro::installPorts();
    vantaro::registerResets();
    int frames = 0;
    int people = 0;
    for (auto _ : state) {
        state.PauseTiming();
        engine::Resets::resetAll();
        engine::Runtime& rt = engine::Runtime::get();
        if (!bench_house::enterFirstHouse(rt, false)) {
            state.SkipWithError("the first house did not load");
            break;
        }
        if (!withPeople) emptyHouse(rt);
        people = static_cast<int>(rt.findObjectsOfType<house::NPCController>().size());
        core::ScheduleManager* clock = core::ScheduleManager::Instance.get();
        // The clock reads midnight until the season's start is answered and it takes the
        // game's time.
        const core::GameDate entered = clock->CurrentDate();
        for (int i = 0; i < 3000 && !(entered < clock->CurrentDate()); ++i) {
            first_house::answerHoldingScreens();
            rt.frame();
        }
        const int startDay = clock->CurrentDate().dayOfYear();
        const int startMinute = clock->CurrentDate().hour() * 60 + clock->CurrentDate().minute();
        state.ResumeTiming();
        frames = 0;
        for (; frames < 40000; ++frames) {
            const auto& now = clock->CurrentDate();
            if (now.dayOfYear() != startDay && now.hour() * 60 + now.minute() >= startMinute) break;
            // The season's start and any pop-up are answered as a player would.
            first_house::answerHoldingScreens();
            rt.frame();
        }
        if (frames >= 40000) {
            state.SkipWithError("the day did not pass");
            break;
        }
    }
    state.SetLabel(withPeople ? "everyone" : "no one");
    state.counters["frames"] = frames;
    state.counters["characters"] = people;
    engine::Resets::resetAll();
    std::filesystem::remove_all(root);
}
BENCHMARK(BM_FirstHouseDay)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
