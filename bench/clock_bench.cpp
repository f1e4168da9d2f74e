/*
 * Measures how fast the schedule manager steps through a season while calendar entries fall due.
 * Each iteration builds a fresh runtime, store, event bus and clock with timing paused, schedules
 * random entries, then times a single AdvanceTicks call. The Consumer listens on the bus and hands
 * due entries back to the clock as consumed.
 */
#include <benchmark/benchmark.h>

#include <memory>

#include "base/events/event_manager.h"
#include "core/events/time_events.h"
#include "core/time/schedule_manager.h"
#include "data/hub/dao.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"

using core::CalendarDate;
using core::CalendarDateType;
using core::CalendarEvent;
using core::GameDate;
using core::GameMode_EventManager;
using core::ScheduleManager;
using core::TimeTickEvent;

namespace {

constexpr int kSeasonDays = 120;
// 288 ticks a day, so one iteration advances 120 * 288 = 34560 ticks.
constexpr int kTicksPerDay = 24 * 60 / 5;

// Consumes what falls due, the way the game's listeners do.
struct Consumer {
    int seen = 0;
    void onCalendar(CalendarEvent& e) {
        for (auto& entry : e.calendarDates) {
            ++seen;
            ScheduleManager::Instance->ConsumePastCalendar(*entry);
        }
    }
    // Empty on purpose of measurement: tick events have a listener, but its own work adds nothing
    // to the time.
    void onTick(TimeTickEvent&) {}
};

// One season of 5-minute ticks with a few hundred calendar entries spread over it.
void BM_SeasonOfTicks(benchmark::State& state) {
    engine::Log::setConsoleEnabled(false);
    const int entries = static_cast<int>(state.range(0));
    int64_t ticks = 0;
    for (auto _ : state) {
        state.PauseTiming();
        engine::Runtime::reset();
        GameMode_EventManager::resetQuittingMark();
        DB::DAO::createEmpty();
        // The bus must exist before the listeners are added and the clock is started.
        engine::GameObject::create("GameMode")->addComponent<GameMode_EventManager>();
        Consumer consumer;
        GameMode_EventManager::AddListener<CalendarEvent>(&consumer, &Consumer::onCalendar);
        GameMode_EventManager::AddListener<TimeTickEvent>(&consumer, &Consumer::onTick);
        auto* clock = ScheduleManager::CreatePersistent();
        clock->startRoutine(clock->Init());
        // Init is a routine, so a frame is run to let it proceed before the clock's date is read.
        engine::Runtime::get().frame();
        // Seeding in every iteration gives each the same entries, so their times can be compared.
        engine::Random::seed(7);
        GameDate start = clock->CurrentDate();
        for (int i = 0; i < entries; ++i) {
            // Offsets reach up to 172800 minutes, the same span as 34560 ticks of 5 minutes, so
            // the entries lie within the season advanced below.
            int minute = engine::Random::Range(1, kSeasonDays * 24 * 60);
            auto type = static_cast<CalendarDateType>(engine::Random::Range(32, 50));
            clock->ScheduleEvent(std::make_shared<CalendarDate>(start.addMinutes(minute), type));
        }
        state.ResumeTiming();

        clock->AdvanceTicks(kSeasonDays * kTicksPerDay);
        ticks += kSeasonDays * kTicksPerDay;
        benchmark::DoNotOptimize(consumer.seen);
    }
    // Ticks are summed over the iterations, so the reported rate is ticks per second rather than
    // seasons.
    state.SetItemsProcessed(ticks);
    engine::Runtime::reset();
    DB::DAO::reset();
}

}  // namespace

BENCHMARK(BM_SeasonOfTicks)->Arg(300)->Unit(benchmark::kMillisecond);
