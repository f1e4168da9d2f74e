// The shipped initial tables make a new game's league world that the season organisation
// plays: both generation stages, a reproducible saved text, and a whole season.

#include <gtest/gtest.h>

#include <map>

#include "club/flow/world_generation.h"
#include "data/catalogs/gamer_data.h"
#include "data/characters/character_bio.h"
#include "data/shipped_content.h"
#include "data/world/countries.h"
#include "data/world/init_teams.h"
#include "data/world/tables.h"
#include "season_fixture.h"

using namespace DB;

// Generates a new game's league world from the shipped tables, then checks its rows, its
// repeatability and a full season played on it. generateBothStages seeds the random engine and
// runs generateNewGameWorld before prepareFirstStart; reloadNewGame puts the default tables back
// for a second run. Both work on the static DAO tables, so what one step leaves there is what the
// next one starts from.
class NewGameWorldTest : public ShippedContent<SeasonTest> {
  protected:
    // ASSERT_TRUE returns from the function it stands in, so a failed stage ends this helper but
    // not the calling test, which goes on to its own checks.
    static void generateBothStages(uint32_t seed) {
        engine::Random::seed(seed);
        ASSERT_TRUE(club_flow::WorldGeneration::generateNewGameWorld());
        ASSERT_TRUE(club_flow::WorldGeneration::prepareFirstStart());
    }

    static void reloadNewGame() {
        DAO::reset();
        DAO::loadDefaultEst();
        DAO::loadDinData(DAO::getDefaultDinData());
    }
};

TEST_F(NewGameWorldTest, TheShippedTablesGenerateBothStages) {
    EXPECT_TRUE(CCeo_List_Init_Teams_DataDAO::checkInitTables().empty());
    generateBothStages(5);
    // 72 teams fill the six leagues of twelve that the season test below expects.
    EXPECT_EQ(DAO::kyn_team_data->count(), 72u);
    EXPECT_FALSE(DAO::kyn_team_data->getByid(129));
    ASSERT_TRUE(DAO::kyn_team_data->getByid(1));
    ASSERT_TRUE(DAO::kyn_team_data->getByid(127));
    for (const auto& team : *DAO::kyn_team_data->fill()) {
        EXPECT_TRUE(DAO::kyn_team_customize_data->getByid(team->id.get())) << team->id.get();
        EXPECT_GT(team->favourite_tactic, 0) << team->id.get();
        // Counting the captains catches a team with two as well as a team with none.
        int captains = 0;
        for (const auto& contract : DAO::kyn_team_member->fillByid_team(team->id.get())) {
            auto gamer = DAO::Gamer_Data_Ceo->getByid(contract->id_gamer);
            ASSERT_TRUE(gamer);
            EXPECT_GE(gamer->Skill1, 30);
            EXPECT_GT(contract->salary, 0);
            EXPECT_TRUE(DAO::Character_Bio->getByid(contract->id_gamer));
            captains += contract->role == "CAPTAIN" ? 1 : 0;
        }
        EXPECT_EQ(captains, 1) << team->id.get();
    }
    // An empty member list would pass this loop unnoticed, but the captain count above already
    // fails for a team without contracts.
    for (const auto& contract : DAO::kyn_team_member->fillByid_team(127))
        EXPECT_TRUE(DAO::Gamer_Data_Ceo->getByid(contract->id_gamer)->isNewRandom);
    // Every country named by a team or a biography exists and has its texts.
    for (const auto& bio : *DAO::Character_Bio->fill())
        EXPECT_TRUE(DAO::Ceo_List_Countries->getByid(bio->id_Country)) << bio->id.get();
    for (const auto& country : *DAO::Ceo_List_Countries->fill())
        expectText(country->name.str());
}

TEST_F(NewGameWorldTest, ASeedGivesTheSameSavedTextTwice) {
    reloadNewGame();
    generateBothStages(9);
    std::string first = DAO::getSaveGameData();
    // Without this reload the second generation would start from the rows of the first. The seed
    // is set after the reload, so draws made while loading could not shift the sequence.
    reloadNewGame();
    generateBothStages(9);
    EXPECT_EQ(DAO::getSaveGameData(), first);
}

TEST_F(NewGameWorldTest, AGeneratedWorldPlaysASeason) {
    clock = startClockAt(10.4);
    sheet("ceo_current_season")->Value = 1;
    // The league balance and calendar that the season helper plays through (matches two hours
    // apart), over the shipped data.
    DAO::loadDinData(league_world::contentText());
    generateBothStages(11);
    club->teamId = CCeo_List_Init_Teams_DataDAO::kClubTeamId;
    auto clubRow = std::make_shared<CCeo_Team_Data>();
    // The row's id has to equal club->teamId, set just above, for the club to find its own team
    // data.
    clubRow->id = CCeo_List_Init_Teams_DataDAO::kClubTeamId;
    DAO::Ceo_Team_Data->save(clubRow, false);
    generator.generateLeagues();
    auto leagues = DAO::kyn_league_data->fillByedition(1);
    ASSERT_EQ(leagues.size(), 6u);
    league_world::playSeason(*clock);
    EXPECT_FALSE(league_world::earliestUndecided());
    // The leagues are fetched again after the season, so the check reads what the table holds now
    // and not the list taken before play.
    for (const auto& league : DAO::kyn_league_data->fillByedition(1)) {
        EXPECT_TRUE(league->finished) << league->type.str();
        EXPECT_EQ(DAO::kyn_league_team->fillByidLeague(league->id).size(), 12u);
    }
}
