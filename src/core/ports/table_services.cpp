/*
 * Hands the table rules' requests on to the core's managers and keeps no state of its own. The
 * clock methods look up ScheduleManager::Instance on each call, so they work before a schedule
 * exists: queries then give a fixed fallback and commands do nothing. The two date conversions are
 * static and need no instance. Texts go straight to LocaleManager, and loading goes to the
 * save-data manager.
 */
#include "core/ports/table_services.h"

#include "core/localization/locale_manager.h"
#include "core/save/save_data_manager.h"
#include "core/time/schedule_manager.h"
#include "engine/core/log.h"

namespace core {

bool GameClockPort::running() {
    return static_cast<bool>(ScheduleManager::Instance);
}

float GameClockPort::GetTime() {
    return ScheduleManager::Instance ? ScheduleManager::Instance->GetTime() : 0.0f;
}

// With no schedule the answer is the fixed start date, not an empty one; running() tells the two
// cases apart.
GameDate GameClockPort::CurrentDate() {
    return ScheduleManager::Instance ? ScheduleManager::Instance->CurrentDate()
                                     : ScheduleManager::startDate;
}

float GameClockPort::GetDateToTime(const GameDate& date) {
    return ScheduleManager::GetDateToTime(date);
}

GameDate GameClockPort::GetTimeToDate(float time) {
    return ScheduleManager::GetTimeToDate(time);
}

void GameClockPort::ScheduleEvent(const CalendarDatePtr& entry) {
    if (ScheduleManager::Instance) ScheduleManager::Instance->ScheduleEvent(entry);
}

void GameClockPort::ClearAllEventsOfType(CalendarDateType type) {
    if (ScheduleManager::Instance) ScheduleManager::Instance->ClearAllEventsOfType(type);
}

bool GameClockPort::CheckDateIsValid(const CalendarDate& entry) {
    return ScheduleManager::Instance && ScheduleManager::Instance->CheckDateIsValid(entry);
}

float GameClockPort::GetAvailableTimeFrameThisWeek(int duration) {
    return ScheduleManager::Instance
               ? ScheduleManager::Instance->GetAvailableTimeFrameThisWeek(duration)
               : 0.0f;
}

std::string LocaleTextPort::getLiteral(std::string_view key) {
    return LocaleManager::getLiteral(key);
}

std::string LocaleTextPort::getLiteral(std::string_view key, const LocaleLabels& labels) {
    return LocaleManager::getLiteral(key, labels);
}

// The manager's result is dropped, so success shows through onDone, which runs once the tables are
// filled.
void SaveDataLoadPort::LoadGame(const std::string& path, std::function<void()> onDone) {
    if (DB::ISaveDataManager* manager = DB::SaveDataManager::Instance())
        manager->LoadGame(path, std::move(onDone));
    else
        engine::Log::error("loadAndClean: there is no save-data manager");
}

}  // namespace core
