/*
 * Checks how GameMode_CEOTeam::AddCEOExperience moves the sheet rows ceo_level and
 * ceo_level_experience. A test presets the rows, gives an award as a plain number or as a row of
 * Ceo_List_Ceo_Experience, and reads the rows back. The component is added after
 * ClubStateTest::SetUp, which provides the empty tables and the event bus.
 */
#include <gtest/gtest.h>

#include "base/club/ceo_team_events.h"
#include "club/game_mode_ceo_team.h"
#include "data/club/club_state_fixture.h"
#include "data/club/experience.h"

using club::CEOLevelChangeEvent;
using club::GameMode_CEOTeam;

namespace DB {
namespace {

class CeoExperienceTest : public ClubStateTest {
  protected:
    void SetUp() override {
        ClubStateTest::SetUp();
        team = engine::GameObject::create("Club")->addComponent<GameMode_CEOTeam>();
    }
    GameMode_CEOTeam* team = nullptr;
};

TEST_F(CeoExperienceTest, AnAwardGivesAtMostOneLevel) {
    struct Case {
        float experience, award, expectedExperience;
    };
    // A level costs 100: 90 + 250 = 340 leaves 240 and gains one level, not three; 60 + 40 lands
    // exactly on 100 and counts as reached; 10 + 20 stays at level 4.
    for (Case c : {Case{90, 250, 240}, Case{60, 40, 0}, Case{10, 20, 30}}) {
        SCOPED_TRACE(c.award);
        sheet("ceo_level")->Value = 4;
        sheet("ceo_level_experience")->Value = c.experience;
        EventRecorder<CEOLevelChangeEvent> changes;
        team->AddCEOExperience(c.award);
        float level = c.experience + c.award >= 100 ? 5 : 4;
        EXPECT_FLOAT_EQ(sheet("ceo_level_experience")->Value, c.expectedExperience);
        EXPECT_FLOAT_EQ(sheet("ceo_level")->Value, level);
        // One event per award, also for 10 + 20, where the level does not change.
        ASSERT_EQ(changes.events.size(), 1u);
        EXPECT_FLOAT_EQ(changes.events[0].newLevel, level);
        EXPECT_EQ(changes.events[0].newExperience, static_cast<int>(c.expectedExperience));
        EXPECT_FLOAT_EQ(changes.events[0].delta, c.award);
    }
}

TEST_F(CeoExperienceTest, AFirstLevelCountsFromOne) {
    // ceo_level is left unset: 95 + 5 fills a level and the result is 2, so an unset level counts
    // as 1.
    sheet("ceo_level_experience")->Value = 95;
    team->AddCEOExperience(5);
    EXPECT_FLOAT_EQ(sheet("ceo_level")->Value, 2);
}

TEST_F(CeoExperienceTest, AwardsWaitForTheStoryBlockAndNeedTheirRow) {
    load(tableSection("Ceo_List_Ceo_Experience", {"id", "experience"}, {{"win_match", "10"}}));
    sheet("ceo_level_experience")->Value = 50;
    // Without the CEO_EXPERIENCE block this award is dropped, not kept for later: once the block
    // is there, the next award gives 50 + 10 = 60, not 70. The plain numbers in the tests above
    // need no block.
    team->AddCEOExperience(DAO::Ceo_List_Ceo_Experience->win_match);
    EXPECT_FLOAT_EQ(sheet("ceo_level_experience")->Value, 50);

    load(tableSection("Ceo_HistoryBlocks", {"id", "id_block"}, {{"1", "CEO_EXPERIENCE"}}));
    team->AddCEOExperience(DAO::Ceo_List_Ceo_Experience->win_match);
    EXPECT_FLOAT_EQ(sheet("ceo_level_experience")->Value, 60);
    team->AddCEOExperience(DAO::Ceo_List_Ceo_Experience->lose_match);  // missing from the data
    EXPECT_FLOAT_EQ(sheet("ceo_level_experience")->Value, 60);
}

}  // namespace
}  // namespace DB
