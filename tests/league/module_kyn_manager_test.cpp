// The league module of the club scene: its start with the leagues locked and open.

#include <gtest/gtest.h>

#include <cstdlib>

#include "league/module_kyn_manager.h"
#include "season_fixture.h"

using core::CalendarDate;
using core::CalendarDatePtr;
using core::CalendarDateType;
using core::CalendarEvent;
using core::GameDate;
using core::GameMode_EventManager;
using core::ScheduleManager;

using namespace DB;

class ModuleKYNManagerTest : public SeasonTest {
  protected:
    void SetUp() override {
        SeasonTest::SetUp();
        clock = startClockAt(10);
        addLeague(1);
        addMatch(1, 2, 3, 13.8f);
        // The earlier match is added second, so taking the first row instead of the earliest date
        // would give 13.8.
        addMatch(1, 4, 5, 12.8f);
        clock->ScheduleEvent(std::make_shared<CalendarDate>(GameDate::startDate().addDays(11),
                                                            CalendarDateType::KYN_MATCH_DAY));
    }

    std::vector<CalendarDatePtr> matchDays() const {
        std::vector<CalendarDatePtr> out;
        for (const auto& entry : clock->FutureCalendars)
            if (entry->eventType == CalendarDateType::KYN_MATCH_DAY) out.push_back(entry);
        return out;
    }

    league::Module_KYNManager* start() {
        auto* module =
            engine::GameObject::create("League")->addComponent<league::Module_KYNManager>();
        module->startRoutine(module->Init());
        return module;
    }
};

TEST_F(ModuleKYNManagerTest, LockedLeaguesLeaveTheCalendarAlone) {
    club->leaguesUnlocked = false;
    auto* module = start();
    EXPECT_FALSE(GameMode_EventManager::HasListener<CalendarEvent>(
        module, &league::Module_KYNManager::OnCalendarEvent));
    ASSERT_EQ(matchDays().size(), 1u);
    EXPECT_NEAR(ScheduleManager::GetDateToTime(matchDays()[0]->date), 11, 1e-4);
}

TEST_F(ModuleKYNManagerTest, OpenLeaguesGetOneEntryOnTheNextComputerMatch) {
    club->leaguesUnlocked = true;
    auto* module = start();
    EXPECT_TRUE(GameMode_EventManager::HasListener<CalendarEvent>(
        module, &league::Module_KYNManager::OnCalendarEvent));
    auto days = matchDays();
    // A size of one also proves that the entry planted at day 11 is gone; a merely added entry
    // would make two.
    ASSERT_EQ(days.size(), 1u);
    // 12.8 game days (a float): 19:12 of 13 January, to the millisecond of float precision.
    auto expected = GameDate::startDate().addDays(12).addHours(19).addMinutes(12);
    // Floats near 12.8 lie about 82 ms apart when read as days, so an exact comparison would fail
    // on rounding alone.
    EXPECT_LT(std::abs((days[0]->date - expected).totalMilliseconds()), 100);
    EXPECT_EQ(days[0]->extraId, "-1");

    engine::LogCapture log;
    CalendarEvent event;
    event.calendarDates.push_back(
        std::make_shared<CalendarDate>(GameDate::startDate(), CalendarDateType::KYN_SEASON_START));
    // The event goes through the manager, not straight to the handler, so the log line also proves
    // the subscription works.
    GameMode_EventManager::TriggerEvent(event);
    EXPECT_TRUE(log.contains("START SEASOOOOOONNNN"));
}
