// The league world of a new game from the initial tables: the divisions by level and licence,
// the gamer records and the staff, and the refusal of tables that cannot give a whole world.

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "club/flow/world_generation.h"
#include "data/world/bd_initializer.h"
#include "engine/core/log.h"
#include "world_fixture.h"

using namespace DB;

// Generates the league world of a new game from loaded tables and checks the teams, contracts,
// gamers and staff that come out. Each test loads the balance and world texts, runs the generation
// and reads the result through the DAOs. The sheet value DINAMIC_TABLES_GENERATION steers it: 0
// lets the generation run, success sets it to 1, and at 1 a further run changes nothing. Tests
// that loop over cases therefore reset the DAOs before each one.
class WorldSelectionTest : public WorldTest {
  protected:
    // A division without teams gets no entry, so the size of the map is the number of divisions in
    // use.
    static std::map<std::string, std::vector<Ckyn_team_dataPtr>> teamsByDivision() {
        std::map<std::string, std::vector<Ckyn_team_dataPtr>> out;
        for (const auto& team : *DAO::kyn_team_data->fill())
            out[team->current_division.str()].push_back(team);
        return out;
    }
};

TEST_F(WorldSelectionTest, TwelveTeamsPerDivisionRankedOneToTwelveWithoutTeam129) {
    loadWorld(descendingTeams(121));
    ASSERT_TRUE(club_flow::WorldGeneration::generateNewGameWorld());
    EXPECT_EQ(sheet("DINAMIC_TABLES_GENERATION")->Value, 1);
    EXPECT_EQ(DAO::kyn_team_data->count(), 72u);
    EXPECT_FALSE(DAO::kyn_team_data->getByid(129));
    auto divisions = teamsByDivision();
    ASSERT_EQ(divisions.size(), 6u);
    for (const auto& [division, teams] : divisions) {
        ASSERT_EQ(teams.size(), 12u) << division;
        // The set drops duplicates. With exactly twelve teams, equality with 1 to 12 proves that
        // no rank is missing or given twice.
        std::set<int> rankings;
        for (const auto& team : teams)
            rankings.insert(team->natural_ranking);
        EXPECT_EQ(rankings, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12})) << division;
    }
    // Unlicensed team 1 heads the Challenger division, its batch's licensed teams follow; the
    // Diamond batch begins with team 20, its strongest licensed team.
    EXPECT_EQ(DAO::kyn_team_data->getByid(1)->current_division, "LeagueChallenger");
    EXPECT_EQ(DAO::kyn_team_data->getByid(1)->natural_ranking, 1);
    EXPECT_EQ(DAO::kyn_team_data->getByid(2)->natural_ranking, 2);
    EXPECT_EQ(DAO::kyn_team_data->getByid(127)->current_division, "LeagueChallenger");
    EXPECT_EQ(DAO::kyn_team_data->getByid(20)->current_division, "LeagueDiamond");
    EXPECT_EQ(DAO::kyn_team_data->getByid(20)->natural_ranking, 1);
    // Five contracts, gamer records and profiles per team; looks under the team ids.
    EXPECT_EQ(DAO::kyn_team_member->count(), 72u * 5 + 2);
    // The two beyond the 360 team members are the free agents, whose contracts stand under team 0.
    EXPECT_EQ(DAO::Gamer_Data_Ceo->count(), 72u * 5 + 2);
    EXPECT_EQ(DAO::kyn_profile->count(), 72u * 5 + 2);
    EXPECT_TRUE(DAO::kyn_team_customize_data->getByid(1));
    EXPECT_EQ(DAO::kyn_team_data->getByid(1)->name, "Invented 1");
    EXPECT_EQ(DAO::kyn_team_data->getByid(2)->name, "Own 2");
    EXPECT_FLOAT_EQ(DAO::kyn_team_data->getByid(2)->calculated_avg, 998);
}

TEST_F(WorldSelectionTest, LicensedTeamsComeFirstInTheirBatchAndTeamOneAlwaysEnters) {
    struct Case {
        const char* name;
        int licensedInBatch;  // the weakest teams of the Bronze batch (places 101-120)
        bool teamOneLast;     // team 1 takes place 120, unlicensed
        int expectLicensed;
    };
    // A division takes 12 of the 20 teams in its batch, licensed ones first. Fifteen licensed fill
    // all 12 places; three leave nine for unlicensed teams; and when team 1 is unlicensed it still
    // takes one place, so 11 remain for the fifteen.
    const Case cases[] = {{"fifteen licensed", 15, false, 12},
                          {"three licensed", 3, false, 3},
                          {"team one last and unlicensed", 15, true, 11}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The case before has set the generation key and filled the tables; without a reset this
        // one would be skipped as already generated.
        DAO::reset();
        DAO::createEmpty();
        std::vector<InitTeamSpec> teams;
        // With team 1 at place 120 the licensed block ends one place earlier, so team 1 stays
        // unlicensed and the batch still has fifteen licensed teams, at places 105 to 119 instead
        // of 106 to 120.
        int lastLicensed = c.teamOneLast ? 119 : 120;
        for (int place = 1; place <= 121; ++place) {
            // Place 1 goes to 127, the club team that generation insists on. The other ids are the
            // place plus 200, so they show the place (101 is team 301) and cannot clash with 1,
            // 127 or 129.
            int id = place == 1 ? 127 : (c.teamOneLast && place == 120 ? 1 : place + 200);
            bool licensed = place > lastLicensed - c.licensedInBatch && place <= lastLicensed;
            // The strength falls by one per place, from 999 to 879, so there are no ties and the
            // order is fixed.
            teams.push_back({id, 1000 - place, licensed});
        }
        loadWorld(teams);
        ASSERT_TRUE(club_flow::WorldGeneration::generateNewGameWorld());
        auto bronze = DAO::kyn_team_data->fillBycurrent_division("LeagueBronze");
        ASSERT_EQ(bronze.size(), 12u);
        int licensed = 0;
        for (const auto& team : bronze)
            licensed += team->real_licence ? 1 : 0;
        EXPECT_EQ(licensed, c.expectLicensed);
        if (c.expectLicensed == 3) {  // then the nine strongest unlicensed: places 101-109
            for (int place = 101; place <= 109; ++place)
                EXPECT_TRUE(DAO::kyn_team_data->getByid(place + 200)) << place;
        }
        if (c.teamOneLast) {
            auto one = DAO::kyn_team_data->getByid(1);
            ASSERT_TRUE(one);
            EXPECT_EQ(one->current_division, "LeagueBronze");
            // Team 1 is the weakest of its batch and still gets rank 1: its place at the head does
            // not depend on strength.
            EXPECT_EQ(one->natural_ranking, 1);
        }
    }
}

TEST_F(WorldSelectionTest, TablesThatCannotGiveAWholeWorldAreLoggedAndLeaveTheKeyAtZero) {
    struct Case {
        const char* name;
        int teams;
        const char* dropSection;  // a row text to remove
        const char* expectLine;
    };
    // Each case breaks one thing: too few teams, a team without its design, a team without one of
    // its gamers, and no club team. The expected line names the table and the id or count at
    // fault.
    const Case cases[] = {
        {"119 teams", 119, nullptr, "Ceo_List_Init_Teams_Data: 119 teams besides 129"},
        {"no design row", 121, "3\t1\t\n", "Ceo_List_Init_Teams_Customize_Data 3"},
        {"no gamer row", 121, "1023\t3\t3\tfalse\t\n", "Ceo_List_Init_Gamer_Data 1023"},
        {"no club team", 0, nullptr, "Ceo_List_Init_Teams_Data 127 among the generated"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DAO::reset();
        DAO::createEmpty();
        // A count of 0 does not mean an empty table here: it selects the full 121 teams without
        // the club team.
        std::string text = balanceText() + worldText(c.teams ? descendingTeams(c.teams)
                                                             : descendingTeams(121, false));
        if (c.dropSection) {
            // The search starts with the line break before the row, so "3\t1\t" cannot match the
            // end of a row such as 13. The erase begins one character later and keeps that line
            // break.
            auto at = text.find(std::string("\n") + c.dropSection);
            ASSERT_NE(at, std::string::npos);
            text.erase(at + 1, std::string(c.dropSection).size());
        }
        load(text);
        // Opened after the load, so that only lines logged by the generation itself can satisfy
        // the check.
        engine::LogCapture capture;
        EXPECT_FALSE(club_flow::WorldGeneration::generateNewGameWorld());
        EXPECT_TRUE(capture.containsPart(c.expectLine)) << c.expectLine;
        EXPECT_EQ(sheet("DINAMIC_TABLES_GENERATION")->Value, 0);
        // The refusal leaves no half-built world behind: neither teams nor contracts have been
        // written.
        EXPECT_EQ(DAO::kyn_team_data->count(), 0u);
        EXPECT_EQ(DAO::kyn_team_member->count(), 0u);
    }
}

TEST_F(WorldSelectionTest, AGeneratedSaveIsLeftAlone) {
    loadWorld(descendingTeams(121));
    sheet("DINAMIC_TABLES_GENERATION")->Value = 1;
    // Returns true although nothing is generated: a save that already has its world counts as
    // success, and the empty team table proves that the run was skipped.
    EXPECT_TRUE(club_flow::WorldGeneration::generateNewGameWorld());
    EXPECT_EQ(DAO::kyn_team_data->count(), 0u);
}

TEST_F(WorldSelectionTest, AgesAreCappedAtTheRetiringAgeAndFreeAgentsAreUnlicensed) {
    // A fixed seed makes the random ages and contracts the same in each run.
    engine::Random::seed(3);
    // Licensed team 2 and unlicensed team 1; biographies say 40, above any retiring age.
    load(balanceText() + worldText(descendingTeams(121), 2, 40));
    ASSERT_TRUE(club_flow::WorldGeneration::generateNewGameWorld());
    for (int team : {1, 2}) {
        for (int lane = 1; lane <= 5; ++lane) {
            auto gamer = DAO::Gamer_Data_Ceo->getByid(gamerOf(team, lane));
            auto bio = DAO::Character_Bio->getByid(gamerOf(team, lane));
            ASSERT_TRUE(gamer && bio);
            EXPECT_EQ(gamer->real_licence, team == 2);
            EXPECT_GE(gamer->retiring_age, 27);
            EXPECT_LE(gamer->retiring_age, 33);
            EXPECT_LE(bio->age, gamer->retiring_age);
            if (team == 2) {
                // The loaded age of 40 lies above the whole range of 27 to 33, so the cap must
                // apply and the two values are equal.
                EXPECT_EQ(bio->age, gamer->retiring_age);  // capped from 40
            } else {
                // The age of an unlicensed gamer is only known within bounds, from 16 up to the
                // retiring age checked above.
                EXPECT_GE(bio->age, 16);
            }
            EXPECT_FLOAT_EQ(gamer->Mood, 50.0f);
            EXPECT_EQ(gamer->Mood_State, "Normal");
        }
    }
    auto freeAgents = contractsOf(0);
    ASSERT_EQ(freeAgents.size(), 2u);
    for (const auto& contract : freeAgents) {
        EXPECT_FALSE(DAO::Gamer_Data_Ceo->getByid(contract->id_gamer)->real_licence);
        EXPECT_GE(contract->years, 1);
        EXPECT_LE(contract->years, 3);
    }
}

TEST_F(WorldSelectionTest, StaffCountIsTruncatedAndTheManagerRowAlwaysComes) {
    struct Case {
        const char* staff;
        size_t rows;
    };
    // The balance value is a text with a possible fraction: "0.9" becomes 0 staff and leaves the
    // manager row alone, while "12" gives 12 and the manager, 13 rows.
    for (const auto& c : {Case{"0.9", 1u}, Case{"0", 1u}, Case{"12", 13u}}) {
        SCOPED_TRACE(c.staff);
        DAO::reset();
        DAO::createEmpty();
        loadWorld(descendingTeams(121), c.staff);
        size_t biosBefore = DAO::Character_Bio->count();
        ASSERT_TRUE(club_flow::WorldGeneration::generateNewGameWorld());
        ASSERT_EQ(DAO::Ceo_Staff_State->count(), c.rows);
        auto staff = DAO::Ceo_Staff_State->fill();
        // The manager row must come first; the loop below starts at index 1 and treats what
        // follows as generated staff.
        EXPECT_EQ((*staff)[0]->id_staff, 1);
        EXPECT_EQ((*staff)[0]->id_team, 1);
        EXPECT_EQ((*staff)[0]->type, "CEO");
        // The manager row brings no new biography, so the table grows by one less than the staff
        // rows: 12 for 13.
        EXPECT_EQ(DAO::Character_Bio->count(), biosBefore + c.rows - 1);
        for (size_t i = 1; i < staff->size(); ++i) {
            // The staff id is also the key of the biography, so a staff row without one would be a
            // broken link.
            auto bio = DAO::Character_Bio->getByid((*staff)[i]->id_staff);
            ASSERT_TRUE(bio);
            EXPECT_EQ((*staff)[i]->id_team, 0);
            EXPECT_EQ(bio->voiceType, "None");
        }
    }
}
