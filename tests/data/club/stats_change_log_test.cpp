/*
 * Checks the log of stat changes and the trainings that go with it. One part queries a loaded log
 * by gamer, time window and kind of change. The other runs trainings on a team member built by
 * hand and reads the results from the shared tables: tactic training writes a log row and a
 * mastery row, while skill and hero training raise experience points and leave the log as it was.
 * Tests that add rows depend on the seven log rows loaded in the fixture's set-up.
 */
#include <gtest/gtest.h>

#include <vector>

#include "club/house/ceo_team_member.h"
#include "data/catalogs/gamer_data.h"
#include "data/catalogs/hero_mastery.h"
#include "data/catalogs/tactics.h"
#include "data/club/club_state_fixture.h"
#include "data/club/stats_change_log.h"

using house::CEOTeamMember;

namespace DB {
namespace {

// Rows 1 and 4 lie exactly on the bounds of the 10 to 17 window and rows 2 and 3 just inside them.
// Row 5 is inside too but belongs to gamer 9. The latest tactic row, number 4, is neither first
// nor last, so a finder that relies on row order gives the wrong id.
const std::string kLog = tableSection(
    "Ceo_Stats_Change_Log", {"id", "change_type", "id_gamer", "time", "skill_points_earned"},
    {{"1", "TrainTactic", "3", "10", "1"},
     {"2", "TrainTactic", "3", "10.01", "2"},
     {"3", "TrainHero", "3", "16.99", "4"},
     {"4", "TrainTactic", "3", "17", "8"},
     {"5", "TrainTactic", "9", "12", "16"},
     {"6", "TrainTactic", "3", "5.7", "32"},
     {"7", "TrainTactic", "3", "3.2", "64"}});

class StatsChangeLogTest : public ClubStateTest {
  protected:
    void SetUp() override {
        ClubStateTest::SetUp();
        load(kLog);
    }
    static std::vector<int> ids(const CCeo_Stats_Change_LogDAO::List& rows) {
        std::vector<int> out;
        for (const auto& r : rows)
            out.push_back(r->id);
        return out;
    }
};

TEST_F(StatsChangeLogTest, WindowLeavesOutBothBounds) {
    // The window query takes no kind of change: row 2 is a tactic row and row 3 a hero row, and
    // both are returned.
    EXPECT_EQ(ids(CCeo_Stats_Change_LogDAO::FindAllStatsLog(3, 10, 17)), (std::vector<int>{2, 3}));
    EXPECT_TRUE(CCeo_Stats_Change_LogDAO::FindAllStatsLog(4, 0, 100).empty());
}

TEST_F(StatsChangeLogTest, LastChangeIsTheLatestOfTheGamerAndKind) {
    EXPECT_EQ(CCeo_Stats_Change_LogDAO::getLastChangeForGamerAndType(
                  3, DB::CEOStatsChangeType::TrainTactic)
                  ->id,
              4);
    EXPECT_EQ(
        CCeo_Stats_Change_LogDAO::getLastChangeForGamerAndType(3, DB::CEOStatsChangeType::TrainHero)
            ->id,
        3);
    EXPECT_FALSE(CCeo_Stats_Change_LogDAO::getLastChangeForGamerAndType(
        9, DB::CEOStatsChangeType::TrainHero));

    // Here the latest row comes last, the opposite order of times from rows 6 and 7 of the first
    // log, so taking the first match would give 3.2.
    DAO::Ceo_Stats_Change_Log->clear();
    load(tableSection("Ceo_Stats_Change_Log", {"id", "change_type", "id_gamer", "time"},
                      {{"1", "TrainTactic", "3", "3.2"}, {"2", "TrainTactic", "3", "5.7"}}));
    EXPECT_FLOAT_EQ(CCeo_Stats_Change_LogDAO::getLastChangeForGamerAndType(
                        3, DB::CEOStatsChangeType::TrainTactic)
                        ->time,
                    5.7f);
}

TEST_F(StatsChangeLogTest, TacticTrainingWritesAZeroRowAndMakesTheMasteryRow) {
    load(tableSection("Gamer_Data_Ceo", {"id"}, {{"3"}}) +
         tableSection("Ceo_Tactics_Qor", {"id"}, {{"6"}}));
    // The clock supplies the time of the new row. At 21.5 it is later than the 17 of row 4, so the
    // search for the last change finds the new row.
    startClockAt(21.5);
    auto* member = engine::GameObject::create("Member")->addComponent<CEOTeamMember>();
    member->GamerDataCEO = DAO::Gamer_Data_Ceo->getByid(3);

    CCeo_Stats_Change_LogDAO::saveTacticTrain(*DAO::Ceo_Tactics_Qor->getByid(6), nullptr, *member);

    auto row = CCeo_Stats_Change_LogDAO::getLastChangeForGamerAndType(
        3, DB::CEOStatsChangeType::TrainTactic);
    ASSERT_TRUE(row);
    // The loaded log ends at id 7, so the saved row takes the next number.
    EXPECT_EQ(row->id, 8);
    EXPECT_FLOAT_EQ(row->time, 21.5f);
    // Apart from id, kind, gamer and time the cells stay at zero. The trained tactic does not
    // appear here; it is found in the mastery row checked below.
    EXPECT_EQ(row->formatData(),
              "8\tTrainTactic\t3\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t21.5\t0\t0\t");
    auto mastery = DAO::Ceo_Gamer_Tactic_Domain->fillByid_gamer(3);
    ASSERT_EQ(mastery.size(), 1u);
    EXPECT_EQ(mastery[0]->id_tactic, 6);
    EXPECT_FLOAT_EQ(mastery[0]->domain, 0);
    // A second training finds the same mastery row.
    CCeo_Stats_Change_LogDAO::saveTacticTrain(*DAO::Ceo_Tactics_Qor->getByid(6), nullptr, *member);
    EXPECT_EQ(DAO::Ceo_Gamer_Tactic_Domain->count(), 1u);
}

// The amount is the balance value plus a random draw, multiplied by energy and by mood. For a hero
// at full energy and mood a draw of -5 gives 120 - 5 = 115.
TEST_F(StatsChangeLogTest, AfterMatchTrainingAddsTheDrawnAmountTimesBothMultipliers) {
    load(tableSection("Ceo_GameBalance", {"id", "value"},
                      {{"gb_Team_Training_Skill_up", "4"},
                       {"gb_Team_Training_Skill_Offset", "0"},
                       {"gb_Team_Training_Heroe_up", "120"},
                       {"gb_Team_Training_Heroe_Offset", "10"},
                       {"gb_hero_exp_req_base", "100"},
                       {"gb_hero_exp_req_multiplier", "0.5"}}) +
         tableSection("Gamer_Data_Ceo", {"id", "last_selected_hero"}, {{"3", "5"}}));
    struct Case {
        const char* what;
        bool hero;
        float energy, mood, draw;
        int skillExperience, heroExperience;
    };
    const Case cases[] = {
        // Skills train by twice the amount: (4 + 0) x 2.
        {"skills", false, 1, 1, 0, 8, 0},
        {"skills, tired", false, 0.5f, 1, 0, 4, 0},
        {"hero, low draw", true, 1, 1, -5, 0, 115},
        // (120 + 10) x 0.25 = 32.5, whole points only.
        {"hero, tired and sad", true, 0.5f, 0.5f, 10, 0, 32},
    };
    auto* member = engine::GameObject::create("Member")->addComponent<CEOTeamMember>();
    member->GamerDataCEO = DAO::Gamer_Data_Ceo->getByid(3);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Training adds to what is already there, so both totals start from zero in each case.
        member->GamerDataCEO->skill_experience = 0;
        DAO::Ceo_Gamer_Domain->clear();
        // The draw is queued before the training call, which takes it from the fixture's random
        // source.
        random->pushFloat(c.draw);
        size_t logRows = DAO::Ceo_Stats_Change_Log->count();

        if (c.hero)
            CCeo_Stats_Change_LogDAO::saveHeroTrain(*member, c.energy, c.mood);
        else
            CCeo_Stats_Change_LogDAO::saveSkillsTrain(*member, c.energy, c.mood);

        EXPECT_EQ(member->GamerDataCEO->skill_experience, c.skillExperience);
        // Hero points go to the gamer's last selected hero, which is 5 in the loaded row. The
        // skill cases read the same entry and expect it to be at zero.
        EXPECT_EQ(CCeo_Gamer_DomainDAO::getDomain(3, 5)->domain_exp_points, c.heroExperience);
        EXPECT_EQ(DAO::Ceo_Stats_Change_Log->count(), logRows);
    }
}

}  // namespace
}  // namespace DB
