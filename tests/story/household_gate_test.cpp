/*
 * Checks how the hours of household tasks become calendar entries, and how a low family
 * relationship warns the player, ends the game or stops a scene load. Both fixtures load a small
 * scene whose game mode comes from a prefab, with the game-over watcher added only on request. The
 * household tests set the clock, send a calendar event and read the FAMILY_TASK_READY entries left
 * in FutureCalendars. The watcher tests write sheet values, send new days and then ask for a
 * journey. Balance values must be set before the module's Init, and Module_Mother and SceneLoader
 * hold static state that has to be reset between cases.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/events/event_manager.h"
#include "core/data_manager/game_mode_data_manager.h"
#include "core/events/time_events.h"
#include "core/game_mode/game_core_fixture.h"
#include "core/game_mode/game_mode_game_over.h"
#include "core/scene/scene_loader.h"
#include "core/scene/world_info_game_mode.h"
#include "core/time/schedule_manager.h"
#include "data/club/balance.h"
#include "data/hub/dao.h"
#include "data/hub/player_history_sheet.h"
#include "story/module_mother.h"

using core::CalendarDate;
using core::CalendarDateType;
using core::GameDate;
using core::GameMode_DataManager;
using core::GameMode_GameOver;
using core::SceneLoader;
using core::SceneType;
using core::ScheduleManager;
using story::Module_Mother;

namespace {

// A running game, with the game-over watcher on its game mode when asked; the cases set its
// balance and saved values.
class StoryGameTest : public GameCoreTest {
  protected:
    void startGame(bool withWatcher) {
        engine::Runtime& runtime = rt();
        runtime.registerPrefab(ScheduleManager::kPersistentObjectPrefab,
                               ScheduleManager::buildPersistentObject);
        // The flag is captured by value because the runtime keeps this builder after startGame has
        // returned.
        runtime.registerPrefab("StoryGameMode", [withWatcher](engine::GameObject& o) {
            o.addComponent<core::GameMode_Base>();
            o.addComponent<GameMode_DataManager>();
            o.addComponent<core::GameMode_EventManager>();
            if (withWatcher) o.addComponent<GameMode_GameOver>();
        });
        runtime.registerScene("StoryGame", [](engine::Scene&) {
            auto* info =
                engine::GameObject::create("World_Info")->addComponent<core::World_Info_GameMode>();
            // This string ties the scene to the prefab registered above, so the two names must
            // stay the same.
            info->gameModeAsset = "StoryGameMode";
        });
        runtime.loadScene("StoryGame");
        ASSERT_TRUE(runUntil([this] { return gameLoaded(); }));
        clock = ScheduleManager::Instance.get();
        ASSERT_NE(clock, nullptr);
    }

    static void setBalance(const char* key, float value) {
        auto row = DB::DAO::GameBalance->getByid(DB::DbString(key));
        // A mistyped key fails here by name instead of leaving the old balance in force.
        ASSERT_NE(row, nullptr) << key;
        row->value = value;
    }
    static float sheet(const char* key) {
        return GameMode_DataManager::GetPlayerHistorySheet(key)->Value;
    }
    static void setSheet(const char* key, float value) {
        GameMode_DataManager::GetPlayerHistorySheet(key)->Value = value;
    }

    // The household entries still to come, in date order.
    std::vector<GameDate> familyEntries() const {
        std::vector<GameDate> dates;
        // Nothing is sorted here: the dates come out in the order in which the clock holds its
        // entries.
        for (const auto& entry : clock->FutureCalendars)
            if (entry->eventType == CalendarDateType::FAMILY_TASK_READY)
                dates.push_back(entry->date);
        return dates;
    }

    ScheduleManager* clock = nullptr;
};

class HouseholdModuleTest : public StoryGameTest {
  protected:
    void SetUp() override {
        GameCoreTest::SetUp();
        startGame(false);
        // The tests use these values as hours of the day. 13.7 is cut to 13, so the day runs 9,
        // 13, 21, 23, and the dates expected below follow from that order.
        setBalance("gb_Relationship_LaptopClean_Default_Cooldown", 13.7f);
        setBalance("gb_Relationship_CleaningRoom_Default_Cooldown", 9);
        setBalance("gb_Relationship_FamilyFood_Default_Cooldown", 23);
        setBalance("gb_Relationship_takeOutTrash_Default_Cooldown", 21);
    }

    Module_Mother* startModule(const GameDate& now) {
        // The clock is set first because Init picks the first entry from the current date. Init is
        // a routine, and the one frame run after starting it is enough for it to finish.
        clock->setCurrentDate(now);
        auto* module = engine::GameObject::create("Mother")->addComponent<Module_Mother>();
        module->startRoutine(module->Init());
        rt().runFrames(1);
        return module;
    }

    // The entry at `hour` comes due and the module schedules the next one.
    void entryComesDue(const GameDate& at) {
        // Emptying the list first means that whatever entry is found afterwards was scheduled in
        // answer to this event. The clock and the due entry get the same date, as they would when
        // the time really comes.
        clock->FutureCalendars.clear();
        clock->setCurrentDate(at);
        core::CalendarEvent due;
        due.calendarDates.push_back(
            std::make_shared<CalendarDate>(at, CalendarDateType::FAMILY_TASK_READY));
        core::GameMode_EventManager::Notify(std::move(due));
    }
};

TEST_F(HouseholdModuleTest, SetUpTakesTheHoursAndSchedulesTheEarliestOne) {
    struct Case {
        GameDate now;
        GameDate first;
    };
    // Init looks at the earliest hour alone: at 10:30 the 13:00 task is still ahead that day, yet
    // the entry expected is 9:00 on the next. The bound is strict, so at exactly 9:00 the entry
    // moves to the next day too.
    const Case cases[] = {
        {GameDate(2018, 3, 4, 8, 0), GameDate(2018, 3, 4, 9, 0)},
        {GameDate(2018, 3, 4, 10, 30), GameDate(2018, 3, 5, 9, 0)},
        {GameDate(2018, 3, 4, 9, 0), GameDate(2018, 3, 5, 9, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.now.hour() * 60 + c.now.minute());
        // A module that finds another one registered destroys itself, so each case needs the
        // static instance cleared before it starts its own.
        Module_Mother::resetForTesting();
        clock->FutureCalendars.clear();
        Module_Mother* module = startModule(c.now);
        ASSERT_TRUE(module->initialized);
        EXPECT_EQ(module->CleanLaptopHour, 13);  // truncated
        ASSERT_EQ(familyEntries().size(), 1u);
        EXPECT_EQ(familyEntries()[0], c.first);
        engine::destroy(&module->gameObject());
        rt().runFrames(1);
    }
}

TEST_F(HouseholdModuleTest, EachDueEntrySchedulesTheNextHourAroundTheClock) {
    startModule(GameDate(2018, 3, 4, 8, 0));
    // After 13 the next hour is 21 on the same day. 23 is the last hour, so the entry after it
    // wraps round to 9 on the following day.
    entryComesDue(GameDate(2018, 3, 4, 13, 0));
    ASSERT_EQ(familyEntries().size(), 1u);
    EXPECT_EQ(familyEntries()[0], GameDate(2018, 3, 4, 21, 0));

    entryComesDue(GameDate(2018, 3, 4, 23, 0));
    ASSERT_EQ(familyEntries().size(), 1u);
    EXPECT_EQ(familyEntries()[0], GameDate(2018, 3, 5, 9, 0));

    // Another kind of entry schedules nothing.
    clock->FutureCalendars.clear();
    // The date falls on a task hour, 9:00, so it is the kind of the entry that keeps the module
    // from scheduling.
    core::CalendarEvent other;
    other.calendarDates.push_back(std::make_shared<CalendarDate>(
        GameDate(2018, 3, 5, 9, 0), CalendarDateType::CEO_TEAM_DINNER));
    core::GameMode_EventManager::Notify(std::move(other));
    EXPECT_TRUE(familyEntries().empty());
}

TEST_F(HouseholdModuleTest, NegativeHoursAreSkippedUnlessAllAreNegative) {
    Module_Mother* module = startModule(GameDate(2018, 3, 4, 8, 0));
    // The hours are overwritten after Init, which works because the module reads them again at
    // each due entry. Only 22 is left, so the entry due at 22:00 is followed by the same hour a
    // day later.
    module->CleanLaptopHour = -1;
    module->CleanRoomHour = -5;
    module->FamilydinnerHour = 22;
    module->TakeOutTrashHour = -2;
    entryComesDue(GameDate(2018, 3, 4, 22, 0));
    ASSERT_EQ(familyEntries().size(), 1u);
    EXPECT_EQ(familyEntries()[0], GameDate(2018, 3, 5, 22, 0));
}

TEST_F(HouseholdModuleTest, ASecondModuleDestroysItselfAndTheGateRunsAtOnce) {
    Module_Mother* first = startModule(GameDate(2018, 3, 4, 8, 0));
    // The Ref turns false once its object is destroyed, which a plain pointer could not show.
    engine::Ref<Module_Mother> second(
        engine::GameObject::create("Mother 2")->addComponent<Module_Mother>());
    second->startRoutine(second->Init());
    rt().runFrames(2);
    EXPECT_FALSE(second);
    EXPECT_EQ(Module_Mother::Instance(), first);

    // The one-shot ignore is used up at home, and the callback runs in the call.
    SceneLoader::setActualSceneForTesting(SceneType::HOME);
    Module_Mother::ignoreNext();
    int runs = 0;
    Module_Mother::CheckAndPlayAction([&] { ++runs; });
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(Module_Mother::ignoreMother);
    // A null callback is accepted and leaves no action marked as running.
    Module_Mother::CheckAndPlayAction(nullptr);
    EXPECT_FALSE(Module_Mother::IsExecuting());
}

// The watcher on the running game mode, with a warning level of 20 and an allowance of 10.
class GameOverWatcherTest : public StoryGameTest {
  protected:
    void SetUp() override {
        GameCoreTest::SetUp();
        startGame(true);
        setBalance("gb_relacionship_warning", 20);
        setBalance("gb_Daily_Pay_Mother", 10);
        watcher = core::GM::Get()->GameOver();
        ASSERT_NE(watcher, nullptr);
    }
    void newDay(float relationship) {
        // The relationship is written before the event because the watcher judges the day by it
        // while the event is being handled.
        setSheet(DB::SheetKey::Relationship_Family, relationship);
        core::GameMode_EventManager::Notify(core::TimeNewDayEvent(clock->CurrentDate()));
    }
    bool journey(float relationship) {
        setSheet(DB::SheetKey::Relationship_Family, relationship);
        // Asks the watcher directly, without the scene loader; true means that the journey ends
        // the game.
        return watcher->CheckGameOver();
    }

    GameMode_GameOver* watcher = nullptr;
};

TEST_F(GameOverWatcherTest, ALowJourneyWarnsOnceAndTheNextEndsTheGame) {
    EXPECT_EQ(sheet(DB::SheetKey::gameOverPendingStatus), 0);
    // Two low days leave the status at 1, so it is a mark and not a count. The first low journey
    // uses up the mark, raises minimumRelationTimes from 0 to 1 and only warns. The next one finds
    // no mark and counts nothing. A further low day sets the mark again, and the journey after it
    // raises the count to 2 and ends the game.
    newDay(5);
    newDay(5);
    EXPECT_EQ(sheet(DB::SheetKey::gameOverPendingStatus), 1);
    EXPECT_FALSE(journey(5));  // the warning
    EXPECT_EQ(sheet(DB::SheetKey::minimumRelationTimes), 1);
    EXPECT_FALSE(journey(5));  // no new low day since
    newDay(5);
    EXPECT_TRUE(journey(5));
    EXPECT_EQ(sheet(DB::SheetKey::minimumRelationTimes), 2);
    EXPECT_FALSE(watcher->IsPendingAdvise());
}

TEST_F(GameOverWatcherTest, AGoodRelationshipKeepsThePendingMarkForALaterLowJourney) {
    newDay(5);
    // With the level at 20, a day at 50 is good but does not clear the mark left by the day at 5.
    // A journey at 50 leaves it alone as well; it takes a low relationship at the time of the
    // journey to use it up.
    newDay(50);
    EXPECT_TRUE(watcher->IsPendingAdvise());
    EXPECT_FALSE(journey(50));
    EXPECT_TRUE(watcher->IsPendingAdvise());
    EXPECT_FALSE(journey(5));
    EXPECT_FALSE(watcher->IsPendingAdvise());
}

TEST_F(GameOverWatcherTest, TheAllowanceComesEveryDay) {
    setSheet(DB::SheetKey::money, 100);
    newDay(50);
    newDay(5);
    // 100 plus 10 for each of the two days; the low day is paid like the good one.
    EXPECT_EQ(sheet(DB::SheetKey::money), 120);
}

TEST_F(GameOverWatcherTest, TheSceneLoaderStaysWhenTheJourneyEndsTheGame) {
    SceneLoader::resetForTesting();
    // Together these values describe a player who has been warned once and has had a low day
    // since: one counted journey, the mark set, and a relationship of 5 under the level of 20.
    setSheet(DB::SheetKey::check_relationship_gameover_on_travel, 1);
    setSheet(DB::SheetKey::minimumRelationTimes, 1);
    setSheet(DB::SheetKey::gameOverPendingStatus, 1);
    setSheet(DB::SheetKey::Relationship_Family, 5);
    SceneLoader::LoadScene(SceneType::HOUSE_CEO_1);
    // The load is dropped before it starts, and the travel flag is cleared within the same call.
    EXPECT_EQ(SceneLoader::LoadingScene(), SceneType::NONE);
    EXPECT_EQ(sheet(DB::SheetKey::check_relationship_gameover_on_travel), 0);

    // The first low journey only warns: the load goes on through the household gate.
    setSheet(DB::SheetKey::minimumRelationTimes, 0);
    setSheet(DB::SheetKey::gameOverPendingStatus, 1);
    SceneLoader::LoadScene(SceneType::HOUSE_CEO_1);
    EXPECT_EQ(SceneLoader::LoadingScene(), SceneType::HOUSE_CEO_1);
}

TEST_F(HouseholdModuleTest, WithoutAWatcherOrModuleEveryLoadRunsAtOnce) {
    SceneLoader::resetForTesting();
    // These values are worse than those that end the game in the watcher's test. This fixture's
    // game mode has no watcher and the test starts no module, so the load begins within the call,
    // with no frame run in between.
    setSheet(DB::SheetKey::gameOverPendingStatus, 1);
    setSheet(DB::SheetKey::minimumRelationTimes, 5);
    setSheet(DB::SheetKey::Relationship_Family, 0);
    SceneLoader::LoadScene(SceneType::HOUSE_CEO_2);
    EXPECT_EQ(SceneLoader::LoadingScene(), SceneType::HOUSE_CEO_2);
}

}  // namespace
