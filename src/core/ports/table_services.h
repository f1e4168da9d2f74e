#pragma once

// The game core's side of the table rules' ports: the clock, the texts and the loading of saved
// games.

#include "data/ports/clock_port.h"
#include "data/ports/save_load_port.h"
#include "data/ports/text_port.h"

namespace core {

class GameClockPort : public DB::ClockPort {
  public:
    bool running() override;
    float GetTime() override;
    GameDate CurrentDate() override;
    float GetDateToTime(const GameDate& date) override;
    GameDate GetTimeToDate(float time) override;
    void ScheduleEvent(const CalendarDatePtr& entry) override;
    void ClearAllEventsOfType(CalendarDateType type) override;
    bool CheckDateIsValid(const CalendarDate& entry) override;
    float GetAvailableTimeFrameThisWeek(int duration) override;
};

class LocaleTextPort : public DB::TextPort {
  public:
    std::string getLiteral(std::string_view key) override;
    std::string getLiteral(std::string_view key, const LocaleLabels& labels) override;
};

class SaveDataLoadPort : public DB::SaveLoadPort {
  public:
    void LoadGame(const std::string& path, std::function<void()> onDone) override;
};

}  // namespace core
