/*
 * Stores contracts out of id order, with mixed seasons and active values, and checks which ones
 * the team lists.
 */
#include <gtest/gtest.h>

#include <vector>

#include "club/game_mode_ceo_team.h"
#include "core/game_mode/game_core_fixture.h"
#include "data/club/sponsor_state.h"
#include "data/hub/dao.h"

namespace {

class ActiveSponsorsTest : public GameCoreTest {
  protected:
    void SetUp() override {
        GameCoreTest::SetUp();
        DB::DAO::createEmpty();
    }
    // Saves straight to the table, bypassing the team's signing rules, so several contracts can be
    // active at once.
    static void contract(int id, int season, int active) {
        auto row = std::make_shared<DB::CCeo_Sponsor_State>();
        row->id = id;
        row->season = season;
        row->active = active;
        DB::DAO::Ceo_Sponsor_State->save(row, true);
    }
};

// Only an active value of exactly 1 counts: 9 has 0 and 7 has 2, which leaves 2, 3 and 5.
TEST_F(ActiveSponsorsTest, OnlyContractsInForceByAscendingIdWhateverTheSeason) {
    contract(5, 1, 1);
    contract(2, 3, 1);
    contract(9, 2, 0);
    contract(3, 2, 1);
    contract(7, 1, 2);
    auto* team = engine::GameObject::create("Club")->addComponent<club::GameMode_CEOTeam>();
    std::vector<int> ids;
    for (const auto& row : team->GetActiveSponsors())
        ids.push_back(row->id);
    EXPECT_EQ(ids, (std::vector<int>{2, 3, 5}));
}

}  // namespace
