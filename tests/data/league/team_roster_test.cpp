// A team's Elo, level, gamers and the repair of missing lane positions.

#include <gtest/gtest.h>

#include <vector>

#include "data/catalogs/gamer_data.h"
#include "data/league/contracts.h"
#include "data/league/profiles.h"
#include "data/league/tables.h"
#include "data/league/teams.h"
#include "league_fixture.h"

using namespace DB;

namespace {

// Tests put gamers, contracts and profiles into the tables, call one team query or the repair, and
// read the outcome back through the small helpers here. Team 0 stands for free agents, and the
// repair signs its new gamers from there. A contract's team decides which roster list it appears
// in, while the position played is kept on the gamer's own row, so a repair has to change both.
void setLeaguePoints(int gamer, int points) {
    auto profile = std::make_shared<Ckyn_profile>();
    profile->id = gamer;
    profile->league_points = points;
    DAO::kyn_profile->save(profile, false);
}

// The row is used without a null check, so the gamer must have been added before.
int positionOf(int gamer) {
    return DAO::Gamer_Data_Ceo->getByid(gamer)->current_position;
}
int teamOf(int gamer) {
    return DAO::kyn_team_member->getByid_gamer(gamer)->id_team;
}
// The order is that of the table's team list, which the tests compare exactly.
std::vector<int> rosterOf(int team) {
    std::vector<int> gamers;
    for (const auto& contract : DAO::kyn_team_member->fillByid_team(team))
        gamers.push_back(contract->id_gamer);
    return gamers;
}

}  // namespace

TEST_F(LeagueTest, TeamEloIsTheIntegerMeanOfTheContractsLeaguePoints) {
    auto team = addTeam(1);
    EXPECT_EQ(Ckyn_team_dataDAO::getTeamElo(*team), 0);
    addGamer(10, 1, 50, 1);
    addGamer(11, 1, 50, 7);
    setLeaguePoints(10, 1000);
    setLeaguePoints(11, 1001);
    // The mean is 2001 / 2 = 1000.5, cut to 1000. The gamer in position 7 counts too, whereas the
    // team level leaves substitutes out.
    EXPECT_EQ(Ckyn_team_dataDAO::getTeamElo(*team), 1000);
}

TEST_F(LeagueTest, TeamLevelIsTheStartersMeanCutAndStoredUncut) {
    auto team = addTeam(1);
    EXPECT_EQ(Ckyn_team_dataDAO::getTeamLevel(*team, false), 0);
    addGamer(10, 1, 50, 1);
    addGamer(11, 1, 51, 0);
    // Position 6 makes this gamer a substitute. His 90 would lift the mean to about 63.7; without
    // him it is (50 + 51) / 2 = 50.5. Position 0 still counts as a starter.
    addGamer(12, 1, 90, 6);
    EXPECT_EQ(Ckyn_team_dataDAO::getTeamSkillsAvg(*team, false), 50.0f);
    EXPECT_FLOAT_EQ(team->calculated_avg, 50.5f);
    EXPECT_EQ(Ckyn_team_dataDAO::getTeamLevel(*team, false), 50);
    EXPECT_EQ(Ckyn_team_dataDAO::getSuplentGamersFromTeam(*team).size(), 1u);
    // The list by level leaves the substitute out as well, or his 90 would put gamer 12 first.
    EXPECT_EQ(Ckyn_team_dataDAO::getGamersCEOForTeamOrderedByLevel(1).front()->id.get(), 11);
}

TEST_F(LeagueTest, AMovedContractIsListedUnderItsNewTeamOnly) {
    addTeam(1);
    addTeam(2);
    auto moved = addGamer(10, 1, 50, 1);
    addGamer(11, 1, 50, 2);
    addGamer(12, 2, 50, 1);
    // setTeam also updates the lists read by team, so the contract leaves roster 1 and enters
    // roster 2 at once.
    DAO::kyn_team_member->setTeam(moved, 2);
    EXPECT_EQ(rosterOf(1), std::vector<int>{11});
    EXPECT_EQ(rosterOf(2), (std::vector<int>{10, 12}));  // table order, not the order of moves
    DAO::kyn_team_member->setTeam(moved, 0);
    EXPECT_EQ(rosterOf(2), std::vector<int>{12});
    EXPECT_EQ(rosterOf(0), std::vector<int>{10});
    // Team 0 is a list of contracts, not a team row, so a free agent's team is null.
    EXPECT_EQ(Ckyn_team_dataDAO::getTeamForGamer(10), nullptr);

    // A contract not in the table yet only takes the team; storing it files it.
    auto fresh = std::make_shared<Ckyn_team_member>();
    fresh->id_gamer = 13;
    DAO::kyn_team_member->setTeam(fresh, 2);
    EXPECT_EQ(rosterOf(2), std::vector<int>{12});
    DAO::kyn_team_member->save(fresh, true);
    EXPECT_EQ(rosterOf(2), (std::vector<int>{12, 13}));
}

TEST_F(LeagueTest, RepairPrefersTheNaturalPositionThenTheNearestSalary) {
    addTeam(1);
    // Positions 1 to 4 are filled at a salary of 100, which leaves 5 as the single gap.
    for (int position = 1; position <= 4; ++position)
        addGamer(position, 1, 50, position, position, 100);
    addGamer(20, 0, 50, 0, 2, 100);  // nearest salary, wrong position
    addGamer(21, 0, 50, 0, 5, 900);  // right position, far salary
    Ckyn_team_dataDAO::ReviewTeamHasAllGamerPositions(1);
    EXPECT_EQ(teamOf(21), 1);
    EXPECT_EQ(positionOf(21), 5);
    EXPECT_EQ(teamOf(20), 0);
    EXPECT_EQ(rosterOf(1), (std::vector<int>{1, 2, 3, 4, 21}));
    EXPECT_EQ(rosterOf(0), std::vector<int>{20});
}

TEST_F(LeagueTest, RepairTakesTheNearestSalaryWhenNoFreeAgentFits) {
    addTeam(1);
    // Positions 3 and 5 are missing. Gamer 30 fits 3 by nature. No free agent is a natural 5, so
    // salary decides: 120 lies much closer to the team's 100 than 900 does, and gamer 32 plays 5
    // although his natural position is 2.
    for (int position : {1, 2, 4})
        addGamer(position, 1, 50, position, position, 100);
    addGamer(30, 0, 50, 0, 3, 500);  // natural 3
    addGamer(31, 0, 50, 0, 1, 900);  // far
    addGamer(32, 0, 50, 0, 2, 120);  // nearest
    Ckyn_team_dataDAO::ReviewTeamHasAllGamerPositions(1);
    EXPECT_EQ(positionOf(30), 3);
    EXPECT_EQ(teamOf(32), 1);
    EXPECT_EQ(positionOf(32), 5);
    EXPECT_EQ(teamOf(31), 0);
}

TEST_F(LeagueTest, RepairWithoutGamersOrFreeAgentsDoesNotFail) {
    addTeam(1);
    Ckyn_team_dataDAO::ReviewTeamHasAllGamerPositions(1);  // no gamers, no free agents
    addGamer(40, 0, 50, 0, 4, 300);
    // One agent for five positions: the first missing one takes him, the rest stay open.
    Ckyn_team_dataDAO::ReviewTeamHasAllGamerPositions(1);
    EXPECT_EQ(teamOf(40), 1);
    // Gaps are filled from position 1 upward, so the only agent goes there even though his natural
    // position 4 is open too.
    EXPECT_EQ(positionOf(40), 1);
    // An unknown team id must be tolerated as well.
    Ckyn_team_dataDAO::ReviewTeamHasAllGamerPositions(404);
}

TEST_F(LeagueTest, InitiativeIconsMirrorForTheRival) {
    struct Case {
        float chance;
        const char* club;
        const char* rival;
    } cases[] = {{70, "icon_iniciative_VeryHigh", "icon_iniciative_Very_Low"},
                 {60, "icon_iniciative_High", "con_iniciative_Low"},
                 {59.9f, "con_iniciative_Mid", "con_iniciative_Mid"},
                 {40, "con_iniciative_Low", "icon_iniciative_High"},
                 {39.9f, "icon_iniciative_Very_Low", "icon_iniciative_VeryHigh"}};
    for (const auto& c : cases) {
        club->attackChance = c.chance;
        EXPECT_EQ(Ckyn_team_dataDAO::GetInitiativeIcon(false).path,
                  std::string("TeamIniciativa_Icons/") + c.club);
        EXPECT_EQ(Ckyn_team_dataDAO::GetInitiativeIcon(true).path,
                  std::string("TeamIniciativa_Icons/") + c.rival);
    }
}
