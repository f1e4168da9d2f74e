/*
 * Runs save migration steps one at a time on small hand-made tables, and on the shipped content
 * where a step needs a whole world, then reads the rows back. A test loads its rows, sets the
 * sheet values the step depends on, calls the static step and compares. Where data a step needs is
 * absent, the tests expect a warning naming the step and unchanged rows. The last test goes
 * through the game mode's own save preparation to see which steps a new game really runs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "club/flow/save_migration_port.h"
#include "club/flow/save_migrations.h"
#include "club/flow/world_generation.h"
#include "club/game_mode_ceo.h"
#include "core/save/save_game.h"
#include "data/catalogs/gamer_data.h"
#include "data/characters/character_aspect.h"
#include "data/characters/character_bio.h"
#include "data/club/balance.h"
#include "data/club/club_state_fixture.h"
#include "data/club/team_data.h"
#include "data/club/team_relation.h"
#include "data/league/competitions.h"
#include "data/league/contracts.h"
#include "data/league/fixtures.h"
#include "data/league/profiles.h"
#include "data/league/team_customize.h"
#include "data/league/teams.h"
#include "data/shipped_content.h"
#include "data/store/save_game_data.h"
#include "data/world/init_teams.h"
#include "engine/core/resets.h"
#include "league/league_world.h"
#include "support/stand_in.h"

using club::SaveMigrations;
using namespace DB;

namespace {

constexpr int kClub = 7;

class FollowersMigrationTest : public ClubStateTest {
  protected:
    struct Case {
        const char* name;
        std::string division;
        int houseLevel;
        int followers;
        int minimum;
        int houseMaximum;
        int expected;
        // Cleared only by the test of the missing league; the default lets the other cases leave
        // it out.
        bool nextLeague = true;
    };

    // The club in its division, the Silver league of season 1 (above Bronze), fame levels whose
    // second level (Silver's) has the minimum, and a house capped by the third level.
    void load(const Case& c) {
        // The framework calls SetUp once per test, but load runs once per case, so the state is
        // reset and set up again here. Otherwise rows of the previous case would remain.
        engine::resetAll();
        SetUp();
        std::vector<std::vector<std::string>> leagues;
        // Without this row the league table is loaded empty, which is what makes the step skip.
        if (c.nextLeague) leagues.push_back({"1", "LeagueSilver", "1"});
        ClubStateTest::load(tableSection("Ceo_Team_Data", {"id", "followers"},
                                         {{std::to_string(kClub), std::to_string(c.followers)}}) +
                            tableSection("kyn_team_data", {"id", "current_division"},
                                         {{std::to_string(kClub), c.division}}) +
                            tableSection("kyn_league_data", {"id", "type", "edition"}, leagues) +
                            tableSection("Ceo_List_Fame_Levels",
                                         {"id", "Followers_Min", "Followers_Max"},
                                         {{"desconocido", "0", "99"},
                                          {"local", std::to_string(c.minimum), "999999"},
                                          {"nacional", "0", std::to_string(c.houseMaximum)}}) +
                            tableSection("Ceo_List_HousesTeams", {"id", "Max_Followers"},
                                         {{"1", "nacional"}, {"2", "nacional"}}));
        // The step takes no arguments, so the club and the season reach it through stored values.
        sheet("mode_CEO_team_id")->Value = kClub;
        sheet("ceo_current_season")->Value = 1;
        SaveGame::GetSaveGameData()->House = c.houseLevel;
    }
};

TEST_F(FollowersMigrationTest, FollowersRiseToHalfTheNextDivisionsMinimumWithinTheHouse) {
    // With a minimum of 1000 the target is 500: 200 followers rise to it and 600 stay. A house
    // maximum of 300 cuts the target to 301, and a minimum of 1001 gives 500 by integer division.
    // The last two cases keep their 100 because the step does not apply to them.
    const std::vector<Case> cases = {
        {"below half rises to half", "LeagueBronze", 1, 200, 1000, 5000, 500},
        {"half or more stays", "LeagueBronze", 1, 600, 1000, 5000, 600},
        {"the house caps it one above its maximum", "LeagueBronze", 1, 100, 1000, 300, 301},
        {"an odd minimum halves down", "LeagueBronze", 1, 100, 1001, 5000, 500},
        {"the top division has nothing above", "LeagueChallenger", 1, 100, 1000, 5000, 100},
        {"the first house is left alone", "LeagueBronze", 0, 100, 1000, 5000, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        load(c);
        SaveMigrations::AdaptSaveGameToFollowersLeagueProgress();
        EXPECT_EQ(DAO::Ceo_Team_Data->getByid(kClub)->followers, c.expected);
    }
}

TEST_F(FollowersMigrationTest, WithoutTheNextDivisionsLeagueTheStepIsSkippedByName) {
    load({"no Silver league", "LeagueBronze", 1, 100, 1000, 5000, 100, false});
    // Opened after load and before the step, so that it holds the step's own warning.
    engine::LogCapture log;
    SaveMigrations::AdaptSaveGameToFollowersLeagueProgress();
    EXPECT_EQ(DAO::Ceo_Team_Data->getByid(kClub)->followers, 100);
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning,
                             "Save migration AdaptSaveGameToFollowersLeagueProgress skipped: no "
                             "LeagueSilver league of season 1"));
}

// --- Contract years ---

class ContractYearsMigrationTest : public ClubStateTest {
  protected:
    // The club 7 with gamer 1, gamer 2 of team 8, free agent 3 (all without years) and gamer 4
    // of team 8 with two years; draws give the lowest of each range.
    void load() {
        // Each of the two steps needs the contracts without years again, so the whole state is
        // rebuilt on every load.
        engine::resetAll();
        SetUp();
        ClubStateTest::load(tableSection("Ceo_Team_Data", {"id"}, {{std::to_string(kClub)}}) +
                            tableSection("Gamer_Data_Ceo", {"id"}, {{"1"}, {"2"}, {"3"}, {"4"}}) +
                            tableSection("kyn_team_member", {"id", "id_gamer", "id_team", "years"},
                                         {{"1", "1", "7", "0"},
                                          {"2", "2", "8", "0"},
                                          {"3", "3", "0", "0"},
                                          {"4", "4", "8", "2"}}) +
                            tableSection("Ceo_GameBalance_Progression", {"id", "value"},
                                         {{"gb_renew_min_years", "3"},
                                          {"gb_renew_max_years", "4"},
                                          {"gb_gamer_retire_min_age", "30"},
                                          {"gb_gamer_retire_max_age", "34"}}));
        sheet("mode_CEO_team_id")->Value = kClub;
    }
    // Looks the contract up by gamer, not by the id of the contract row.
    static int years(int gamer) { return DAO::kyn_team_member->getByid_gamer(gamer)->years; }
};

TEST_F(ContractYearsMigrationTest, ContractsWithoutYearsGetNewOnesTheClubsOnlyInTheCareerStep) {
    struct Case {
        const char* name;
        // Both steps are static and take nothing, so a plain function pointer lets one loop run
        // them.
        void (*step)();
        // Years expected afterwards for gamers 1 to 4, in that order.
        int club, other, free, twoYears;
    };
    // New contracts get 3 years, the lowest of the 3 to 4 range loaded above. A 0 for the club
    // means the second step left its gamer alone, and the 2 shows that a contract with years left
    // is not renewed.
    for (const Case& c :
         {Case{"careers", &SaveMigrations::adaptSaveGameToCharacterProgress, 3, 3, 3, 2},
          Case{"renewing years", &SaveMigrations::setGamersWithRenewingYears, 0, 3, 3, 2}}) {
        SCOPED_TRACE(c.name);
        load();
        c.step();
        EXPECT_EQ(years(1), c.club);
        EXPECT_EQ(years(2), c.other);
        EXPECT_EQ(years(3), c.free);
        EXPECT_EQ(years(4), c.twoYears);
    }
}

// --- Team looks without a shirt ---

class RecordingPortraits : public club::SaveMigrationPort {
  public:
    // All calls go into one list, so a test can check their order across the different methods as
    // well as their arguments.
    void assurePortraitRig() override { calls.push_back("rig"); }
    void deleteAndClearLogo(int teamId) override {
        calls.push_back("logo " + std::to_string(teamId));
    }
    void deletePhotosForGamer(int gamerId, bool withShirt) override {
        calls.push_back("photos " + std::to_string(gamerId) + (withShirt ? " shirt" : ""));
    }
    std::vector<std::string> calls;
};

class WhiteTeamLooksTest : public ClubStateTest {
  protected:
    // The base set-up comes first, then the recorder takes the place of the port. The fixture
    // keeps its own pointer to read the calls after the step.
    void SetUp() override {
        ClubStateTest::SetUp();
        portraits = std::make_shared<RecordingPortraits>();
        standIn<club::SaveMigrationPort>(portraits);
    }

    // Team 4 without a shirt and team 5 with one; initial designs as given.
    static void load(const std::vector<std::vector<std::string>>& designs) {
        ClubStateTest::load(
            tableSection("kyn_team_customize_data", {"id", "tshirt_team", "logo_icon"},
                         {{"4", "0", "1"}, {"5", "2", "1"}}) +
            tableSection("Ceo_List_Init_Teams_Customize_Data",
                         {"id", "tshirt_team", "logo_icon", "shirt_color_01"}, designs) +
            tableSection("kyn_team_member", {"id", "id_gamer", "id_team"},
                         {{"1", "41", "4"}, {"2", "51", "5"}}));
    }
    static DB::Ckyn_team_customize_dataPtr look(int team) {
        return DAO::kyn_team_customize_data->getByid(team);
    }
    std::shared_ptr<RecordingPortraits> portraits;
};

TEST_F(WhiteTeamLooksTest, ALookWithoutAShirtTakesItsInitialDesignAndLosesItsRenderedImages) {
    // Team 5 gets a design that differs from its present look, so overwriting it by mistake would
    // show up as shirt 9 instead of 2.
    load({{"4", "3", "7", "#112233"}, {"5", "9", "9", "#000000"}});
    SaveMigrations::solveWhiteTeamIcons();
    EXPECT_EQ(look(4)->tshirt_team, 3);
    EXPECT_EQ(look(4)->logo_icon, 7);
    EXPECT_EQ(look(4)->shirt_color_01, "#112233");
    EXPECT_EQ(look(5)->tshirt_team, 2);  // a shirted look is left alone
    // The rig has to be ready before any image is deleted. Gamer 51 of team 5 is absent, because
    // only the repaired team's images are out of date.
    EXPECT_EQ(portraits->calls, (std::vector<std::string>{"rig", "logo 4", "photos 41 shirt"}));
}

TEST_F(WhiteTeamLooksTest, WithoutTheInitialDesignTheStepIsSkippedByName) {
    // Only team 5 has an initial design here, so the look of team 4 cannot be repaired.
    load({{"5", "9", "9", "#000000"}});
    engine::LogCapture log;
    SaveMigrations::solveWhiteTeamIcons();
    EXPECT_EQ(look(4)->tshirt_team, 0);
    // Not even the rig is requested, so nothing rendered is lost when there is no design to
    // replace it with.
    EXPECT_TRUE(portraits->calls.empty());
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning,
                             "Save migration solveWhiteTeamIcons skipped: no initial look row for "
                             "team 4"));
}

// --- Roster repair ---

class RosterRepairTest : public ClubStateTest {
  protected:
    static constexpr int kMyTeam = 30;

    // Team 0 makes the gamer a free agent. The four skills are equal, so gamers added here do not
    // differ in strength.
    static void addGamer(int id, int team, int natural, int current) {
        auto gamer = std::make_shared<CGamer_Data_Ceo>();
        gamer->id = id;
        gamer->natural_position = natural;
        gamer->current_position = current;
        gamer->Skill1 = gamer->Skill2 = gamer->Skill3 = gamer->Skill4 = 40;
        DAO::Gamer_Data_Ceo->save(gamer, false);
        auto contract = std::make_shared<Ckyn_team_member>();
        contract->id_gamer = id;
        contract->id_team = team;
        DAO::kyn_team_member->save(contract, true);
    }

    // The 72-team world, with team 2 holding two gamers on lane 3 and none on lane 5 plus a
    // substitute, team 3 missing lane 4, the club with two on lane 2, and free agents.
    void build(float firstTimeDone) {
        league_world::build(kMyTeam);
        // Gamer ids in this world read as team, then lane: 25 is lane 5 of team 2, 34 is lane 4 of
        // team 3, 305 is lane 5 of team 30. Moving 25 to lane 3 doubles that lane and empties lane
        // 5.
        DAO::Gamer_Data_Ceo->getByid(25)->current_position = 3;
        // A current position of 6 marks the substitute; his natural lane is 1, which is where the
        // repair should put him back.
        addGamer(900, 2, 1, 6);
        DAO::kyn_team_member->getByid_gamer(34)->id_team = 0;
        DAO::Gamer_Data_Ceo->getByid(305)->current_position = 2;
        // Gamers 951 to 955 are free agents, one for each lane, so a gap on any lane can be
        // filled.
        for (int lane = 1; lane <= 5; ++lane)
            addGamer(950 + lane, 0, lane, lane);
        // The step looks at this value first: with 0 it must leave the rosters as they are.
        sheet("ceo_CheckFirstTime")->Value = firstTimeDone;
        sheet("mode_CEO_team_id")->Value = kMyTeam;
    }

    // A multiset keeps duplicates, so two gamers on one lane stay visible; a plain set would hide
    // them. The true argument leaves the substitute out of the result.
    static std::multiset<int> starterLanes(int team) {
        std::multiset<int> lanes;
        for (const auto& gamer :
             Ckyn_team_dataDAO::getGamersCEOFromTeam(*DAO::kyn_team_data->getByid(team), true))
            lanes.insert(gamer->current_position);
        return lanes;
    }
};

TEST_F(RosterRepairTest, EveryComputerTeamEndsWithOneStarterPerLaneAndTheClubIsUntouched) {
    build(1);
    SaveMigrations::checkAllTeamsHaveGamers();
    const std::multiset<int> oneEach = {1, 2, 3, 4, 5};
    for (int team = 1; team <= 72; ++team) {
        if (team == kMyTeam) continue;
        EXPECT_EQ(starterLanes(team), oneEach) << "team " << team;
    }
    // The club's own gap on lane 5 and its doubled lane 2 must survive, since its roster belongs
    // to the player.
    EXPECT_EQ(starterLanes(kMyTeam), (std::multiset<int>{1, 2, 2, 3, 4}));
    // The substitute is a free agent back on his own lane.
    EXPECT_EQ(DAO::kyn_team_member->getByid_gamer(900)->id_team, 0);
    EXPECT_EQ(DAO::Gamer_Data_Ceo->getByid(900)->current_position, 1);
    // Team 2 began with six contracts, five starters and the substitute; exactly the starters
    // remain.
    EXPECT_EQ(DAO::kyn_team_member->fillByid_team(2).size(), 5u);
}

TEST_F(RosterRepairTest, BeforeTheFirstTimePreparationNothingChanges) {
    build(0);
    SaveMigrations::checkAllTeamsHaveGamers();
    // These are the lanes exactly as build left them, with 3 doubled and 5 empty.
    EXPECT_EQ(starterLanes(2), (std::multiset<int>{1, 2, 3, 3, 4}));
    EXPECT_EQ(DAO::kyn_team_member->getByid_gamer(900)->id_team, 2);
}

// --- Team 129 into Silver ---

class SilverNewcomerTest : public ShippedContent<ClubStateTest> {
  protected:
    static constexpr int kNewcomer = SaveMigrations::kSilverNewcomerId;
    // The other side of the matches the test adds: no team of the world.
    static constexpr int kElsewhere = 100000;

    // The seed comes before the generation so that every run gets the same world. A fatal failure
    // here keeps the test body from running on a half-built world.
    void SetUp() override {
        ShippedContent<ClubStateTest>::SetUp();
        engine::Random::seed(17);
        ASSERT_TRUE(club_flow::WorldGeneration::generateNewGameWorld());
        ASSERT_TRUE(club_flow::WorldGeneration::prepareFirstStart());
    }

    static std::vector<int> teamsIn(const std::string& division) {
        std::vector<int> ids;
        for (const auto& team : DAO::kyn_team_data->fillBycurrent_division(division))
            ids.push_back(team->id.get());
        return ids;
    }

    // The team rung 6 replaces: the first Silver team that is not the club's.
    static int silverToReplace() {
        for (int id : teamsIn("LeagueSilver"))
            if (id != 1 && id != 127) return id;
        return 0;
    }

    // A winner of 0 stands for a match still to be played. The returned pointer is the stored row
    // itself, so the tests see the step's changes through it without loading the match again.
    static Ckyn_league_match_dataPtr addMatch(int team1, int team2, int winner) {
        auto match = std::make_shared<Ckyn_league_match_data>();
        match->idLeague = 1;
        match->idTeam1 = team1;
        match->idTeam2 = team2;
        match->idTeamWinner = winner;
        DAO::kyn_league_match_data->save(match, true);
        return match;
    }

    static Ckyn_league_teamPtr addStanding(int team) {
        auto row = std::make_shared<Ckyn_league_team>();
        row->idLeague = 1;
        row->idTeam = team;
        DAO::kyn_league_team->save(row, true);
        return row;
    }

    // The old ids must be collected before the step runs, since afterwards the contracts no longer
    // lead to them.
    static void expectFreshNewcomerGamers(const std::set<int>& oldIds) {
        auto contracts = DAO::kyn_team_member->fillByid_team(kNewcomer);
        EXPECT_EQ(contracts.size(),
                  DAO::Ceo_List_Init_team_members->fillByid_team(kNewcomer).size());
        // The new gamers are expected at the upper retirement age of the balance table, not at a
        // drawn one.
        int retireAge =
            static_cast<int>((*DAO::Ceo_GameBalance_Progression).gb_gamer_retire_max_age.value());
        for (const auto& contract : contracts) {
            int id = contract->id_gamer;
            SCOPED_TRACE(id);
            EXPECT_EQ(oldIds.count(id), 0u);
            auto gamer = DAO::Gamer_Data_Ceo->getByid(id);
            // A fatal check in a helper leaves only the helper; the calling test goes on after it.
            ASSERT_TRUE(gamer);
            EXPECT_EQ(gamer->retiring_age, retireAge);
            EXPECT_TRUE(gamer->gamer_progression == "SILVER" ||
                        gamer->gamer_progression == "GOLDEN");
            // Tested first because the next line reads through the same row.
            ASSERT_TRUE(DAO::Character_Bio->getByid(id));
            EXPECT_EQ(DAO::Character_Bio->getByid(id)->sex, 1);
            EXPECT_TRUE(DAO::kyn_profile->getByid(id));
            EXPECT_TRUE(DAO::Character_Aspect->getByid(id));
        }
    }

    static void expectSilverWithNewcomerFirst() {
        auto silver = teamsIn("LeagueSilver");
        // The division keeps its twelve teams, so the newcomer has taken a place and not been
        // added as a thirteenth.
        EXPECT_EQ(silver.size(), 12u);
        EXPECT_EQ(std::count(silver.begin(), silver.end(), kNewcomer), 1);
        EXPECT_EQ(DAO::kyn_team_data->getByid(kNewcomer)->natural_ranking, 1);
    }
};

TEST_F(SilverNewcomerTest, WithoutTeam129ItTakesASilverTeamsPlaceMatchesAndStandings) {
    // The precondition of this branch: a freshly generated world does not contain the team yet.
    ASSERT_FALSE(DAO::kyn_team_data->getByid(kNewcomer));
    int replaced = silverToReplace();
    ASSERT_NE(replaced, 0);
    // Fetched before the step. Afterwards these contracts have team 0, and a search by the
    // replaced team would not return them.
    auto replacedGamers = DAO::kyn_team_member->fillByid_team(replaced);
    // The replaced team stands second and wins here, and stands first in the pending match, so
    // both team columns and the winner column are covered.
    auto won = addMatch(kElsewhere, replaced, replaced);
    auto pending = addMatch(replaced, kElsewhere, 0);
    auto standing = addStanding(replaced);

    SaveMigrations::prepareQuorvaneSilver();

    expectSilverWithNewcomerFirst();
    EXPECT_FALSE(DAO::kyn_team_data->getByid(replaced));
    EXPECT_EQ(won->idTeam2, kNewcomer);
    EXPECT_EQ(won->idTeamWinner, kNewcomer);
    EXPECT_EQ(pending->idTeam1, kNewcomer);
    EXPECT_EQ(standing->idTeam, kNewcomer);
    // The finders by team see the moved rows.
    EXPECT_EQ(DAO::kyn_league_match_data->fillByTeam(kNewcomer),
              (Ckyn_league_match_dataDAO::List{won, pending}));
    EXPECT_TRUE(DAO::kyn_league_match_data->fillByTeam(replaced).empty());
    EXPECT_EQ(DAO::kyn_league_team->fillByidTeam(kNewcomer), (Ckyn_league_teamDAO::List{standing}));
    for (const auto& contract : replacedGamers)
        EXPECT_EQ(contract->id_team, 0);
    ASSERT_TRUE(DAO::Ceo_Team_Relation->getByidTeam(kNewcomer));
    EXPECT_EQ(DAO::Ceo_Team_Relation->getByidTeam(kNewcomer)->amount, 50);
    std::set<int> before;
    // The old ids are those of the initial roster list: the gamers created must not reuse them.
    for (const auto& initial : DAO::Ceo_List_Init_team_members->fillByid_team(kNewcomer))
        before.insert(initial->id_gamer);
    expectFreshNewcomerGamers(before);
}

TEST_F(SilverNewcomerTest, WithTeam129InTheWorldItSwapsPlacesAndFreesItsGamers) {
    // This first run only brings team 129 into the world; the second call below is the one being
    // tested.
    SaveMigrations::prepareQuorvaneSilver();
    // Team 129 has gone up to Gold in exchange for a Gold team.
    int gold = teamsIn("LeagueGold").front();
    // Changing both divisions keeps the number of teams in Silver and in Gold as it was.
    DAO::kyn_team_data->getByid(gold)->current_division = DbString("LeagueSilver");
    DAO::kyn_team_data->getByid(kNewcomer)->current_division = DbString("LeagueGold");
    // Asked only after the exchange above, because that changed which teams Silver contains.
    int swapped = silverToReplace();
    std::set<int> previous;
    for (const auto& contract : DAO::kyn_team_member->fillByid_team(kNewcomer))
        previous.insert(contract->id_gamer);
    // One match to be played and one already played for the newcomer, plus a pending one for the
    // other team, show which matches the swap may touch.
    auto newcomerPending = addMatch(kNewcomer, kElsewhere, 0);
    auto newcomerPlayed = addMatch(kElsewhere, kNewcomer, kNewcomer);
    auto swappedPending = addMatch(kElsewhere, swapped, 0);
    auto newcomerStanding = addStanding(kNewcomer);
    auto swappedStanding = addStanding(swapped);

    SaveMigrations::prepareQuorvaneSilver();

    expectSilverWithNewcomerFirst();
    EXPECT_EQ(DAO::kyn_team_data->getByid(swapped)->current_division, "LeagueGold");
    EXPECT_TRUE(DAO::kyn_team_data->getByid(kNewcomer)->real_licence);
    // Pending matches follow the place in the division: the newcomer's passes to the swapped team,
    // and that team's passes to the newcomer.
    EXPECT_EQ(newcomerPending->idTeam1, swapped);
    EXPECT_EQ(newcomerPlayed->idTeam2, kNewcomer);  // played matches stay
    EXPECT_EQ(swappedPending->idTeam2, kNewcomer);
    // Standings are exchanged in both directions, unlike in the replacement, where a single row
    // moves.
    EXPECT_EQ(newcomerStanding->idTeam, swapped);
    EXPECT_EQ(swappedStanding->idTeam, kNewcomer);
    // Only one match is listed, as the swapped team has given its own pending match away.
    EXPECT_EQ(DAO::kyn_league_match_data->fillByTeam(swapped),
              (Ckyn_league_match_dataDAO::List{newcomerPending}));
    EXPECT_EQ(DAO::kyn_league_team->fillByidTeam(kNewcomer),
              (Ckyn_league_teamDAO::List{swappedStanding}));
    // The former gamers are released, not deleted: their contract rows still exist, now with team
    // 0.
    for (int id : previous)
        EXPECT_EQ(DAO::kyn_team_member->getByid_gamer(id)->id_team, 0) << id;
    expectFreshNewcomerGamers(previous);
}

// A new game's data stands at the last rung but one: after its world only the newcomer step
// runs, and team 129 plays in Silver.
class NewGameLadderTest : public ShippedContent<ClubStateTest> {};

TEST_F(NewGameLadderTest, ANewGameRunsOnlyTheSilverNewcomerStepAfterItsWorld) {
    // The version stored in the shipped data decides which steps are still due; the run ends at
    // 0.81, checked below.
    EXPECT_FLOAT_EQ(sheet("DATABASE_VERSION")->Value, 0.8f);
    engine::Random::seed(5);
    // Must be open before the preparation starts, as the names of the steps are read from its
    // lines.
    engine::LogCapture log;
    club::GameMode_CEO::PrepareSaveData();
    std::vector<std::string> ran;
    for (const auto& line : log.lines())
        if (line.text.rfind("Save migration ", 0) == 0) ran.push_back(line.text);
    EXPECT_EQ(ran, std::vector<std::string>{"Save migration prepareQuorvaneSilver"});
    auto newcomer = DAO::kyn_team_data->getByid(SaveMigrations::kSilverNewcomerId);
    ASSERT_TRUE(newcomer);
    EXPECT_EQ(newcomer->current_division, "LeagueSilver");
    // The count shows that the newcomer replaced a team instead of enlarging the world.
    EXPECT_EQ(DAO::kyn_team_data->count(), 72u);
    EXPECT_FLOAT_EQ(sheet("DATABASE_VERSION")->Value, 0.81f);
}

}  // namespace
