/*
 * Tests how missions are found, when their objectives count as reached, and how history blocks and
 * tutorial tips are stored. The catalog rows say what a mission asks for, while separate progress
 * rows hold the amounts gathered so far, and the objective checks bring the two together. Three
 * linked missions are loaded for each test: the other two both name WIN_MATCHES_1 as their trigger
 * value, and the last one also awaits it as an objective.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/catalogs/missions.h"
#include "data/catalogs/tutorial_tips.h"
#include "data/club/club_state_fixture.h"

namespace DB {
namespace {

class MissionsTest : public ClubStateTest {
  protected:
    void SetUp() override {
        ClubStateTest::SetUp();
        // Two missions share TUTORIAL_WIN on purpose, to show which one the tutorial finder
        // returns. Unused slots carry the type NONE with an empty value.
        load(tableSection("Ceo_List_Missions",
                          {"id", "mission_type", "trigger_type", "trigger_value", "objective_type1",
                           "objective_value1", "objective_type2", "objective_value2",
                           "objective_type3", "objective_value3", "trigger_tutorial"},
                          {{"WIN_MATCHES_1", "MISSION", "TIME", "2.5", "WIN_MATCH", "3", "NONE", "",
                            "NONE", "", "TUTORIAL_WIN"},
                           {"REACH_CASH_1", "SUB_MISSION", "COMPLETE_MISSION", "WIN_MATCHES_1",
                            "REACH_CASH", "5000", "WIN_MATCH", "1", "NONE", "", "TUTORIAL_WIN"},
                           {"GO_TO_TOURNAMENT", "MISSION", "EVENT", "WIN_MATCHES_1",
                            "COMPLETE_MISSION", "WIN_MATCHES_1", "NONE", "", "NONE", "", "NONE"}}));
    }

    // Saves a progress row without giving it an id; saving numbers it, the second row getting 2.
    // The returned pointer is the stored row itself, so a test can change an amount later and the
    // table sees it.
    static CCeo_MissionsPtr progress(const char* mission, float a1, float a2 = 0) {
        auto row = std::make_shared<CCeo_Missions>();
        row->id_mission = mission;
        row->amount1 = a1;
        row->amount2 = a2;
        DAO::Ceo_Missions->save(row, true);
        return row;
    }
    // Dereferences the lookup at once, so it may only be called with an id loaded in SetUp.
    static const CCeo_List_Missions& mission(const char* id) {
        return *DAO::Ceo_List_Missions->getByid(DbString(id));
    }
};

TEST_F(MissionsTest, FindersAndNamedRows) {
    auto& catalog = *DAO::Ceo_List_Missions;
    EXPECT_EQ(catalog.getBytrigger_tutorial("TUTORIAL_WIN")->id, "WIN_MATCHES_1");  // first one
    EXPECT_EQ(catalog.getBytrigger_tutorial("TUTORIAL_NONE_SUCH"), nullptr);
    // The match is on the value alone: one of the two rows has the trigger type COMPLETE_MISSION
    // and the other EVENT. They come in table order.
    ASSERT_EQ(catalog.fillBytrigger_value("WIN_MATCHES_1").size(), 2u);
    EXPECT_EQ(catalog.fillBytrigger_value("WIN_MATCHES_1")[1]->id, "GO_TO_TOURNAMENT");
    ASSERT_EQ(catalog.fillBytrigger_type("TIME").size(), 1u);
    EXPECT_EQ(catalog.GO_TO_TOURNAMENT, catalog.getByid(DbString("GO_TO_TOURNAMENT")));
    EXPECT_EQ(catalog.TASK_MOVE_CAMERA, nullptr);
    // The list of named ids is fixed in the code and does not depend on the three rows loaded
    // here. A named id without a row leaves its member null, as with TASK_MOVE_CAMERA above.
    EXPECT_EQ(CCeo_List_MissionsDAO().namedRowIds().size(), 89u);

    auto done = progress("WIN_MATCHES_1", 3);
    done->completed = true;
    done->collected = true;
    progress("REACH_CASH_1", 0);
    EXPECT_EQ(DAO::Ceo_Missions->getByid_mission("REACH_CASH_1")->id, 2);
    EXPECT_EQ(DAO::Ceo_Missions->fillBycollected(false).size(), 1u);
    EXPECT_TRUE(CCeo_MissionsDAO::isMissionCompleted("WIN_MATCHES_1"));
    EXPECT_FALSE(CCeo_MissionsDAO::isMissionCompleted("REACH_CASH_1"));
    EXPECT_FALSE(CCeo_MissionsDAO::isMissionCompleted("GO_TO_TOURNAMENT"));  // no row
}

TEST_F(MissionsTest, AnObjectiveIsReachedByTheTruncatedAmount) {
    struct Case {
        float amount1, amount2;
        bool reached;
    };
    // REACH_CASH_1: 5000 cash and 1 win; slot 3 is NONE.
    for (Case c : {Case{4999.9f, 1, false}, Case{5000, 0.9f, false}, Case{5000, 1, true},
                   Case{6000, 2, true}}) {
        SCOPED_TRACE(c.amount1);
        CCeo_Missions row;
        row.amount1 = c.amount1;
        row.amount2 = c.amount2;
        EXPECT_EQ(CCeo_MissionsDAO::areObjectivesReached(mission("REACH_CASH_1"), row), c.reached);
    }
    CCeo_Missions row;
    row.amount1 = 2.9f;
    EXPECT_FALSE(CCeo_MissionsDAO::isObjectiveReached(mission("WIN_MATCHES_1"), row, 1));
    row.amount1 = 3.0f;
    EXPECT_TRUE(CCeo_MissionsDAO::isObjectiveReached(mission("WIN_MATCHES_1"), row, 1));
    // Slot 2 of this mission is NONE, which counts as reached whatever its amount. Otherwise a
    // mission with fewer than three objectives could never be finished.
    EXPECT_TRUE(CCeo_MissionsDAO::isObjectiveReached(mission("WIN_MATCHES_1"), row, 2));
}

// The amounts of the waiting row play no part here. The progress row of WIN_MATCHES_1 is looked up
// and its first amount is held against that mission's own target of 3, so 2 is too few and 3 is
// enough, even though its completed flag was never set.
TEST_F(MissionsTest, AnAwaitedMissionCountsByItsOwnFirstSlot) {
    CCeo_Missions waiting;
    // No progress row of the awaited mission yet: not reached, no crash.
    EXPECT_FALSE(CCeo_MissionsDAO::areObjectivesReached(mission("GO_TO_TOURNAMENT"), waiting));
    auto awaited = progress("WIN_MATCHES_1", 2);
    EXPECT_FALSE(CCeo_MissionsDAO::areObjectivesReached(mission("GO_TO_TOURNAMENT"), waiting));
    awaited->amount1 = 3;
    EXPECT_TRUE(CCeo_MissionsDAO::areObjectivesReached(mission("GO_TO_TOURNAMENT"), waiting));
}

// A block is unlocked by the presence of its row. The first call adds it and returns true, while a
// repeat returns false and adds nothing, so the table ends with one row. Block names are
// case-sensitive.
TEST_F(MissionsTest, ABlockIsUnlockedOnceByItsRow) {
    EXPECT_FALSE(CCeo_HistoryBlocksDAO::isHistoryBlockUnlocked("SALARIES"));
    EXPECT_TRUE(CCeo_HistoryBlocksDAO::unlockHistoryBlock("SALARIES"));
    EXPECT_FALSE(CCeo_HistoryBlocksDAO::unlockHistoryBlock("SALARIES"));
    EXPECT_TRUE(CCeo_HistoryBlocksDAO::isHistoryBlockUnlocked("SALARIES"));
    EXPECT_FALSE(CCeo_HistoryBlocksDAO::isHistoryBlockUnlocked("salaries"));
    ASSERT_EQ(DAO::Ceo_HistoryBlocks->fill()->size(), 1u);
    EXPECT_EQ(DAO::Ceo_HistoryBlocks->getByid_block("SALARIES")->id, 1);
}

TEST_F(MissionsTest, TheTipsOfATutorialComeInMapOrder) {
    // All ids are given as 0 and become 1, 2 and 3 in row order at load. The tips of TUTORIAL_HUD
    // are therefore 1 and 3, and the one with order 2 comes first: the order column does not sort
    // the result.
    load(tableSection("Ceo_List_Tutorial_Tips", {"id", "tutorial", "order", "tag"},
                      {{"0", "TUTORIAL_HUD", "2", "HUD_TIME"},
                       {"0", "TUTORIAL_MATCH", "1", "MATCH"},
                       {"0", "TUTORIAL_HUD", "1", "HUD_MONEY"}}));
    auto tips = DAO::Ceo_List_Tutorial_Tips->fillBytutorial("TUTORIAL_HUD");
    ASSERT_EQ(tips.size(), 2u);
    EXPECT_EQ(tips[0]->id, 1);  // numbered at load
    EXPECT_EQ(tips[0]->tag, "HUD_TIME");
    EXPECT_EQ(tips[1]->id, 3);
    EXPECT_TRUE(DAO::Ceo_List_Tutorial_Tips->fillBytutorial("TUTORIAL_NONE").empty());
}

}  // namespace
}  // namespace DB
