#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/time/game_date.h"
#include "core/events/time_events.h"
#include "data/time/calendar_date.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace core {

class SceneLoadedEvent;

// The game clock, the only thing that moves game time, and the game calendar. One persistent
// component: every 0.5 s of real time (at most once per frame) it advances the date by one tick,
// saves it into the saved variables sheet, hands the calendar entries that fell due to the bus
// in one CalendarEvent and raises the date-change and tick events.
class ScheduleManager : public engine::Component {
  public:
    // The prefab that carries the clock, and a builder for it.
    static constexpr const char* kPersistentObjectPrefab = "Code_PersistentObject";
    static void buildPersistentObject(engine::GameObject& object);
    // A new clock object that survives scene loads; its Init routine still has to run.
    static ScheduleManager* CreatePersistent();

    static inline engine::Ref<ScheduleManager> Instance;
    static inline float TimeToTickInSeconds = 0.5f;
    static inline const GameDate startDate_Marvek = GameDate::startDate();
    static inline const GameDate startDate_CEO = GameDate::startDate();
    static inline GameDate startDate = GameDate::startDate();
    static inline float TickTimeInMinutesBase = 5;

    // Game minutes of one tick before the multiplier; set by every start request.
    float TickTimeInMinutes = 5;
    float TickTimeMultiplier = 1;
    // Whether each tick drops the minutes to the full hour.
    bool hasToSetMinutesToZero = false;
    // The tick length that starters pass in their start requests.
    float TickTimeInMinutesPublic = 5;

    // Entries that fell due, in the order they did.
    std::vector<CalendarDatePtr> PastCalendars;
    // Entries still to come, by date.
    std::vector<CalendarDatePtr> FutureCalendars;

    ~ScheduleManager() override;
    void update() override;
    void onDestroy() override;

    // --- Start-up and shutdown ---
    // Makes this the clock (or destroys a second one), then loads the calendar a frame later.
    engine::Routine Init();
    void SubscribeEvents();
    void SubscribeEvents(SceneLoadedEvent& e);
    // Ends the clock: stops it, drops the tick event and destroys its object.
    static void Reset();
    void OnSceneLoadedEvent(SceneLoadedEvent& e);

    // --- Gates ---
    void OnTimeStartEvent(TimeStartEvent& e);
    void OnTimeStopEvent(TimeStopEvent& e);
    bool IsCOuntingTime() const { return isCountingTime; }
    void CEOHistoryCountTime();
    void CEOHistoryStopTime() { ceoHistoryCountingTime = false; }
    void setGamePaused() { isPlayingTime = false; }
    void setGameUnpaused() { isPlayingTime = true; }
    bool IsGamePaused() const { return !isPlayingTime; }
    void setHasToIncrementDate(bool value) { HasToIncrementDate = value; }
    bool hasToIncrementDate() const { return HasToIncrementDate; }
    bool isCeoHistoryCountingTime() const { return ceoHistoryCountingTime; }

    // --- Speed and tick length ---
    void resetTimeMultiplier(float multiplier) { TickTimeMultiplier = multiplier; }
    void setTimeMultiplierSleep();
    void setTimeMultimplierInterSeason() { TickTimeMultiplier = 40; }
    float getTimeMultiplier() const { return TickTimeMultiplier; }
    float getCurrentTickTimeInMinutes() const { return TickTimeInMinutesBase * TickTimeMultiplier; }
    void SetTimeTickInMinutesBase(float value);
    void SetTimeTickInMinutesPublic(float value);
    void RevertTickTimeInMinutesPublic();

    // --- Advancing ---
    void AdvanceTick();
    void AdvanceTicks(int amount);
    void AdvanceTimeInRealtimeMinutes(int minutes);
    void CheatFunction_AdvanceHours(int hours);
    void CheatFunction_AdvanceDays(int days);

    // --- Jumps (they ignore the gates, the multiplier and HasToIncrementDate) ---
    void AddHoursHard(int hours, bool setMinutesToZero);
    void AddMinutesHard(int minutes, bool ignoreTicks);
    void jumpToNextMonth();
    void jumpToDay(int day);
    void jumpToPreseasonStart() { jumpToDay(15); }

    // The current date; writing it replaces it and does nothing else (no save, no events).
    const GameDate& CurrentDate() const { return _currentDate; }
    void setCurrentDate(const GameDate& date) { _currentDate = date; }

    // --- Queries ---
    float GetTime() const { return GetDateToTime(_currentDate); }
    // The running clock's time; 0 while there is no clock.
    static float CurrentTime() { return Instance ? Instance->GetTime() : 0.0f; }
    static float GetDateToTime(const GameDate& date) { return GameTime::fromDate(date, startDate); }
    static GameDate GetTimeToDate(float time) { return GameTime::toDate(time, startDate); }
    GameDate CalculateCurrentDate() const;
    int getWeekNumber() const;
    float getTimePercentage() const;
    float ConvertRealtimeToIngameSeconds(float seconds, float tickTimeInMinutesMinigame) const;
    float lastDayTime() const { return lastDay; }
    float secondsTowardsNextTick() const { return timeSinceLastTick; }

    // --- Calendar ---
    // Rebuilds both lists from the Calendar table (no event is raised).
    void LoadCalendars();
    void ScheduleEvent(const CalendarDatePtr& entry);
    bool CheckDateIsValid(const CalendarDate& entry) const { return entry.date >= _currentDate; }
    void ClearAllEventsOfType(CalendarDateType type);
    void ClearEvent(const CalendarDatePtr& entry);
    void ConsumePastCalendars(CalendarDateType type);
    void ConsumePastCalendar(const CalendarDate& entry);
    bool IsEventTypeScheduled(CalendarDateType type) const;
    int GetEventTypeScheduledAmount(CalendarDateType type) const;
    CalendarDatePtr GetFutureCalendar(CalendarDateType type) const;
    CalendarDatePtr GetLastCalendarOfType(CalendarDateType type) const;
    // Moves every future entry dated at or before now to the past list and announces them.
    void CheckForCalendarEvent();
    const std::shared_ptr<CalendarEvent>& lastCalendarEvent() const { return calendarEvent; }
    void GenerateSeasonCalendars();

    float GetFreeHoursAvailableUntilDinner() const;
    float GetFreeHoursAvailableUntilNextMatch() const;
    float GetFreeHoursAvailableUntilNextSponsorEvent() const;
    float GetFreeHoursAvailableUntilNextStop() const;
    // A free start time (game time) in the coming days for an entry of `duration` hours.
    float GetAvailableTimeFrameThisWeek(int duration);
    float GetAvailableTimeFrameThisWeek(DayOfWeek dayOfWeek, int duration);
    // A free start hour among 11 to 21; 11 when none is left.
    static int FindStartHourForTimeFrameInDay(int duration,
                                              const std::vector<CalendarDatePtr>& events);

    // The culture's general date and time form, as the clock's log lines write dates.
    static std::string formatGeneralDate(const GameDate& date);

  private:
    // The sheet write, the due check, the date changes, the tick event, the previous date.
    void afterDateMoved(bool raiseTick);
    void saveTimeToSheet();
    void raiseDateChanges();
    void raiseTick();
    void jumpToTen(int daysAhead);
    void sortFuture();

    GameDate _currentDate;
    GameDate _previousDate;
    bool isCountingTime = false;
    bool ceoHistoryCountingTime = false;
    bool isPlayingTime = false;
    float timeSinceLastTick = 0;
    float lastDay = 0;
    bool HasToIncrementDate = true;

    std::unique_ptr<TimeTickEvent> timeTickEvent;
    std::shared_ptr<CalendarEvent> calendarEvent;
    std::unique_ptr<TimeNewDayEvent> newDayEvent;
    std::unique_ptr<TimeNewWeekEvent> newWeekEvent;
    std::unique_ptr<TimeNewMonthEvent> newMonthEvent;
    std::unique_ptr<TimeNewYearEvent> newYearEvent;
};

// Sets the engine's global time scale to `timeSpeed` once per frame; the clock gathers scaled
// frame time, so this scales game time too.
class TimeScaleSet : public engine::Component {
  public:
    float timeSpeed = 1;
    void update() override;
};

}  // namespace core
