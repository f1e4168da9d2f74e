// Table access of the league tables: id order and id rule, the finders, rewards and the
// next-match record's reveal order.

#include <gtest/gtest.h>

#include "data/catalogs/gamer_data.h"
#include "data/league/calendars.h"
#include "data/league/competitions.h"
#include "data/league/contracts.h"
#include "data/league/init_entries_rewards.h"
#include "data/league/next_match_info.h"
#include "data/league/profiles.h"
#include "data/league/tables.h"
#include "data/league/team_customize.h"
#include "data/league/teams.h"
#include "league_fixture.h"

using namespace DB;

// Deleting 2 frees the second place and the next new row takes it, so the order becomes 1, 4, 3
// and not 1, 3, 4. Code that walks a table cannot rely on the newest row being last.
TEST_F(LeagueTest, IdsKeepFirstStoredOrderAndReuseTheFreedPlace) {
    for (int id : {1, 2, 3})
        addTeam(id);
    EXPECT_TRUE(DAO::kyn_team_data->Delete(DAO::kyn_team_data->getByid(2)));
    addTeam(4);
    std::vector<int> ids;
    for (const auto& team : *DAO::kyn_team_data->fill())
        ids.push_back(team->id.get());
    EXPECT_EQ(ids, (std::vector<int>{1, 4, 3}));
}

// A row loaded with id 0 gets the next free number at that point: after 5 that is 6. The 3 keeps
// its own id, and the counter ends at 7, one past the highest id.
TEST_F(LeagueTest, LoadingIdsFiveZeroThreeStoresFiveSixThree) {
    // A table of its own, so the counter starts fresh and the shared league table is left alone.
    Ckyn_league_dataDAO table;
    auto rows = std::make_shared<Ckyn_league_dataDAO::List>();
    for (int id : {5, 0, 3}) {
        auto row = std::make_shared<Ckyn_league_data>();
        row->id = id;
        rows->push_back(row);
    }
    table.load(rows);
    std::vector<int> ids;
    for (const auto& row : *table.fill())
        ids.push_back(row->id);
    EXPECT_EQ(ids, (std::vector<int>{5, 6, 3}));
    EXPECT_EQ(table.au, 7);
}

TEST_F(LeagueTest, FindersMatchExactlyAndInTableOrder) {
    addGamer(10, 1);
    // A second contract for the same gamer, added to show that the single-row finder returns the
    // first one stored.
    auto second = std::make_shared<Ckyn_team_member>();
    second->id_gamer = 10;
    second->id_team = 2;
    DAO::kyn_team_member->save(second, true);
    EXPECT_EQ(DAO::kyn_team_member->getByid_gamer(10)->id_team, 1);
    EXPECT_EQ(DAO::kyn_team_member->fillByid_team(2).size(), 1u);

    load(tableSection("KYN_Ceo_Calendar", {"id", "league_type"}, {{"1", "LeagueGold"}}));
    EXPECT_TRUE(DAO::KYN_Ceo_Calendar->getByleague_type("LeagueGold"));
    // The key differs only in case and must not match.
    EXPECT_FALSE(DAO::KYN_Ceo_Calendar->getByleague_type("leaguegold"));
}

// Place 2 lies in both row 1 (2 to 3, 50) and row 3 (2 to 2, 70), and the earlier row pays, so the
// cash is 50. Places 0 and 4 lie in no gold range and pay 0; row 4 would pay 999 for place 4 if
// the type ignored case.
TEST_F(LeagueTest, RewardIsTheFirstMatchingRangeAndPlaceOrderIsStableByMinPos) {
    load(tableSection("KYN_League_Rewards", {"id", "type", "cash", "min_pos", "max_pos"},
                      {{"1", "LeagueGold", "50", "2", "3"},
                       {"2", "LeagueGold", "100", "1", "1"},
                       {"3", "LeagueGold", "70", "2", "2"},
                       {"4", "leaguegold", "999", "1", "12"}}));
    const auto& rewards = *DAO::KYN_League_Rewards;
    struct Case {
        int place;
        int cash;
    } cases[] = {{1, 100}, {2, 50}, {3, 50}, {4, 0}, {0, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(rewards.getCashForPlace("LeagueGold", c.place), c.cash) << c.place;

    std::vector<int> ids;
    for (const auto& row : rewards.fillBytypeInPlaceOrder("LeagueGold"))
        ids.push_back(row->id);
    // Row 2 starts at place 1 and goes first. Rows 1 and 3 both start at place 2 and keep their
    // table order.
    EXPECT_EQ(ids, (std::vector<int>{2, 1, 3}));
}

// Only the first flag without the second moves TACTICS to the front and pushes the other two back
// by one; with both set the plain order returns.
TEST_F(LeagueTest, RevealOrderFollowsTheScoutingMissions) {
    using R = ScoutRevealType;
    using Order = std::array<R, 3>;
    const Order plain{R::INICIATIVE, R::TRAINING, R::TACTICS};
    EXPECT_EQ(CCeo_Next_Match_InfoDAO::RevealOrder(false, false), plain);
    EXPECT_EQ(CCeo_Next_Match_InfoDAO::RevealOrder(true, false),
              (Order{R::TACTICS, R::INICIATIVE, R::TRAINING}));
    EXPECT_EQ(CCeo_Next_Match_InfoDAO::RevealOrder(true, true), plain);

    CCeo_Next_Match_Info row;
    // The row stores the names of the reveal types as text, so renaming one also changes what is
    // saved.
    CCeo_Next_Match_InfoDAO::SetRevealOrder(row, true, false);
    EXPECT_EQ(row.first_reveal, "TACTICS");
    EXPECT_EQ(row.third_reveal, "TRAINING");
}

TEST_F(LeagueTest, MissingProfileIsMadeEmptyWithBothErrorLines) {
    // Gives gamer 40 a record but no biography, the case in which a biography is requested.
    addGamer(40, 1);
    engine::LogCapture log;
    auto profile = Ckyn_profileDAO::getProfileFromGamer(40);
    ASSERT_TRUE(profile);
    EXPECT_EQ(profile->id.get(), 40);
    EXPECT_EQ(profile->league_points, 0);
    // The profile handed out is the stored object itself, so changes made by the caller reach the
    // table.
    EXPECT_EQ(DAO::kyn_profile->getByid(40), profile);
    EXPECT_TRUE(
        log.contains(engine::LogLevel::Error, "ESTOY INTENTANDO CREAR UN CHARACTER CON ID: 40"));
    EXPECT_TRUE(
        log.contains(engine::LogLevel::Error, "ESTOY INTENTANDO cojer un profil null CON ID: 40"));
    EXPECT_EQ(club->biosRequested, std::vector<int>{40});
    // The id counter has to pass an id that was stored by hand, or a later new profile could
    // receive 40 again.
    EXPECT_GT(DAO::kyn_profile->au, 40);

    // An id with neither biography nor gamer record still gets a profile, and no biography.
    EXPECT_TRUE(Ckyn_profileDAO::getProfileFromGamer(77));
    // Still the single request for gamer 40, so id 77 added none.
    EXPECT_EQ(club->biosRequested.size(), 1u);
    // Id 0 names no gamer: a profile is handed out but not stored under a new id.
    size_t stored = DAO::kyn_profile->count();
    EXPECT_TRUE(Ckyn_profileDAO::getProfileFromGamer(0));
    EXPECT_EQ(DAO::kyn_profile->count(), stored);
}

// The value 9 is no role at all; it falls through to the bench text instead of failing or giving
// an empty name.
TEST_F(LeagueTest, RoleNamesReadTheBenchForAnyOtherValue) {
    setTexts({{"_ui_captain_role", "C"}, {"_ui_starter_role", "S"}, {"_ui_bench_role", "B"}});
    EXPECT_EQ(Ckyn_team_memberDAO::getRoleTypeName(TeamRoleType::CAPTAIN), "C");
    EXPECT_EQ(Ckyn_team_memberDAO::getRoleTypeName(TeamRoleType::STARTER), "S");
    EXPECT_EQ(Ckyn_team_memberDAO::getRoleTypeName(static_cast<TeamRoleType>(9)), "B");
}

// Each limit belongs to the tier above it: 59 is low and 60 is mid, 74 is mid and 75 is top.
TEST_F(LeagueTest, GamerTierBoundariesAreInclusive) {
    load(tableSection(
        "Ceo_GameBalance", {"id", "value"},
        {{"gb_midtier_gamers_min_level", "60"}, {"gb_toptier_gamers_min_level", "75"}}));
    // The limits are cached after their first use. Without this call, values read before the load
    // above could still decide the tiers.
    CGamer_Data_CeoDAO::dropTierCache();
    struct Case {
        int skill;
        CEOGamerTier tier;
    } cases[] = {{59, CEOGamerTier::LowTier},
                 {60, CEOGamerTier::MidTier},
                 {74, CEOGamerTier::MidTier},
                 {75, CEOGamerTier::TopTier}};
    for (const auto& c : cases) {
        // The record is never saved, so the tier has to come from the object passed in and not
        // from a table lookup.
        CGamer_Data_Ceo gamer;
        gamer.Skill1 = gamer.Skill2 = gamer.Skill3 = gamer.Skill4 = static_cast<float>(c.skill);
        EXPECT_EQ(Ckyn_team_memberDAO::getGamerTier(gamer), c.tier) << c.skill;
    }
    // Both calls must return the same object, so callers share one icon table instead of a copy
    // each.
    EXPECT_EQ(&Ckyn_team_memberDAO::RoleTypeIcons(), &Ckyn_team_memberDAO::RoleTypeIcons());
}
