/*
 * Checks how house structures break: which one a random break picks, what a break announces, and
 * when the next is planned. The fixture fills the tables, listens for state changes and
 * notifications and records the alerts shown, so each test can compare the stored rows with what
 * was announced. A break starts either from a calendar event or from a direct call, with a task to
 * force a certain structure or null for a random pick. Random picks leave out the structure
 * repaired last, so repair times steer most of the tests.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/club/ceo_team_events.h"
#include "base/events/event_manager.h"
#include "base/ui/gui_type.h"
#include "club/house/ceo_house_structures_manager.h"
#include "core/events/time_events.h"
#include "core/screens/house_requests.h"
#include "core/screens/screen_service.h"
#include "core/time/schedule_manager.h"
#include "data/club/club_state_fixture.h"
#include "data/club/structures.h"
#include "data/club/team_tasks.h"
#include "data/house/house_structure_events.h"
#include "data/hub/dao.h"
#include "data/time/calendar_date.h"
#include "engine/core/random.h"
#include "support/stand_in.h"

using house::CEOHouseStructuresManager;

namespace {

// Keeps the structures the alert is filled with.
class AlertScreen : public core::NullScreenService {
  public:
    // Other requests are dropped, so shown counts break alerts and nothing else.
    void submit(const core::ScreenRequest& request) override {
        if (auto* alert = request.as<core::StructureBreakRequest>())
            shown.push_back(alert->structureId);
    }
    std::vector<int> shown;
};

// Three structures 101 (rest), 102 (analysis) and 103 (scouting), none broken.
class StructureBreaksTest : public ClubStateTest {
  protected:
    void SetUp() override {
        ClubStateTest::SetUp();
        // Definitions, not owned structures: 203 is the level 2 form of the scouting structure,
        // and no row is saved for it below.
        load(tableSection("Ceo_List_Team_Tasks", {"id"},
                          {{"team_rest"}, {"team_analisys"}, {"team_scouting"}}) +
             tableSection("Ceo_List_Structures", {"id", "team_task_id", "level"},
                          {{"101", "team_rest", "1"},
                           {"102", "team_analisys", "1"},
                           {"103", "team_scouting", "1"},
                           {"203", "team_scouting", "2"}}));
        for (int id : {101, 102, 103}) {
            auto row = std::make_shared<DB::CCeo_Structures>();
            row->id = id;
            DB::DAO::Ceo_Structures->save(row, true);
        }
        alert = std::make_shared<AlertScreen>();
        // Put in place before any test can break a structure, so that no alert goes to another
        // screen service.
        standIn<core::ScreenService>(alert);
        core::GameMode_EventManager::AddListener<house::CEOStructureChangeStateEvent>(
            this, &StructureBreaksTest::onChange);
        core::GameMode_EventManager::AddListener<club::CEORefreshNotificationEvent>(
            this, &StructureBreaksTest::onNotification);
        // Fetched for each test, including the batch test, which raises a calendar event without
        // touching the manager itself.
        manager = CEOHouseStructuresManager::Instance();
    }
    void TearDown() override {
        // Listeners are bound to this fixture object, which is destroyed after each test; one left
        // behind would be called on a dead object.
        core::GameMode_EventManager::RemoveListener<house::CEOStructureChangeStateEvent>(
            this, &StructureBreaksTest::onChange);
        core::GameMode_EventManager::RemoveListener<club::CEORefreshNotificationEvent>(
            this, &StructureBreaksTest::onNotification);
    }
    void onChange(house::CEOStructureChangeStateEvent& e) {
        // Copies the values out, as the event is passed by reference. An event without a task is
        // recorded with an empty name.
        changes.push_back({e.broken, e.repair, e.upgrade, e.teamTask ? e.teamTask->id.str() : ""});
    }
    void onNotification(club::CEORefreshNotificationEvent& e) { notifications.push_back(e.type); }

    static DB::CCeo_StructuresPtr structure(int id) { return DB::DAO::Ceo_Structures->getByid(id); }
    // Reads the table and not the recorded events, so stored state and announcements are checked
    // independently.
    static std::vector<int> broken() {
        std::vector<int> ids;
        for (const auto& row : DB::DAO::Ceo_Structures->fillByis_broken(true))
            ids.push_back(row->id.get());
        return ids;
    }

    struct Change {
        bool broken, repair, upgrade;
        std::string task;
        // Lets whole vectors of changes be compared in one expectation.
        bool operator==(const Change&) const = default;
    };
    std::vector<Change> changes;
    std::vector<club::CEONotificationType> notifications;
    std::shared_ptr<AlertScreen> alert;
    CEOHouseStructuresManager* manager = nullptr;
};

TEST_F(StructureBreaksTest, TheLatestRepairedStructureNeverBreaksAtRandom) {
    // With times 5, 2 and 0, structure 101 is the latest repaired and drops out, leaving 102 and
    // 103 to choose from.
    structure(101)->repair_time = 5.0f;
    structure(102)->repair_time = 2.0f;
    structure(103)->repair_time = 0.0f;
    // A fixed seed makes the 200 draws the same on each run.
    engine::Random::setSource(std::make_unique<engine::SeededRandomSource>(7));
    std::map<int, int> picked;
    for (int draw = 0; draw < 200; ++draw)
        if (auto candidate = CEOHouseStructuresManager::getBrokenCandidate())
            ++picked[candidate->id.get()];
    EXPECT_EQ(picked.count(101), 0u);
    EXPECT_GT(picked[102], 0);
    EXPECT_GT(picked[103], 0);
    // The sum shows that no draw came back empty, since a null candidate is not counted.
    EXPECT_EQ(picked[102] + picked[103], 200);
}

TEST_F(StructureBreaksTest, FewerThanTwoUnbrokenStructuresGiveNoBreak) {
    // One unbroken structure remains, 103. It is also the latest repaired of those left, so there
    // is no candidate and a random break changes nothing.
    structure(101)->is_broken = true;
    structure(102)->is_broken = true;
    EXPECT_EQ(CEOHouseStructuresManager::getBrokenCandidate(), nullptr);
    manager->breakStructure(nullptr);
    EXPECT_EQ(broken(), (std::vector<int>{101, 102}));
    EXPECT_TRUE(changes.empty());
}

TEST_F(StructureBreaksTest, TwoBreakEntriesInOneBatchBreakOneStructure) {
    core::CalendarEvent due;
    // Both entries fall due in the same event. Row, change, alert and notification must each
    // appear once, whichever structure is picked.
    for (int i = 0; i < 2; ++i)
        due.calendarDates.push_back(std::make_shared<core::CalendarDate>(
            core::GameDate::startDate(), core::CalendarDateType::CEO_BREAK_STRUCTURE, "-1", 1));
    core::GameMode_EventManager::TriggerEvent(due);
    EXPECT_EQ(broken().size(), 1u);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(alert->shown.size(), 1u);
    EXPECT_EQ(notifications, std::vector{club::CEONotificationType::ZONE_DAMAGE});

    // A calendar entry of another type must not break anything, so the count stays at 1.
    core::CalendarEvent other;
    other.calendarDates.push_back(std::make_shared<core::CalendarDate>(
        core::GameDate::startDate(), core::CalendarDateType::CEO_WEEKLY_GAMER_EVENT, "-1", 1));
    core::GameMode_EventManager::TriggerEvent(other);
    EXPECT_EQ(broken().size(), 1u);
}

TEST_F(StructureBreaksTest, AForcedBreakTakesTheTasksStructureEvenRightAfterARepair) {
    // A random pick would skip 103 for this time; naming the task bypasses that rule.
    structure(103)->repair_time = 9.0f;  // the latest repaired
    manager->breakStructure(DB::DAO::Ceo_List_Team_Tasks->getByid("team_scouting"));
    EXPECT_EQ(broken(), std::vector<int>{103});
    // The flags are broken, repair and upgrade in that order, so this is a plain break of the
    // scouting structure.
    EXPECT_EQ(changes, (std::vector<Change>{{true, false, false, "team_scouting"}}));
    EXPECT_EQ(alert->shown, std::vector<int>{103});

    // Already broken: broken and announced again.
    manager->breakStructure(DB::DAO::Ceo_List_Team_Tasks->getByid("team_scouting"));
    EXPECT_EQ(changes.size(), 2u);
}

TEST_F(StructureBreaksTest, AStructureWithoutDefinitionBreaksNothing) {
    DB::DAO::Ceo_Structures->Delete(structure(101));
    DB::DAO::Ceo_Structures->Delete(structure(102));
    auto orphan = std::make_shared<DB::CCeo_Structures>();
    orphan->id = 999;
    // 103 and 999 are left. The lower time makes 103 the latest repaired, which exempts it and
    // leaves 999 as the one candidate.
    orphan->repair_time = -1.0f;  // sorted last, so the random pick takes it
    DB::DAO::Ceo_Structures->save(orphan, true);
    manager->breakStructure(nullptr);
    // The missing definition stops the break before anything is stored or announced, and the pick
    // does not move on to 103.
    EXPECT_TRUE(broken().empty());
    EXPECT_TRUE(changes.empty());
}

TEST_F(StructureBreaksTest, ABreakIsPlannedAtAFreeHourOfTheWeek) {
    // The clock has to run first, because the planned break is stored in its calendar and read
    // back from there.
    auto* clock = startClockAt(0.0);
    manager->prepareFutureBreak();
    auto entry = clock->GetFutureCalendar(core::CalendarDateType::CEO_BREAK_STRUCTURE);
    ASSERT_TRUE(entry);
    // The same "-1" and duration 1 as the entries the batch test feeds in, so a planned break has
    // the form that the manager acts on when it falls due.
    EXPECT_EQ(entry->extraId, "-1");
    EXPECT_EQ(entry->duration, 1);
    int hour = entry->date.hour();
    // The hour may vary, so just its bounds are fixed: 11 and 21 pass, 10 and 22 fail.
    EXPECT_GE(hour, 11);
    EXPECT_LE(hour, 21);
}

}  // namespace
