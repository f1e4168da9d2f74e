/*
 * Checks the character relation table: how the tuning is read from the balance rows, which rows a
 * crowd is taken from, who counts as the lover, and how relation and romance changes are written
 * and announced. Made-up rows are loaded as table text through the fixture, then the static
 * functions of the DAO are called and ids, fields, events and log lines compared. Crowd draws are
 * scripted by queueing integers on the fixture's random source before the call. The last test
 * reads the shipped content instead.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/characters/character_bio.h"
#include "data/club/club_state_fixture.h"
#include "data/shipped_content.h"
#include "data/story/npc_relation.h"
#include "data/story/npc_relation_events.h"
#include "engine/core/log.h"

namespace DB {
namespace {

using Relations = CNPC_RelationDAO;

class NpcRelationTest : public ClubStateTest {
  protected:
    // The defaults describe a character with no romance who may spawn, so {5} is enough for a
    // crowd member, while {4, "Nada", 0} keeps one out.
    struct Row {
        int id;
        const char* romance = "Nada";
        int autoSpawn = 1;
    };
    // Each row starts as Conocido with levels 40 and 7 and hide_phone_contact 1, so a level or
    // flag that is reset to 0 differs from its loaded value.
    static void loadRelations(const std::vector<Row>& rows) {
        std::vector<std::vector<std::string>> cells;
        for (const Row& row : rows)
            cells.push_back({std::to_string(row.id), "Conocido", row.romance, "40", "7",
                             std::to_string(row.autoSpawn), "1"});
        load(tableSection("NPC_Relation",
                          {"id", "Relation", "Romance", "Relation_level", "Romance_level",
                           "Auto_Spawn", "hide_phone_contact"},
                          cells));
    }
    // Keeps the order of the rows, because the crowd tests compare order as well as membership.
    static std::vector<int> ids(const std::vector<CNPC_RelationPtr>& rows) {
        std::vector<int> out;
        for (const auto& row : rows)
            out.push_back(row->id.get());
        return out;
    }
};

TEST_F(NpcRelationTest, ResetReadsTheBalanceTableAndLeavesTheTuningWithoutOne) {
    // No GameBalance rows are loaded yet, so this pins the value a threshold has without a table.
    Relations::Reset();
    EXPECT_EQ(Relations::RelationLevelForAmigo, 0);

    load(tableSection("GameBalance", {"id", "value"},
                      {{"gb_Friendship_Up_Gab", "5"},
                       {"gb_Friendship_Up_Dance", "6"},
                       {"gb_Friendship_Treshold", "50"},
                       {"gb_Flirt_Romance_state_Up", "10"},
                       {"gb_Meet_Friend_Friendly_Negative", "-5"},
                       {"gb_Meet_Friend_Relacionship_Negative", "-7"}}));
    // The tuning lives in static values, so Reset runs again after the load to compute them from
    // the new rows. The single threshold of 50 is expected as 50, 100 and 150 for the three
    // friendship states, and the call values -5 and -7 come out as 5 and 7.
    Relations::Reset();
    struct Case {
        const char* name;
        float value;
        float expected;
    };
    for (const Case& c : std::vector<Case>{
             {"RelationLevelIncreaseGabByTick", Relations::RelationLevelIncreaseGabByTick, 5},
             {"RelationLevelIncreaseDanceByTick", Relations::RelationLevelIncreaseDanceByTick, 6},
             {"RelationLevelForConocido", Relations::RelationLevelForConocido, 50},
             {"RelationLevelForAmigo", Relations::RelationLevelForAmigo, 100},
             {"RelationLevelForSuperAmigo", Relations::RelationLevelForSuperAmigo, 150},
             {"RomanceLevelIncreaseGabByTick", Relations::RomanceLevelIncreaseGabByTick, 0},
             {"RomanceLevelIncreaseDanceByTick", Relations::RomanceLevelIncreaseDanceByTick, 0},
             {"RomanceLevelIncreaseByFlirt", Relations::RomanceLevelIncreaseByFlirt, 10},
             {"RelationLevelIncreaseByFriendCall", Relations::RelationLevelIncreaseByFriendCall, 5},
             {"RomanceLevelIncreaseByFriendCall", Relations::RomanceLevelIncreaseByFriendCall, 7},
             {"RomanceLevelForEnrollados", Relations::RomanceLevelForEnrollados, 5},
             {"RomanceLevelForNovios", Relations::RomanceLevelForNovios, 100},
             {"RomanceLevelForSuperNovios", Relations::RomanceLevelForSuperNovios, 150}})
        EXPECT_EQ(c.value, c.expected) << c.name;
}

TEST_F(NpcRelationTest, ACrowdTakesEveryAutoSpawnRowOnlyWhenAskedForAllOfThem) {
    loadRelations({{1}, {2}, {4, "Nada", 0}, {5}, {6, "Nada", 2}});
    // The pool is 1, 2 and 5, since only an Auto_Spawn of exactly 1 counts: 4 has 0 and 6 has 2.
    // Asking for the pool size or more returns the whole pool in table order with no draws queued,
    // and here the player's rows 1 and 2 are included.
    EXPECT_EQ(ids(Relations::GetRandomRelations(3)), (std::vector<int>{1, 2, 5}));
    EXPECT_EQ(ids(Relations::GetRandomRelations(9)), (std::vector<int>{1, 2, 5}));
    EXPECT_TRUE(Relations::GetRandomRelations(0).empty());

    // Two draws among 1, 2 and 5: the player's rows are skipped, a second 5 is not added, and a
    // skipped draw is not drawn again.
    struct Case {
        std::vector<int> draws;
        std::vector<int> expected;
    };
    for (const Case& c :
         std::vector<Case>{{{0, 1}, {}}, {{2, 2}, {5}}, {{1, 2}, {5}}, {{2, 0}, {5}}}) {
        // Each number is an index into the pool, not an id: draw 2 means character 5. Draws {1, 2}
        // hit character 2, which is skipped, then 5, so a crowd of two ends up with one member.
        for (int draw : c.draws)
            random->pushInt(draw);
        EXPECT_EQ(ids(Relations::GetRandomRelations(2)), c.expected);
        // Nothing may be left in the queue, so both draws are made even if the first hits a
        // skipped row.
        EXPECT_EQ(random->pendingInts(), 0u);
    }
}

TEST_F(NpcRelationTest, CrowdDrawsKeepTheOrderFirstDrawn) {
    loadRelations({{3}, {4}, {5}, {6}, {7}});
    // Four of five are asked for, so the draws decide. Indices 4, 0, 4 and 2 name 7, 3, 7 and 5;
    // the second 7 is dropped.
    for (int draw : {4, 0, 4, 2})
        random->pushInt(draw);
    EXPECT_EQ(ids(Relations::GetRandomRelations(4)), (std::vector<int>{7, 3, 5}));
}

// Covers the empty pool in two forms: no rows at all, and one row whose Auto_Spawn is 0 although
// two members are asked for.
TEST_F(NpcRelationTest, NoAutoSpawnRowsGiveAnEmptyCrowd) {
    EXPECT_TRUE(Relations::GetRandomRelations(0).empty());
    loadRelations({{3, "Nada", 0}});
    EXPECT_TRUE(Relations::GetRandomRelations(2).empty());
}

TEST_F(NpcRelationTest, OnlyAnExactNoviosIsALoverAndTheFirstAddedIsTheLover) {
    // Row 9 is loaded before row 6, so the expected lover 9 shows that load order decides, not the
    // lower id. Id 77 has no row and is simply not a lover.
    loadRelations({{4, "novios"}, {9, "Novios"}, {6, "Novios"}, {8, "Enrollados"}});
    struct Case {
        int id;
        bool lover;
    };
    for (const Case& c :
         std::vector<Case>{{4, false}, {9, true}, {6, true}, {8, false}, {77, false}})
        EXPECT_EQ(Relations::IsLover(c.id), c.lover) << c.id;
    // Stops the test here if there is no lover, since the next line dereferences the result.
    ASSERT_TRUE(Relations::GetLover());
    EXPECT_EQ(Relations::GetLover()->id.get(), 9);
}

TEST_F(NpcRelationTest, NoLoverWithoutANoviosRow) {
    loadRelations({{4, "novios"}});
    EXPECT_FALSE(Relations::GetLover());
}

TEST_F(NpcRelationTest, StateChangesStartTheirLevelAfreshAndAreAnnounced) {
    loadRelations({{8}});
    EventRecorder<NPCRelationChangeEvent> relationEvents;
    EventRecorder<NPCRomanceChangeEvent> romanceEvents;
    engine::LogCapture log;
    struct Case {
        NPCRelation relation;
        const char* name;
        float level;
    };
    for (const Case& c : std::vector<Case>{{NPCRelation::Amigo, "Amigo", 10},
                                           {NPCRelation::Conocido, "Conocido", 0},
                                           {NPCRelation::Enemigo, "Enemigo", 0}}) {
        CNPC_RelationPtr row = Relations::GetRelation(8);
        // Puts the level and the flag back before each change. GetRelation returns the stored row,
        // so without this the second pass would start from the results of the first.
        row->Relation_level = 40;
        row->hide_phone_contact = 1;
        Relations::ChangeRelation(row, c.relation);
        EXPECT_EQ(row->Relation, c.name);
        EXPECT_EQ(row->Relation_level, c.level) << c.name;
        EXPECT_EQ(row->hide_phone_contact, 0);
        EXPECT_TRUE(
            log.contains(engine::LogLevel::Info, std::string("ChangeRelation : 8 => ") + c.name));
        ASSERT_FALSE(relationEvents.events.empty());
        // The event carries the same row object that was changed, so a listener can read the new
        // state from it.
        EXPECT_EQ(relationEvents.events.back().relation, row);
    }
    CNPC_RelationPtr row = Relations::GetRelation(8);
    Relations::ChangeRomance(row, NPCRomance::Novios);
    EXPECT_EQ(row->Romance, "Novios");
    EXPECT_EQ(row->Romance_level, 0);
    EXPECT_EQ(row->Relation_level, 0);
    EXPECT_TRUE(log.contains(engine::LogLevel::Info, "ChangeRomance : 8 => Novios"));
    ASSERT_EQ(romanceEvents.events.size(), 1u);
    // Still the three from the loop: a romance change raises no relation event.
    EXPECT_EQ(relationEvents.events.size(), 3u);
    // IsLover takes only the id, so this also shows that the change reached the stored row.
    EXPECT_TRUE(Relations::IsLover(8));
}

TEST_F(NpcRelationTest, AnUnknownCharacterGetsAFreshStrangerRowThatIsNeverStored) {
    loadRelations({{8}});
    // For a known id the caller gets the table's own row, so edits to it persist.
    EXPECT_EQ(Relations::GetRelation(8), DAO::NPC_Relation->getByid(8));

    CNPC_RelationPtr first = Relations::GetRelation(12);
    EXPECT_EQ(first->id.get(), 12);
    EXPECT_EQ(first->Relation, "Desconocido");
    EXPECT_EQ(first->Romance, "Nada");
    EXPECT_EQ(first->Auto_Spawn, 1);
    EXPECT_EQ(first->Relation_level, 0);
    EXPECT_EQ(first->hide_phone_contact, 0);
    // Edits only the caller's object. The next lookup builds another stranger, so the Amigo state
    // is gone unless the caller keeps the pointer.
    Relations::ChangeRelation(first, NPCRelation::Amigo);

    CNPC_RelationPtr second = Relations::GetRelation(12);
    EXPECT_NE(first, second);
    EXPECT_EQ(second->Relation, "Desconocido");
    EXPECT_EQ(DAO::NPC_Relation->count(), 1u);
}

// The new-game relations name characters of the biographies, in states the game knows, and
// some of them may join a crowd.
class ShippedRelations : public ShippedContent<ClubStateTest> {};

TEST_F(ShippedRelations, EveryRelationIsAKnownCharacterInAKnownState) {
    int drawable = 0;
    for (const auto& row : *DAO::NPC_Relation->fill()) {
        const int id = row->id.get();
        SCOPED_TRACE(id);
        // Ids 1 and 2 are the player's rows, which crowd draws skip, so relations start at 3.
        EXPECT_GE(id, 3);
        EXPECT_TRUE(DAO::Character_Bio->getByid(id));
        // The table stores states as text, so a misspelt state fails here.
        EXPECT_TRUE(parseEnum<NPCRelation>(row->Relation.str()));
        EXPECT_TRUE(parseEnum<NPCRomance>(row->Romance.str()));
        // Adds one for each row a crowd could take, with the same exact test for 1 that the crowd
        // pool follows.
        drawable += row->Auto_Spawn == 1;
    }
    EXPECT_GT(drawable, 0);
}

}  // namespace
}  // namespace DB
