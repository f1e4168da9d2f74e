/*
 * Checks the life of the house structures: building the base set, climbing the upgrade ladder,
 * evolving, breaking, repairing, and the events and achievement that follow. A small catalogue is
 * loaded in set-up, and the tests act through the static structure functions and read the saved
 * rows back. Order matters: enterHouse comes first because loading a scene ends earlier objects,
 * then the clock and the club mode where a test needs them, then checkInitUpgrades, which fills
 * the table. Listeners need the event bus that enterHouse creates.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/club/ceo_team_events.h"
#include "core/achievements/game_mode_challenges.h"
#include "core/data_manager/game_mode_data_manager.h"
#include "core/scene/scene_loader.h"
#include "data/club/balance.h"
#include "data/club/club_state_fixture.h"
#include "data/club/structures.h"
#include "data/club/team_tasks.h"
#include "data/house/house_structure_events.h"
#include "data/store/challenges.h"
#include "support/stand_in_house.h"

using club::CEONotificationType;
using club::CEORefreshNotificationEvent;
using club::GameMode_CEO;
using club::GameMode_CEOTeam;
using core::GameMode_Challenges;
using core::GameMode_EventManager;
using core::SceneLoader;
using house::CEOStructureChangeStateEvent;
using house::CEOStructureLevelUpEvent;

namespace DB {
namespace {

// The position in this list sets the ids: entry i gets base structure 11 + i and upgraded
// structure 21 + i. Scouting must stay at index 5, which the house rows single out.
const std::vector<std::string> kTasks{"team_communication", "team_marketing", "team_analisys",
                                      "team_sleep",         "team_rest",      "team_scouting"};

// Base structures 11..16 (effect 1.0) and upgraded 21..26 (effect 1.5, ladder price 1500) for
// the six tasks in kind order. House 1 cannot evolve scouting; house 5 evolves every kind.
std::string catalogText() {
    std::vector<std::vector<std::string>> structures;
    for (int i = 0; i < 6; ++i) {
        structures.push_back({std::to_string(11 + i), kTasks[static_cast<size_t>(i)], "1",
                              "base_" + std::to_string(i), "icon_b" + std::to_string(i), "1", "0",
                              "50"});
        structures.push_back({std::to_string(21 + i), kTasks[static_cast<size_t>(i)], "2",
                              "up_" + std::to_string(i), "icon_u" + std::to_string(i), "1.5",
                              "1500", "80"});
    }
    std::vector<std::string> header{"id", "scene_type"};
    // These column names follow the order of kTasks, one base and one update column for each task.
    // Reordering one list without the other would tie a structure to the wrong column.
    for (const char* kind :
         {"computers", "hype", "Iniciativa", "night_sleep", "rest", "scouting"}) {
        header.push_back(std::string("levelbase_") + kind);
        header.push_back(std::string("levelupdate_") + kind);
    }
    auto houseRow = [](const char* id, const char* scene, bool scoutingEvolves) {
        std::vector<std::string> row{id, scene};
        for (int i = 0; i < 6; ++i) {
            row.push_back(std::to_string(11 + i));
            // A 0 in the update column is what marks a kind as unable to evolve in that house.
            row.push_back(i == 5 && !scoutingEvolves ? "0" : std::to_string(21 + i));
        }
        return row;
    };
    std::vector<std::vector<std::string>> tasks;
    for (const auto& task : kTasks)
        tasks.push_back({task, "1", "0"});
    // This task gets no structure in the catalogue; the breaking test uses it to ask about a task
    // that has nothing built.
    tasks.push_back({"team_eat", "1", "0"});
    return tableSection("Ceo_List_Structures",
                        {"id", "team_task_id", "level", "prefab_path", "icon_path", "effect",
                         "price", "repair_price"},
                        structures) +
           tableSection("Ceo_List_Structures_Upgrades", header,
                        {houseRow("1", "HOUSE_CEO_1", false), houseRow("5", "HOUSE_CEO_5", true)}) +
           tableSection("Ceo_List_Team_Tasks", {"id", "bonus_points", "energy"}, tasks) +
           tableSection("Ceo_GameBalance", {"id", "value"}, {{"gb_upgrade_levels_amount", "4"}}) +
           tableSection("Ceo_List_Ceo_Experience", {"id", "experience"},
                        {{"upgrade_house_structure", "3"}, {"structure_improve", "7"}}) +
           tableSection("Ceo_HistoryBlocks", {"id", "id_block"}, {{"1", "CEO_EXPERIENCE"}}) +
           tableSection("List_Challenges_Marvek", {"id", "count"}, {{"ACH_FULL_EQUIP", "0"}});
}

class StructuresTest : public ClubStateTest {
  protected:
    void SetUp() override {
        ClubStateTest::SetUp();
        load(catalogText());
    }

    // Makes the house scene current and its id the club's house. The scene load ends the
    // objects of the previous scene, so the scene comes first and gets a bus of its own.
    void enterHouse(int houseId, const char* sceneName) {
        // Clears the loader's state first, since a test may enter a house several times, as the
        // total level test does in its loop.
        SceneLoader::resetForTesting();
        engine::Runtime::get().registerScene(sceneName, [](engine::Scene&) {});
        engine::Runtime::get().loadScene(sceneName);
        engine::GameObject::create("Bus")->addComponent<GameMode_EventManager>();
        // The house number comes from this callback and not from the scene, so a test can install
        // another one afterwards and change the number while the scene stays.
        StandInHouse::install([houseId] { return houseId; });
    }

    // Writes straight into the loaded balance row. It takes a float so that a test can set a
    // ladder length that is not whole.
    void setLevels(float n) { DAO::Ceo_GameBalance->gb_upgrade_levels_amount.row()->value = n; }

    static CCeo_List_Team_TasksPtr task(const std::string& id) {
        return DAO::Ceo_List_Team_Tasks->getByid(DbString(id));
    }
    // The ids come in table order, so comparisons with a list also check the position of the rows.
    static std::vector<int> savedIds() {
        std::vector<int> ids;
        for (const auto& row : *DAO::Ceo_Structures->fill())
            ids.push_back(row->id.get());
        return ids;
    }
    // Gives the stored row itself, so a test that sets a field through it changes the saved state;
    // the result is null when the id is not saved.
    static CCeo_StructuresPtr saved(int id) { return DAO::Ceo_Structures->getByid(id); }

    // A club mode with its team and challenges, made current (its start-up stops at its first
    // frame wait).
    GameMode_Challenges* startClubMode() {
        auto* object = engine::GameObject::create("GameMode");
        auto* challenges = object->addComponent<GameMode_Challenges>();
        object->addComponent<GameMode_CEOTeam>();
        auto* mode = object->addComponent<GameMode_CEO>();  // its start-up finds the managers
        // Starting the routine is what makes the mode current. The caller keeps the challenges
        // object to see what gets completed.
        mode->startRoutine(mode->Init(nullptr));
        return challenges;
    }
};

TEST_F(StructuresTest, TheFirstHouseStartBuildsTheSixBaseStructuresOnce) {
    enterHouse(1, "House_Team_Garage");
    CCeo_StructuresDAO::checkInitUpgrades();
    EXPECT_EQ(savedIds(), (std::vector<int>{11, 12, 13, 14, 15, 16}));
    for (int id : savedIds()) {
        EXPECT_FALSE(saved(id)->is_broken);
        EXPECT_EQ(saved(id)->upgrade_level, 0);
    }
    saved(12)->upgrade_level = 2;
    // With 11 gone and 12 at level 2, a second start that filled gaps or rebuilt the set would
    // show up as a returned 11 or a level back at 0.
    DAO::Ceo_Structures->Delete(saved(11));
    CCeo_StructuresDAO::checkInitUpgrades();  // rows present: nothing new
    EXPECT_EQ(savedIds(), (std::vector<int>{12, 13, 14, 15, 16}));
    EXPECT_EQ(saved(12)->upgrade_level, 2);

    CCeo_StructuresDAO::ResetUpgrades();
    EXPECT_TRUE(savedIds().empty());
}

TEST_F(StructuresTest, AHouseWithoutUpgradesRowBuildsAndResetsNothing) {
    enterHouse(2, "House_Team_Novatos");
    CCeo_StructuresDAO::checkInitUpgrades();
    EXPECT_TRUE(savedIds().empty());
    // One row is saved by hand so that a reset has something to remove; in a house without a
    // catalogue row it must survive.
    DAO::Ceo_Structures->save(std::make_shared<CCeo_Structures>(), true);
    CCeo_StructuresDAO::ResetUpgrades();
    EXPECT_EQ(savedIds().size(), 1u);
}

TEST_F(StructuresTest, TheLadderStepsAddUpToThePriceOfTheUpgradedStructure) {
    enterHouse(1, "House_Team_Garage");
    CCeo_StructuresDAO::checkInitUpgrades();
    std::vector<float> prices;
    for (int level = 0; level <= 4; ++level) {
        saved(11)->upgrade_level = level;
        prices.push_back(CCeo_StructuresDAO::GetStructureUpgradePrice("team_communication"));
    }
    // With N = 4 the ladder has five steps weighted 1 to 5, T = 15 in all. The upgraded price of
    // 1500 gives 1500 / 15 = 100 for each unit of weight, so level 0 pays 100 and level 4 pays
    // 500, and the five add up to 1500.
    EXPECT_EQ(prices, (std::vector<float>{100, 200, 300, 400, 500}));

    // A fractional N: the price truncates it (three steps, T = 6), the multiplier does not.
    setLevels(2.7f);
    saved(11)->upgrade_level = 0;
    // N = 2.7 is cut to 2, giving the weights 1 + 2 + 3 = 6, and the first step costs 1500 / 6 =
    // 250.
    EXPECT_FLOAT_EQ(CCeo_StructuresDAO::GetStructureUpgradePrice("team_communication"), 250);
    saved(11)->upgrade_level = 1;
    // The effect gap of 0.5 is divided by the uncut 2.7 + 1 = 3.7, and level 1 earns one such
    // part.
    EXPECT_FLOAT_EQ(CCeo_StructuresDAO::GetStructureMultiplier(11), 1.0f + 0.5f / 3.7f);
}

TEST_F(StructuresTest, TheMultiplierClimbsInEqualStepsTowardTheUpgradedEffect) {
    enterHouse(1, "House_Team_Garage");
    CCeo_StructuresDAO::checkInitUpgrades();
    saved(11)->upgrade_level = 3;
    engine::LogCapture cap;
    // The gap between the effects 1.0 and 1.5 is split over N + 1 = 5 parts of 0.1, so level 3
    // gives 1.0 + 3 x 0.1 = 1.3. The last part is left for the evolution, which brings the full
    // 1.5.
    EXPECT_FLOAT_EQ(CCeo_StructuresDAO::GetStructureMultiplier(11), 1.3f);
    EXPECT_FLOAT_EQ(CCeo_StructuresDAO::GetStructureMultiplierIncrement(11), 0.1f);
    EXPECT_TRUE(cap.contains(engine::LogLevel::Info,
                             "INCREMENT: 0.5   steps: 4    structure: 1  upgraded 1.5"));

    // Scouting cannot evolve in this house: its own effect, no step gain, the forced lookup
    // gives the built structure.
    saved(16)->upgrade_level = 3;
    EXPECT_FALSE(CCeo_StructuresDAO::CanEvolveStructure(16));
    EXPECT_FLOAT_EQ(CCeo_StructuresDAO::GetStructureMultiplier(16), 1.0f);
    EXPECT_FLOAT_EQ(CCeo_StructuresDAO::GetStructureMultiplierIncrement(16), 0.0f);
    EXPECT_EQ(CCeo_StructuresDAO::GetCurrentHouseStructureInfo("team_scouting", true)->id, 16);
    EXPECT_EQ(CCeo_StructuresDAO::GetStructurePrefab("team_scouting", true).path,
              "House_Levels/base_5");
    // The icon is found by structure id alone, and 21 is not built here, so this lookup does not
    // depend on the saved rows.
    EXPECT_EQ(CCeo_StructuresDAO::GetIconSprite(21).path, "Structures_Upgrades/icon_u0");
}

TEST_F(StructuresTest, TheTotalLevelRunsOnAcrossHouses) {
    struct Case {
        int house;
        bool evolved;
        int upgradeLevel;
        int expected;
    };
    // The expected values fit (house - 2) x 5, plus 5 once evolved, plus the upgrade level, where
    // 5 is N + 1. That gives 0 + 0 + 3 = 3, 0 + 5 + 1 = 6 and 5 + 0 + 0 = 5.
    for (Case c : {Case{2, false, 3, 3}, Case{2, true, 1, 6}, Case{3, false, 0, 5}}) {
        SCOPED_TRACE(c.expected);
        enterHouse(1, "House_Team_Garage");
        // Replaces only the house number; the scene stays that of house 1, because the catalogue
        // has no row for house 2 or 3.
        StandInHouse::install([c] { return c.house; });
        DAO::Ceo_Structures->clear();
        auto row = std::make_shared<CCeo_Structures>();
        row->id = c.evolved ? 21 : 11;
        row->upgrade_level = c.upgradeLevel;
        DAO::Ceo_Structures->save(row, true);
        EXPECT_EQ(CCeo_StructuresDAO::calculeTotalStructureLevel("team_communication"), c.expected);
    }
}

TEST_F(StructuresTest, UpgradingAndEvolvingReplaceTheRowAfterSavingIt) {
    enterHouse(1, "House_Team_Garage");
    startClockAt(10.5);
    startClubMode();
    CCeo_StructuresDAO::checkInitUpgrades();
    // Breaks the structure before it is upgraded and evolved, so that the intact state of 21
    // further down is a result of the evolution.
    saved(11)->is_broken = true;

    EventRecorder<CEOStructureLevelUpEvent> levelUps;
    CCeo_StructuresDAO::UpgradeStructure("team_communication");
    EXPECT_EQ(saved(11)->upgrade_level, 1);
    ASSERT_EQ(levelUps.events.size(), 1u);
    EXPECT_EQ(levelUps.events[0].teamTask, task("team_communication"));
    // An upgrade earns the 3 points of upgrade_house_structure; the evolution below adds the 7 of
    // structure_improve, which makes 10.
    EXPECT_FLOAT_EQ(sheet("ceo_level_experience")->Value, 3);

    // A listener of the evolution finds the new structure already saved.
    struct Probe {
        void on(CEOStructureChangeStateEvent& e) {
            upgrade = e.upgrade;
            // The lookup runs inside the event, so it records what a listener can see at that
            // moment. If the event went out before the save, it would not find 21.
            found = CCeo_StructuresDAO::GetCurrentHouseStructureInfo("team_communication", false);
        }
        bool upgrade = false;
        CCeo_List_StructuresPtr found;
    } probe;
    GameMode_EventManager::AddListener<CEOStructureChangeStateEvent>(&probe, &Probe::on);
    EventRecorder<CEORefreshNotificationEvent> notices;
    CCeo_StructuresDAO::EvolveStructure("team_communication");
    // The bus holds the address of a local object, so the listener is taken off before the probe
    // goes out of scope.
    GameMode_EventManager::RemoveListener<CEOStructureChangeStateEvent>(&probe, &Probe::on);

    // The evolved row stands where 11 stood. The evolution started from level 1, so a full ladder
    // is not a condition of EvolveStructure.
    EXPECT_EQ(savedIds(), (std::vector<int>{21, 12, 13, 14, 15, 16}));
    EXPECT_EQ(saved(11), nullptr);
    EXPECT_TRUE(probe.upgrade);
    ASSERT_TRUE(probe.found);
    EXPECT_EQ(probe.found->id, 21);
    EXPECT_FALSE(saved(21)->is_broken);
    // The evolved structure starts again at level 0, and both of its times are set to the clock's
    // 10.5.
    EXPECT_EQ(saved(21)->upgrade_level, 0);
    EXPECT_FLOAT_EQ(saved(21)->repair_time, 10.5f);
    EXPECT_FLOAT_EQ(saved(21)->upgrade_time, 10.5f);
    EXPECT_EQ(levelUps.events.size(), 2u);
    ASSERT_EQ(notices.events.size(), 1u);
    EXPECT_EQ(notices.events[0].type, CEONotificationType::ZONE_DAMAGE);
    EXPECT_FLOAT_EQ(sheet("ceo_level_experience")->Value, 10);
    EXPECT_TRUE(CCeo_StructuresDAO::IsStructureEvolved(21));
    EXPECT_FLOAT_EQ(CCeo_StructuresDAO::GetStructureMultiplier(21), 1.5f);
}

TEST_F(StructuresTest, AKindThatCannotEvolveKeepsItsStructureAndUpgrades) {
    enterHouse(1, "House_Team_Garage");
    CCeo_StructuresDAO::checkInitUpgrades();
    // Level 4 is the top of the ladder, so it is the missing upgraded structure, not a low level,
    // that stops the evolution.
    saved(16)->upgrade_level = 4;
    EventRecorder<CEOStructureChangeStateEvent> changes;
    CCeo_StructuresDAO::EvolveStructure("team_scouting");
    EXPECT_EQ(savedIds(), (std::vector<int>{11, 12, 13, 14, 15, 16}));
    EXPECT_EQ(saved(16)->upgrade_level, 4);
    EXPECT_TRUE(changes.events.empty());
}

TEST_F(StructuresTest, BreakingIsSilentAndRepairingIsAnnounced) {
    enterHouse(1, "House_Team_Garage");
    startClockAt(3.25);
    CCeo_StructuresDAO::checkInitUpgrades();
    EventRecorder<CEOStructureChangeStateEvent> changes;
    EventRecorder<CEORefreshNotificationEvent> notices;

    CCeo_StructuresDAO::BreakStructure(task("team_rest"));
    // With 15 broken the intact ones are 11, 12, 13, 14 and 16, and index 1 among them is 12. The
    // value must be queued before the call with a null task, which picks at random.
    random->pushInt(1);  // the second of the five intact ones
    CCeo_StructuresDAO::BreakStructure(nullptr);
    EXPECT_TRUE(saved(15)->is_broken);
    EXPECT_TRUE(saved(12)->is_broken);
    EXPECT_TRUE(CCeo_StructuresDAO::isAnyStructureBroken());
    EXPECT_TRUE(changes.events.empty());
    // A task without a structure reads as intact.
    EXPECT_FALSE(CCeo_StructuresDAO::IsStructureBroken(*task("team_eat")));

    CCeo_StructuresDAO::RepairAllStructures();
    EXPECT_FALSE(CCeo_StructuresDAO::isAnyStructureBroken());
    EXPECT_FLOAT_EQ(saved(15)->repair_time, 3.25f);
    // The two recorders have been listening since before the breaks, so these two events, and the
    // two notices below, come from the repairs alone.
    ASSERT_EQ(changes.events.size(), 2u);  // only the broken ones, rest first
    EXPECT_EQ(changes.events[0].teamTask, task("team_rest"));
    EXPECT_TRUE(changes.events[0].repair);
    EXPECT_FALSE(changes.events[0].broken);
    EXPECT_EQ(changes.events[1].teamTask, task("team_marketing"));
    EXPECT_EQ(notices.events.size(), 2u);

    for (int id : savedIds())
        saved(id)->is_broken = true;
    CCeo_StructuresDAO::BreakStructure(nullptr);  // all broken: no draw, no change
    EXPECT_EQ(savedIds().size(), 6u);
}

TEST_F(StructuresTest, EvolvingEverythingInTheLastHouseCompletesTheFullEquipment) {
    enterHouse(5, "House_Team_Scifi");
    auto* challenges = startClubMode();
    CCeo_StructuresDAO::checkInitUpgrades();
    for (size_t i = 0; i < kTasks.size(); ++i) {
        // Checked before every evolution: five evolved kinds are not enough, and the sixth
        // completes the challenge.
        EXPECT_TRUE(challenges->completedChallenges.empty()) << kTasks[i];
        CCeo_StructuresDAO::EvolveStructure(kTasks[i]);
    }
    ASSERT_EQ(challenges->completedChallenges.size(), 1u);
    EXPECT_EQ(challenges->completedChallenges[0]->ChallengeId, "ACH_FULL_EQUIP");
}

TEST_F(StructuresTest, EvolvingEverythingBeforeTheLastHouseCompletesNothing) {
    enterHouse(5, "House_Team_Scifi");
    auto* challenges = startClubMode();
    // The scene is still that of house 5, which can evolve all six kinds, but the house number now
    // reads 4. That number alone keeps the challenge from completing.
    StandInHouse::install([] { return 4; });
    CCeo_StructuresDAO::checkInitUpgrades();
    for (const auto& id : kTasks)
        CCeo_StructuresDAO::EvolveStructure(id);
    EXPECT_TRUE(challenges->completedChallenges.empty());
}

// checkInitUpgrades is left out on purpose, so the table is empty. The named calls find no row,
// and the random break has nothing to choose from; all of them return without an event.
TEST_F(StructuresTest, ATaskWithoutSavedStructureChangesNothing) {
    enterHouse(1, "House_Team_Garage");
    EventRecorder<CEOStructureChangeStateEvent> changes;
    EventRecorder<CEOStructureLevelUpEvent> levelUps;
    CCeo_StructuresDAO::UpgradeStructure("team_rest");
    CCeo_StructuresDAO::EvolveStructure("team_rest");
    CCeo_StructuresDAO::RepairStructure("team_rest");
    CCeo_StructuresDAO::BreakStructure(task("team_rest"));
    CCeo_StructuresDAO::BreakStructure(nullptr);
    EXPECT_TRUE(savedIds().empty());
    EXPECT_TRUE(changes.events.empty());
    EXPECT_TRUE(levelUps.events.empty());
    EXPECT_FALSE(CCeo_StructuresDAO::IsStructureBroken(*task("team_rest")));
}

}  // namespace
}  // namespace DB
