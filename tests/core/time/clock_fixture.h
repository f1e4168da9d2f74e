/*
 * Gives clock tests a world without a console, with empty tables and a game-mode bus, and records
 * the time events raised on that bus. SetUp creates the tables first and then the bus, to which
 * the journal subscribes at once. A test then calls startClock, which needs the bus to exist, and
 * placeAt where the starting date matters. The journal reads the history sheet and the clock
 * singleton while an event is being handled, so it captures the state listeners see at that
 * moment.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/events/event_manager.h"
#include "base/game_type.h"
#include "core/events/time_events.h"
#include "core/scene/scene_loaded_event.h"
#include "core/time/schedule_manager.h"
#include "data/hub/dao.h"
#include "data/hub/player_history_sheet.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"

// Writes the time events it hears, in order: "calendar", "day", "week", "month", "year", "tick".
struct TimeEventJournal {
    // Entry i of names, dates and sheetTimeAtEvent describes the same event, since note() appends
    // to the three together. calendars grows on calendar events alone, so its indexes do not match
    // the others.
    std::vector<std::string> names;
    std::vector<core::GameDate> dates;
    std::vector<std::shared_ptr<core::CalendarEvent>> calendars;  // copies of what each carried
    // The sheet's time when the event was heard, which lets a test check that the sheet was
    // written before the event was raised.
    std::vector<float> sheetTimeAtEvent;

    // Subscribes to the bus that is current at the time of the call, so it has to run again once a
    // new bus replaces that one.
    void listen() {
        core::GameMode_EventManager::AddListener<core::CalendarEvent>(
            this, &TimeEventJournal::onCalendar);
        core::GameMode_EventManager::AddListener<core::TimeNewDayEvent>(this,
                                                                        &TimeEventJournal::onDay);
        core::GameMode_EventManager::AddListener<core::TimeNewWeekEvent>(this,
                                                                         &TimeEventJournal::onWeek);
        core::GameMode_EventManager::AddListener<core::TimeNewMonthEvent>(
            this, &TimeEventJournal::onMonth);
        core::GameMode_EventManager::AddListener<core::TimeNewYearEvent>(this,
                                                                         &TimeEventJournal::onYear);
        core::GameMode_EventManager::AddListener<core::TimeTickEvent>(this,
                                                                      &TimeEventJournal::onTick);
    }
    void clear() {
        names.clear();
        dates.clear();
        calendars.clear();
        sheetTimeAtEvent.clear();
    }
    int count(const std::string& name) const {
        int n = 0;
        for (auto& x : names)
            n += x == name;
        return n;
    }

    // The date is taken from the clock singleton here, while the other handlers use the date
    // carried by their event, so ScheduleManager::Instance must be set when a calendar event
    // fires.
    void onCalendar(core::CalendarEvent& e) {
        calendars.push_back(std::make_shared<core::CalendarEvent>(e));
        note("calendar", core::ScheduleManager::Instance->CurrentDate());
    }
    void onDay(core::TimeNewDayEvent& e) { note("day", e.dateTime); }
    void onWeek(core::TimeNewWeekEvent& e) { note("week", e.dateTime); }
    void onMonth(core::TimeNewMonthEvent& e) { note("month", e.dateTime); }
    void onYear(core::TimeNewYearEvent& e) { note("year", e.dateTime); }
    void onTick(core::TimeTickEvent& e) { note("tick", e.dateTime); }

  private:
    void note(const char* name, const core::GameDate& date) {
        names.push_back(name);
        dates.push_back(date);
        sheetTimeAtEvent.push_back(
            DB::Cplayer_history_sheetDAO::GetPlayerHistorySheet("time_since_day_start_in_minutes")
                ->Value);
    }
};

// Counts the bus events of one class.
template <class E>
class EventCounter : public engine::Component {
  public:
    // Adding the component to an object is enough to subscribe it, so the bus must already exist
    // by then.
    void awake() override { core::GameMode_EventManager::AddListener<E>(this, &EventCounter::on); }
    void on(E&) { ++count; }
    int count = 0;
};

// A headless world with a bus, empty tables and a started clock.
class ClockTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Log::setConsoleEnabled(false);
        // At 0.25 s a frame, two frames make up the half second of one tick.
        engine::Runtime::get().setFixedDelta(0.25f);
        core::CurrentGameType::set(core::GameType::CEO_MODE);
        DB::DAO::createEmpty();
        makeBus();
    }

    void makeBus() {
        engine::GameObject::create("GameMode")->addComponent<core::GameMode_EventManager>();
        journal.listen();
    }

    // A new clock, through both steps of its start-up and the scene-loaded event that
    // subscribes it to the bus.
    core::ScheduleManager* startClock() {
        auto* clock = core::ScheduleManager::CreatePersistent();
        // The first step runs at once and sets the singleton and the date; the frame below lets
        // the second step load the calendar.
        clock->startRoutine(clock->Init());
        rt().frame();
        core::GameMode_EventManager::TriggerEvent(core::SceneLoadedEvent());
        return clock;
    }

    // Puts the clock on `date` with the previous date recorded there, and forgets the events.
    void placeAt(core::ScheduleManager& clock, const core::GameDate& date) {
        clock.setCurrentDate(date);
        // Moves by zero minutes to record the date just written as the previous one, with true
        // leaving out the tick event. Without this the next tick would compare against an older
        // date and announce a change of day the test did not ask for.
        clock.AddMinutesHard(0, true);
        journal.clear();
    }

    static void sheet(const char* key, float value) {
        DB::Cplayer_history_sheetDAO::GetPlayerHistorySheet(key)->Value = value;
    }
    static float sheetValue(const char* key) {
        return DB::Cplayer_history_sheetDAO::GetPlayerHistorySheet(key)->Value;
    }

    engine::Runtime& rt() { return engine::Runtime::get(); }

    // A listener on the current bus counting the events of class E.
    template <class E>
    static EventCounter<E>* listen() {
        return engine::GameObject::create("Listener")->addComponent<EventCounter<E>>();
    }

    TimeEventJournal journal;
};
