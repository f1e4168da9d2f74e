/*
 * Exercises the tables behind the transfer market: each gamer's market state, the register of past
 * transfers, and the offers already made to a gamer by a team. The rows are loaded afresh for each
 * test, while offers start with no rows. Several of the functions create a missing row while
 * reading, so the tests count rows afterwards to make that visible.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/catalogs/market.h"
#include "data/hub/dao.h"
#include "engine/core/log.h"

namespace DB {
namespace {

class MarketTablesTest : public ::testing::Test {
  protected:
    // The rows hold deliberate traps: gamer 10 appears twice in the market data, row 4 spells its
    // state in lower case, and transfer 3 has the same team on both sides.
    void SetUp() override {
        engine::Log::setConsoleEnabled(false);
        DAO::createEmpty();
        DAO::loadDinData(
            "###Gamer_Market_Data\nid\tid_gamer\tclaim_team\tstate\tblock_end\t\n"
            "1\t10\t0\tBlocked\t12.5\t\n"
            "2\t11\t3\tRequested\t0\t\n"
            "3\t10\t0\tNone\t0\t\n"
            "4\t12\t0\tblocked\t0\t\n\n"
            "###Gamer_Market_Transfers\nid\tid_gamer\tteam1\tteam2\ttransfer_type\t\n"
            "1\t10\t1\t2\tTransfer\t\n"
            "2\t11\t3\t0\tFire\t\n"
            "3\t10\t2\t2\tRenew\t\n\n");
    }

    static std::vector<int> ids(const std::vector<CGamer_Market_DataPtr>& rows) {
        std::vector<int> out;
        for (const auto& row : rows)
            out.push_back(row->id);
        return out;
    }
};

TEST_F(MarketTablesTest, FindersOfTheMarketRows) {
    auto& table = *DAO::Gamer_Market_Data;
    // Gamer 10 owns rows 1 and 3, and the first in table order is returned.
    EXPECT_EQ(table.getByid_gamer(10)->id, 1);
    EXPECT_FALSE(table.getByid_gamer(99));

    // Row 4 is not found, because the state is compared as exact text and "blocked" differs from
    // "Blocked".
    EXPECT_EQ(ids(table.fillBystate(DB::MarketState::Blocked)), std::vector<int>{1});
    EXPECT_EQ(ids(table.fillBystate("Requested")), std::vector<int>{2});

    // A new list: emptying it leaves the table's shared list alone.
    auto cached = table.fill();
    auto accepted = table.fillBystate(DB::MarketState::Accepted);
    EXPECT_TRUE(accepted.empty());
    auto blocked = table.fillBystate(DB::MarketState::Blocked);
    blocked.clear();
    // Compares pointers: the table still hands out the same shared list after the query result was
    // emptied.
    EXPECT_EQ(table.fill(), cached);
    EXPECT_EQ(cached->size(), 4u);
}

TEST_F(MarketTablesTest, StateNamesAreExact) {
    engine::LogCapture cap;
    EXPECT_EQ(DAO::Gamer_Market_Data->getByid(1)->getState(), DB::MarketState::Blocked);
    // Text that matches no state is read as None and leaves a message in the log; it is not an
    // error that stops the caller.
    EXPECT_EQ(DAO::Gamer_Market_Data->getByid(4)->getState(), DB::MarketState::None);
    EXPECT_TRUE(cap.containsPart("state \"blocked\" is no known value"));

    auto row = DAO::Gamer_Market_Data->getByid(3);
    row->setState(DB::MarketState::Leaving);
    EXPECT_EQ(row->state, "Leaving");
}

// Gamer 11 already has row 2 and gets it back. Gamer 20 has none, so a row is made with the next
// id, 5, and the state None. Asking again returns that same row, which keeps the count at 4 + 1.
TEST_F(MarketTablesTest, ReadingAGamerMakesHisRow) {
    auto& table = *DAO::Gamer_Market_Data;
    EXPECT_EQ(CGamer_Market_DataDAO::GetOrCreate(11)->id, 2);
    auto made = CGamer_Market_DataDAO::GetOrCreate(20);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->id, 5);
    EXPECT_EQ(made->state, "None");
    EXPECT_EQ(table.getByid_gamer(20), made);
    EXPECT_EQ(CGamer_Market_DataDAO::GetOrCreate(20), made);
    EXPECT_EQ(table.count(), 5u);
}

TEST_F(MarketTablesTest, TransferRegister) {
    auto& table = *DAO::Gamer_Market_Transfers;
    auto added = CGamer_Market_TransfersDAO::AddTransfer(12, 4, 1, DB::MarketTransferType::NewTeam,
                                                         0, 9000, 50000, 2, 33.5f);
    ASSERT_TRUE(added);
    EXPECT_EQ(added->id, 4);
    EXPECT_EQ(added->transfer_type, "NewTeam");
    EXPECT_FLOAT_EQ(added->time, 33.5f);

    auto idsOf = [](const std::vector<CGamer_Market_TransfersPtr>& rows) {
        std::vector<int> out;
        for (const auto& row : rows)
            out.push_back(row->id);
        return out;
    };
    EXPECT_EQ(idsOf(table.fillByid_gamer(10)), (std::vector<int>{1, 3}));
    // A team matches on either side of a transfer. Row 3 has team 2 on both sides and is still
    // listed only once.
    EXPECT_EQ(idsOf(table.fillByteam(2)), (std::vector<int>{1, 3}));
    EXPECT_EQ(idsOf(table.fillByteam(1)), (std::vector<int>{1, 4}));

    engine::LogCapture cap;
    // A transfer of type None is refused: the result is null and no row is added, so the count
    // stays at 4.
    EXPECT_FALSE(CGamer_Market_TransfersDAO::AddTransfer(12, 4, 1, DB::MarketTransferType::None, 0,
                                                         0, 0, 0, 34));
    EXPECT_EQ(table.count(), 4u);
    EXPECT_EQ(table.getByid(2)->getTransferType(), DB::MarketTransferType::Fire);
}

// The wait is 7 and its end is included: an offer at 100 still blocks at 107, and 107.01 is the
// first case let through.
TEST_F(MarketTablesTest, AnOfferWaitsAWeek) {
    Cceo_gamer_team_sell_attemptDAO::RegisterAttempt(10, 5, 100.0f);
    struct Case {
        float now;
        bool tooSoon;
    };
    for (const Case& c :
         std::vector<Case>{{100.0f, true}, {103.5f, true}, {107.0f, true}, {107.01f, false}}) {
        EXPECT_EQ(Cceo_gamer_team_sell_attemptDAO::IsTooSoon(10, 5, c.now), c.tooSoon) << c.now;
    }
    // Other teams and other gamers are not held back.
    EXPECT_FALSE(Cceo_gamer_team_sell_attemptDAO::IsTooSoon(10, 6, 101.0f));
    EXPECT_FALSE(Cceo_gamer_team_sell_attemptDAO::IsTooSoon(11, 5, 101.0f));
    // Merely asking creates a row for a pair not seen before. The registered pair and the two
    // questions above make 3 rows, of which 2 belong to gamer 10.
    EXPECT_EQ(DAO::ceo_gamer_team_sell_attempt->count(), 3u);
    EXPECT_EQ(DAO::ceo_gamer_team_sell_attempt->fillByid_gamer(10).size(), 2u);
}

TEST_F(MarketTablesTest, FirstOfferOfANewGameIsNotRefused) {
    // Reading the missing pair makes a row dated a waiting period back, and asking again at the
    // same moment still lets the offer through.
    for (float now : {0.0f, 0.25f, 3.0f, 1000.3f}) {
        // Gives the teams 1, 2, 13 and 4002, so each pass starts with a pair that has no row yet.
        const int team = static_cast<int>(now * 4) + 1;
        EXPECT_FALSE(Cceo_gamer_team_sell_attemptDAO::IsTooSoon(10, team, now)) << now;
        // The first call made the row and this one reads it, so both paths are covered.
        EXPECT_FALSE(Cceo_gamer_team_sell_attemptDAO::IsTooSoon(10, team, now)) << now;
        auto row = Cceo_gamer_team_sell_attemptDAO::GetOrCreate(10, team, now);
        // The date is checked within a tolerance, as it is a float and need not lie exactly 7
        // back.
        EXPECT_NEAR(row->time, now - 7.0f, 0.001f);
    }
}

}  // namespace
}  // namespace DB
