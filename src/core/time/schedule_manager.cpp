/*
 * Drives the game clock: update gathers real seconds, AdvanceTick turns a full tick into game
 * minutes, and the hard jumps move the date in one go. Whenever the date moves, the same order
 * follows: the time goes to the history sheet, due calendar entries are announced, date changes
 * are raised against _previousDate, and that date is then brought level. Init has to run first,
 * because it claims Instance, sets the dates and creates the event objects that later calls reuse.
 * Real time counts only while the counting, history and playing gates are all open.
 */
#include "core/time/schedule_manager.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "base/events/event_manager.h"
#include "base/game_type.h"
#include "core/events/time_events.h"
#include "core/ports/core_ports.h"
#include "core/scene/scene_loaded_event.h"
#include "data/club/balance.h"
#include "data/hub/dao.h"
#include "data/hub/player_history_sheet.h"
#include "data/league/seasons.h"
#include "data/store/cell_codec.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace core {

namespace {

constexpr const char* kTutorialObjectTag = "TUTORIAL_OBJECT";
constexpr const char* kClubSleepStateName = "CEO_TeamSleep";
// 10:00 as a fraction of a day.
constexpr float kTenOClock = 0.41666666f;

// A balance value of a key-value balance table; none when the table or the key is missing.
template <class Access>
std::optional<float> balanceValue(DB::TableSlot<Access>& table, const char* key) {
    auto row = table->getByid(DB::DbString(key));
    if (!row) return std::nullopt;
    return row->value;
}

DB::Cplayer_history_sheetPtr sheetRow(const char* key) {
    return DB::Cplayer_history_sheetDAO::GetPlayerHistorySheet(key);
}

// The data manager's view: "ceo_season_active" truncated is above 0.
bool isSeasonActive() {
    return static_cast<int>(sheetRow(DB::SheetKey::ceo_season_active)->Value) > 0;
}

// The platform's clamp: below the minimum gives the minimum, then above the maximum the maximum.
float clampLikeEngine(float value, float min, float max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

}  // namespace

void ScheduleManager::buildPersistentObject(engine::GameObject& object) {
    object.addComponent<ScheduleManager>();
}

ScheduleManager* ScheduleManager::CreatePersistent() {
    auto* object = engine::GameObject::create("ScheduleManager");
    engine::dontDestroyOnLoad(object);
    return object->addComponent<ScheduleManager>();
}

ScheduleManager::~ScheduleManager() {
    // Only the registered clock clears Instance; a duplicate thrown away by Init must not
    // unregister the running one.
    if (Instance.get() == this) Instance.reset();
}

void ScheduleManager::onDestroy() {
    // The bus drops the listeners of destroyed owners by itself.
    if (Instance.get() == this) Instance.reset();
}

// ---------------------------------------------------------------- start-up and shutdown

engine::Routine ScheduleManager::Init() {
    // A second clock removes its own object before it sets any state or adds any listener.
    if (Instance && Instance.get() != this) {
        engine::destroy(&gameObject());
        co_return;
    }
    Instance = this;
    ceoHistoryCountingTime = true;
    isPlayingTime = true;
    GameType type = CurrentGameType::get();
    startDate = (type == GameType::CEO_MODE || type == GameType::PRO_MODE) ? startDate_CEO
                                                                           : startDate_Marvek;
    _currentDate = CalculateCurrentDate();
    // Starting level with the current date keeps the loaded date from being announced as a new
    // day, week, month or year.
    _previousDate = _currentDate;
    timeTickEvent = std::make_unique<TimeTickEvent>(_currentDate);
    newDayEvent = std::make_unique<TimeNewDayEvent>(_currentDate);
    newWeekEvent = std::make_unique<TimeNewWeekEvent>(_currentDate);
    newMonthEvent = std::make_unique<TimeNewMonthEvent>(_currentDate);
    newYearEvent = std::make_unique<TimeNewYearEvent>(_currentDate);
    calendarEvent = std::make_shared<CalendarEvent>();
    if (auto value = balanceValue(DB::DAO::GameBalance, "gb_End_date_days")) {
        lastDay = *value;
    } else {
        engine::Log::warning("gb_End_date_days is not in the game balance; the last day is 0");
        // Zero also marks the last day as unknown: getTimePercentage tests for it before dividing.
        lastDay = 0;
    }
    // SubscribeEvents is overloaded, so the cast is needed to name the version that takes the
    // event.
    GameMode_EventManager::AddListener<SceneLoadedEvent>(
        this, static_cast<void (ScheduleManager::*)(SceneLoadedEvent&)>(
                  &ScheduleManager::SubscribeEvents));

    // Taken before the suspension: the clock may be destroyed during the awaited frame, and the
    // token is what can still be asked afterwards, before any member is used.
    auto life = lifeToken();
    co_await engine::nextFrame();
    if (!life->alive) co_return;
    LoadCalendars();
}

void ScheduleManager::SubscribeEvents(SceneLoadedEvent&) {
    SubscribeEvents();
}

void ScheduleManager::SubscribeEvents() {
    GameMode_EventManager::AddListener<TimeStartEvent>(this, &ScheduleManager::OnTimeStartEvent);
    GameMode_EventManager::AddListener<TimeStopEvent>(this, &ScheduleManager::OnTimeStopEvent);
    ClubStatePort& club = base::port<core::ClubStatePort>();
    bool clubMode = club.clubModeActive();
    if (clubMode) HasToIncrementDate = true;
    if (clubMode && club.managerStateName() == kClubSleepStateName) {
        // A game loaded during the night runs on.
        GameMode_EventManager::TriggerEvent(TimeStartEvent(TickTimeInMinutesPublic));
    }
}

void ScheduleManager::Reset() {
    ScheduleManager* clock = Instance.get();
    if (!clock) return;
    // Closing the gate and dropping the tick event first means update and raiseTick do nothing if
    // they are still reached. Clearing Instance at the end lets a later Init claim it.
    clock->isCountingTime = false;
    clock->timeTickEvent.reset();
    engine::destroy(&clock->gameObject());
    Instance.reset();
}

void ScheduleManager::OnSceneLoadedEvent(SceneLoadedEvent&) {
    if (timeTickEvent) GameMode_EventManager::TriggerEvent(*timeTickEvent);
}

// ---------------------------------------------------------------- gates

void ScheduleManager::OnTimeStartEvent(TimeStartEvent& e) {
    isCountingTime = true;
    // A start sent to a clock already running discards the part of a tick gathered so far.
    timeSinceLastTick = 0;
    TickTimeInMinutes = e.tickToMinutes;
}

void ScheduleManager::OnTimeStopEvent(TimeStopEvent&) {
    isCountingTime = false;
}

void ScheduleManager::CEOHistoryCountTime() {
    for (auto* object : engine::GameObject::findGameObjectsWithTag(kTutorialObjectTag))
        engine::destroy(object);
    // Opens one of the three gates update tests; the other two keep their values.
    ceoHistoryCountingTime = true;
}

// ---------------------------------------------------------------- speed and tick length

void ScheduleManager::setTimeMultiplierSleep() {
    if (auto value = balanceValue(DB::DAO::Ceo_GameBalance, "gb_time_sleep_multiplier")) {
        TickTimeMultiplier = *value;
        return;
    }
    engine::Log::warning(
        "gb_time_sleep_multiplier is not in the club balance; the multiplier stays " +
        DB::formatfloat(TickTimeMultiplier));
}

// Raises no TimeStartEvent, so a running clock keeps its present tick length until the next start
// event arrives.
void ScheduleManager::SetTimeTickInMinutesBase(float value) {
    TickTimeInMinutesBase = value;
    TickTimeInMinutesPublic = value;
    engine::Log::info("<color=green>TickTimeInMinutesBase: " + DB::formatfloat(value) + "</color>");
}

void ScheduleManager::SetTimeTickInMinutesPublic(float value) {
    TickTimeInMinutesPublic = value;
    // The running clock works with TickTimeInMinutes, which is set by the start event, so the new
    // length travels that way. With a gate closed no event is sent, as it would start a stopped
    // clock.
    if (isCountingTime && ceoHistoryCountingTime)
        GameMode_EventManager::TriggerEvent(TimeStartEvent(TickTimeInMinutesPublic));
    engine::Log::info("<color=green>newTimeTick: " + DB::formatfloat(value) + "</color>");
}

void ScheduleManager::RevertTickTimeInMinutesPublic() {
    TickTimeInMinutesPublic = TickTimeInMinutesBase;
    // Same rule as in the setter: only a clock that is counting gets the restored length at once.
    if (isCountingTime && ceoHistoryCountingTime)
        GameMode_EventManager::TriggerEvent(TimeStartEvent(TickTimeInMinutesPublic));
}

// ---------------------------------------------------------------- advancing

void ScheduleManager::update() {
    if (!isCountingTime || !ceoHistoryCountingTime || !isPlayingTime) return;
    timeSinceLastTick += engine::Time::deltaTime();
    if (timeSinceLastTick >= TimeToTickInSeconds) {
        // Subtracting keeps the surplus, and one frame gives at most one tick. With a tick of 1
        // second and 2.5 gathered, one tick runs and 1.5 is left for the following frames.
        timeSinceLastTick -= TimeToTickInSeconds;
        AdvanceTick();
    }
}

void ScheduleManager::AdvanceTick() {
    // Ticks also run in loops from AdvanceTicks, and a listener of one tick may have the clock
    // destroyed before the next.
    if (!alive() || gameObject().destroyRequested() || destroyRequested()) return;
    if (TickTimeInMinutes == 0) return;
    if (HasToIncrementDate) {
        float step = TickTimeInMinutes * TickTimeMultiplier;
        if (isSeasonActive() && base::port<core::ClubStatePort>().teamSleepingOrEating()) {
            // Fast-forward to the next 10:00.
            float d = GetTime();
            // The whole part of the day count stands for midnight of the current day, so adding
            // the fraction gives a clock time.
            float w = static_cast<float>(static_cast<int>(d));
            // From noon on the target is tomorrow's. At 18:00 of day 12, d is 12.75 and the target
            // 13.4167, which is 960 minutes away.
            float target = _currentDate.hour() < 12 ? w + kTenOClock : w + 1 + kTenOClock;
            float minutes = (target - d) * 24 * 60;
            // The step is at least one plain tick and at most one multiplied tick. With a tick of
            // 5 and a multiplier of 6, 10 minutes to go gives 10, 2 gives 5 and 960 gives 30.
            // Between 10:00 and noon the distance is zero or negative and becomes one plain tick.
            minutes =
                clampLikeEngine(minutes, TickTimeInMinutes, TickTimeInMinutes * TickTimeMultiplier);
            step = std::nearbyint(minutes);
        }
        _currentDate = _currentDate.addMinutes(step);
        if (hasToSetMinutesToZero) _currentDate = _currentDate.addMinutes(-_currentDate.minute());
        // Written before any listener runs, so code reading the sheet during the events finds the
        // new time.
        saveTimeToSheet();
        CheckForCalendarEvent();
        raiseDateChanges();
    }
    // Sent even when HasToIncrementDate is false; the tick then repeats an unchanged date.
    raiseTick();
    _previousDate = _currentDate;
}

void ScheduleManager::AdvanceTicks(int amount) {
    for (int i = 0; i < amount; ++i)
        AdvanceTick();
}

void ScheduleManager::AdvanceTimeInRealtimeMinutes(int minutes) {
    if (TickTimeInMinutes > static_cast<float>(minutes)) {
        engine::Log::error(
            "trying to advance +" + std::to_string(minutes) +
            " minutes, which is less than the minutes advanced by a tick, which is: " +
            DB::formatfloat(TickTimeInMinutes));
        return;
    }
    // Guards the division below, which a tick length of 0 would break.
    if (TickTimeInMinutes <= 0) {
        engine::Log::warning(
            "AdvanceTimeInRealtimeMinutes: the tick length is 0; nothing advances");
        return;
    }
    // The quotient is cut to whole ticks: 50 minutes at a tick of 15 gives 3 ticks and the rest is
    // dropped.
    AdvanceTicks(static_cast<int>(static_cast<float>(minutes) / TickTimeInMinutes));
}

void ScheduleManager::CheatFunction_AdvanceHours(int hours) {
    // Stays set after the call, so later ordinary ticks move the date as well.
    HasToIncrementDate = true;
    if (TickTimeInMinutes <= 0) {
        engine::Log::warning("CheatFunction_AdvanceHours: the tick length is 0; nothing advances");
        return;
    }
    // Cut to whole ticks: a tick of 15 gives 4 per hour, while one above 60 gives 0.
    int ticksPerHour = static_cast<int>(60 / TickTimeInMinutes);
    for (int i = 0; i < hours; ++i)
        AdvanceTicks(ticksPerHour);
}

void ScheduleManager::CheatFunction_AdvanceDays(int days) {
    HasToIncrementDate = true;
    if (TickTimeInMinutes <= 0) {
        engine::Log::warning("CheatFunction_AdvanceDays: the tick length is 0; nothing advances");
        return;
    }
    AdvanceTicks(days * 24 * static_cast<int>(60 / TickTimeInMinutes));
}

void ScheduleManager::saveTimeToSheet() {
    // Whatever the key's name suggests, the value is GetTime(), a count in days, and
    // CalculateCurrentDate reads it back as such.
    sheetRow(DB::SheetKey::time_since_day_start_in_minutes)->Value = GetTime();
}

void ScheduleManager::raiseDateChanges() {
    // Each change is judged on the dates as they stand now: a listener that jumped the clock
    // has already announced its own changes and recorded the previous date.
    auto raise = [this](auto& event) {
        if (!event) return;
        event->dateTime = _currentDate;
        GameMode_EventManager::TriggerEvent(*event);
    };
    if (_currentDate.day() != _previousDate.day()) raise(newDayEvent);
    // Needs a Sunday directly before and a Monday now; other pairs of days raise no week event.
    if (_currentDate.dayOfWeek() == DayOfWeek::Monday &&
        _previousDate.dayOfWeek() == DayOfWeek::Sunday)
        raise(newWeekEvent);
    if (_currentDate.month() != _previousDate.month()) raise(newMonthEvent);
    if (_currentDate.year() != _previousDate.year()) raise(newYearEvent);
}

void ScheduleManager::raiseTick() {
    if (!timeTickEvent) return;
    timeTickEvent->dateTime = _currentDate;
    GameMode_EventManager::TriggerEvent(*timeTickEvent);
}

void ScheduleManager::afterDateMoved(bool raiseTickEvent) {
    saveTimeToSheet();
    CheckForCalendarEvent();
    raiseDateChanges();
    if (raiseTickEvent) raiseTick();
    // Recorded before the jump event, so a listener that moves the clock again has its changes
    // judged from this date.
    _previousDate = _currentDate;
    GameMode_EventManager::Notify(TimeHardJumpEvent());
}

// ---------------------------------------------------------------- jumps

void ScheduleManager::AddHoursHard(int hours, bool setMinutesToZero) {
    _currentDate = _currentDate.addHours(hours);
    if (setMinutesToZero) _currentDate = _currentDate.addMinutes(-_currentDate.minute());
    afterDateMoved(true);
}

void ScheduleManager::AddMinutesHard(int minutes, bool ignoreTicks) {
    _currentDate = _currentDate.addMinutes(minutes);
    // ignoreTicks holds back the tick event alone; saving, the calendar check and the date changes
    // still take place.
    afterDateMoved(!ignoreTicks);
}

void ScheduleManager::jumpToTen(int daysAhead) {
    // From 15:37 with daysAhead 2 this adds 48 + 10 - 15 = 43 hours, reaching 10:37 two days
    // later, and the flag then cuts the minutes to 10:00.
    AddHoursHard(daysAhead * 24 + 10 - _currentDate.hour(), true);
    engine::Log::info(formatGeneralDate(_currentDate));
}

void ScheduleManager::jumpToNextMonth() {
    int daysAhead = 0;
    // Steps through real dates, so month lengths and leap years need no table: from 29 March it
    // stops at 3, on 1 April.
    while (_currentDate.date().addDays(daysAhead).day() != 1)
        ++daysAhead;
    jumpToTen(daysAhead);
}

void ScheduleManager::jumpToDay(int day) {
    if (day < 1 || day > 31) {
        engine::Log::warning("jumpToDay: no month has a day " + std::to_string(day));
        return;
    }
    // Already on that day: neither the jump nor TimeJumpedToDayEvent happens.
    if (_currentDate.day() == day) return;
    int daysAhead = 1;
    // Ends because each day up to 31 occurs in some month. Shorter months are passed over: asking
    // for 31 on 1 April leads to 31 May.
    while (_currentDate.date().addDays(daysAhead).day() != day)
        ++daysAhead;
    jumpToTen(daysAhead);
    GameMode_EventManager::Notify(TimeJumpedToDayEvent());
}

// ---------------------------------------------------------------- queries

GameDate ScheduleManager::CalculateCurrentDate() const {
    return GetTimeToDate(sheetRow(DB::SheetKey::time_since_day_start_in_minutes)->Value);
}

int ScheduleManager::getWeekNumber() const {
    float t = GetTime();
    int season = static_cast<int>(sheetRow(DB::SheetKey::ceo_current_season)->Value);
    // With a row for the season the count starts at its start date, otherwise at the clock's own
    // start.
    if (auto row = DB::DAO::kyn_season_data->findFirst(&DB::Ckyn_season_data::edition, season))
        t -= row->start_date;
    // Weeks count from 1: 6.9 days in is week 1, 7 is week 2 and 15.5 is week 3.
    return static_cast<int>(t / 7) + 1;
}

float ScheduleManager::getTimePercentage() const {
    if (lastDay == 0) {
        engine::Log::warning("getTimePercentage: the last day is 0");
        return 0;
    }
    return GetTime() / lastDay;
}

float ScheduleManager::ConvertRealtimeToIngameSeconds(float seconds,
                                                      float tickTimeInMinutesMinigame) const {
    // A value of -1 asks for the clock's own tick length.
    float tickMinutes =
        tickTimeInMinutesMinigame == -1 ? TickTimeInMinutes : tickTimeInMinutesMinigame;
    // With a tick every 2 seconds worth 5 minutes, 10 real seconds are 5 ticks or 1500 game
    // seconds. TickTimeMultiplier plays no part.
    return seconds / TimeToTickInSeconds * 60 * tickMinutes;
}

std::string ScheduleManager::formatGeneralDate(const GameDate& date) {
    char text[32];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d:%02d", date.day(), date.month(),
                  date.year(), date.hour(), date.minute(), date.second());
    return text;
}

// ---------------------------------------------------------------- time scale

void TimeScaleSet::update() {
    // Set again on each update, so a time scale written elsewhere lasts only until this component
    // next runs.
    engine::Time::setTimeScale(timeSpeed);
}

}  // namespace core
