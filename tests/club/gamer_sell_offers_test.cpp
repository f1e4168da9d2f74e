// Offering the club's gamers to other teams: who is listed and at what chance and price, the
// chances kept per team, the season and week limits, the roll and the answers to a price.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "club/ceo_sell_offers.h"
#include "club/club_team_fixture.h"
#include "club/game_mode_ceo_market.h"
#include "data/catalogs/market.h"
#include "data/club/team_relation.h"
#include "data/hub/dao.h"
#include "data/league/contracts.h"
#include "data/league/teams.h"

namespace {

using club::GamerSellOffers;
using Outcome = GamerSellOffers::Outcome;

// The club (gold league) with gamers 1 and 2 in the line-up and 6 on the bench, each with a
// release clause of 5,000.
class SellOffersTest : public ClubTeamTest {
  protected:
    void SetUp() override {
        ClubTeamTest::SetUp();
        loadClub({{1, kClub, 1}, {2, kClub, 2}, {6, kClub, 6, 2, false, "BENCH"}});
        startClub();
        // The chance of a sale depends on the gap between this division and the buyer's, so the
        // expected chances below hold only for a gold club.
        DB::DAO::kyn_team_data->getByid(kClub)->current_division = DB::DbString("LeagueGold");
    }
    // A league team with that relation to the club.
    static std::shared_ptr<DB::Ckyn_team_data> buyer(int id, int relation,
                                                     const char* division = "LeagueGold") {
        // A buyer needs both a team row, for its division, and a relation row, which also holds
        // the count of players it bought this season.
        auto team = std::make_shared<DB::Ckyn_team_data>();
        team->id = id;
        team->current_division = DB::DbString(division);
        DB::DAO::kyn_team_data->save(team, false);
        auto row = std::make_shared<DB::CCeo_Team_Relation>();
        row->idTeam = id;
        row->amount = relation;
        DB::DAO::Ceo_Team_Relation->save(row);
        return team;
    }
    // The attempt is kept per gamer and team, and its time reads 0 for a pair that was never
    // tried.
    static float attemptTime(int gamerId, int teamId) {
        return club::GameMode_CEOMarket::getGamerSellAttempt(gamerId, teamId)->time;
    }
    static int soldTo(int teamId) {
        return DB::DAO::Ceo_Team_Relation->getByidTeam(teamId)->players_sold_this_season;
    }
    // Rolls that an offer may draw.
    void rolls(std::initializer_list<int> values) {
        // Values wait in a queue until an offer draws one, so pendingInts() shows whether an offer
        // was rolled; an undrawn value is left for the next offer.
        for (int value : values)
            random->pushInt(value);
    }

    // The object holds the chance of each team, so tests call candidates() before send() to have
    // it recorded.
    GamerSellOffers offers;
};

// A relation of 51 gives a chance of 80 and 76 gives 90, less 30 for one division of distance and
// 90 for three. The price follows the relation alone: 40% or 50% of the 5,000 clause, so 2000 or
// 2500. A team with chance 0 is still listed.
TEST_F(SellOffersTest, BuyersAboveFiftyAreListedWithTheirChanceAndPrice) {
    struct Case {
        int relation;
        const char* division;
        bool listed;
        float chance, price;
    };
    const std::vector<Case> cases = {
        {50, "LeagueGold", false, 0, 0},         {51, "LeagueGold", true, 80, 2000},
        {76, "LeagueGold", true, 90, 2500},      {76, "LeaguePlatinum", true, 60, 2500},
        {76, "LeagueChallenger", true, 0, 2500},
    };
    std::vector<int> expected;
    for (size_t i = 0; i < cases.size(); ++i) {
        // Ids run from 20 in the order of the cases, so the case of a candidate is found again as
        // its id minus 20.
        const int id = 20 + static_cast<int>(i);
        buyer(id, cases[i].relation, cases[i].division);
        if (cases[i].listed) expected.push_back(id);
    }
    std::vector<int> listed;
    for (const auto& candidate : offers.candidates(gamer(1))) {
        const Case& c = cases[static_cast<size_t>(candidate.team->id.get() - 20)];
        SCOPED_TRACE(std::to_string(c.relation) + " " + c.division);
        listed.push_back(candidate.team->id.get());
        EXPECT_FLOAT_EQ(candidate.chance, c.chance);
        EXPECT_FLOAT_EQ(GamerSellOffers::price(*candidate.team, gamer(1)), c.price);
    }
    EXPECT_EQ(listed, expected);
}

// The chance belongs to the team, not to the gamer: 90 still holds for gamer 2 although a relation
// of 60 would now give 80. Only a new GamerSellOffers works it out again.
TEST_F(SellOffersTest, ATeamKeepsTheChanceFirstRecordedWhileTheOffersLive) {
    buyer(20, 76);
    ASSERT_FLOAT_EQ(offers.candidates(gamer(1)).front().chance, 90);
    DB::DAO::Ceo_Team_Relation->getByidTeam(20)->amount = 60;
    EXPECT_FLOAT_EQ(offers.candidates(gamer(2)).front().chance, 90);
    EXPECT_FLOAT_EQ(offers.chanceOf(20), 90);
    GamerSellOffers fresh;
    EXPECT_FLOAT_EQ(fresh.candidates(gamer(2)).front().chance, 80);
}

TEST_F(SellOffersTest, AFailedRollBlocksThatTeamForAWeekWithoutRestartingIt) {
    // Three divisions apart: no roll can win.
    auto far = buyer(20, 90, "LeagueChallenger");
    auto near = buyer(21, 90);
    offers.candidates(gamer(1));
    rolls({0});
    EXPECT_EQ(offers.send(gamer(1), *far, 100).outcome, Outcome::Failed);
    EXPECT_FLOAT_EQ(attemptTime(1, 20), 100);
    // At t + 7 the team refuses without a roll, and the wait is not moved on.
    rolls({0});
    EXPECT_EQ(offers.send(gamer(1), *far, 107).outcome, Outcome::NextWeek);
    // The refused offer left its 0 in the queue, and the offer at 107.5 draws that one; this is
    // why no new value is pushed for it.
    EXPECT_EQ(random->pendingInts(), 1u);
    EXPECT_FLOAT_EQ(attemptTime(1, 20), 100);
    // Later it is rolled again; another team is rolled at once.
    EXPECT_EQ(offers.send(gamer(1), *far, 107.5f).outcome, Outcome::Failed);
    rolls({0});
    // The failures were with the other team, so this pair has no wait to serve.
    EXPECT_EQ(offers.send(gamer(1), *near, 107.5f).outcome, Outcome::Accepted);
}

TEST_F(SellOffersTest, ATeamNeverTriedIsRolledInTheGamesFirstWeek) {
    auto team = buyer(20, 76);
    offers.candidates(gamer(1));
    rolls({0});
    // A pair never tried has time 0, and day 3 is less than a week after 0. The offer must still
    // be rolled, so that 0 cannot be taken for a try on day 0.
    EXPECT_EQ(offers.send(gamer(1), *team, 3).outcome, Outcome::Accepted);
}

TEST_F(SellOffersTest, ASoldTeamRefusesASecondGamerThisSeason) {
    auto team = buyer(20, 76);
    offers.candidates(gamer(1));
    rolls({0});
    GamerSellOffers::Offer offer = offers.send(gamer(1), *team, 100);
    ASSERT_EQ(offer.outcome, Outcome::Accepted);
    EXPECT_FLOAT_EQ(offer.price, 2500);
    // An accepted offer moves nobody by itself; this call changes the gamer's team and raises the
    // buyer's count for the season.
    GamerSellOffers::acceptSale(gamer(1), 20, offer.price);
    EXPECT_EQ(DB::DAO::kyn_team_member->getByid_gamer(1)->id_team, 20);
    EXPECT_EQ(soldTo(20), 1);
    rolls({0});
    EXPECT_EQ(offers.send(gamer(2), *team, 100).outcome, Outcome::LimitedOnePlayer);
    EXPECT_EQ(random->pendingInts(), 1u);
    // The season limit is checked before the roll and records no attempt, so the refusal starts no
    // week of waiting for gamer 2.
    EXPECT_FLOAT_EQ(attemptTime(2, 20), 0);
}

// Rolls run from 0 to 100, both included. Ninety wins fit a roll strictly below the chance, 0 to
// 89; counting a roll equal to it would give 91. The sale is never completed, so the season limit
// stays out of the way.
TEST_F(SellOffersTest, AChanceOfNinetyWinsOnNinetyOfTheHundredAndOneRolls) {
    auto team = buyer(20, 76);
    offers.candidates(gamer(1));
    int won = 0;
    for (int roll = 0; roll <= 100; ++roll) {
        rolls({roll});
        // A week and a day after the last try, so every offer is rolled.
        won += offers.send(gamer(1), *team, 10.0f + 8.0f * static_cast<float>(roll)).outcome ==
               Outcome::Accepted;
    }
    EXPECT_EQ(won, 90);
    EXPECT_EQ(random->pendingInts(), 0u);
}

// Declining changes neither the gamer's team nor the buyer's count, but it records an attempt at
// time 50, the same mark that makes send() refuse for a week.
TEST_F(SellOffersTest, ADeclinedPriceLeavesTheGamerAngryAndBlocksTheTeamForAWeek) {
    struct Case {
        int gamerId;
        bool hasMember;
    };
    // Gamer 6 sits on the bench and has no member in the scene, so declining has to work with
    // nobody there to take the mood.
    for (const Case& c : {Case{1, true}, Case{6, false}}) {
        SCOPED_TRACE(c.gamerId);
        freshCase();
        // The buyer is created after freshCase(), within each pass, so that both cases start from
        // the same untouched relation.
        buyer(20, 76);
        GamerSellOffers::declineSale(gamer(c.gamerId), 20, 50);
        EXPECT_EQ(DB::DAO::kyn_team_member->getByid_gamer(c.gamerId)->id_team, kClub);
        EXPECT_FLOAT_EQ(attemptTime(c.gamerId, 20), 50);
        EXPECT_EQ(soldTo(20), 0);
        if (!c.hasMember) continue;
        ASSERT_NE(member(c.gamerId), nullptr);
        ASSERT_EQ(member(c.gamerId)->moods.size(), 1u);
        const RecordingMember::Mood& mood = member(c.gamerId)->moods.front();
        EXPECT_EQ(mood.state, DB::ClubMember::MoodState::Angry);
        EXPECT_FLOAT_EQ(mood.value, 100);
        EXPECT_FALSE(mood.checkForPriority);
        EXPECT_TRUE(mood.pendingOffice);
        EXPECT_TRUE(mood.stopTask);
    }
}

}  // namespace
