/*
 * Checks what changes in the club when a gamer leaves its line-up by sale, firing, release or
 * benching, and what the pre-season clean-up resets. A test loads table rows as text, starts the
 * club and calls one method on the shared team object. It then reads the outcome back from the
 * database rows, from the house members and from the list of calls the recorded house received.
 * loadClub comes before startClub, and members are looked up after both. Tests that loop over
 * cases call freshCase first, so that one case leaves nothing behind for the next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/club/ceo_events.h"
#include "base/ui/gui_type.h"
#include "club/ceo_timer_events.h"
#include "club/club_team_fixture.h"
#include "club/game_mode_finances.h"
#include "club/house/team_task_events.h"
#include "data/catalogs/market.h"
#include "data/club/finances.h"
#include "data/club/member_state.h"
#include "data/club/member_transform.h"
#include "data/league/contracts.h"

using MoodState = DB::ClubMember::MoodState;

namespace {

class DeparturesTest : public ClubTeamTest {
  protected:
    // The club's line-up 1 to 5, substitutes 6 and 7; team 8 has six gamers.
    static std::vector<Gamer> world() {
        // In the club a gamer's id equals his starting position, so any later difference between
        // the two is a move made by the tested call. His index in this vector is his id less one.
        std::vector<Gamer> gamers;
        for (int id = 1; id <= 7; ++id)
            gamers.push_back({id, kClub, id});
        for (int id = 11; id <= 16; ++id)
            gamers.push_back({id, 8, id - 10});
        return gamers;
    }
    // State and placement rows for gamers 1 to 7, market rows for the given states.
    static std::string houseRows(const std::vector<std::vector<std::string>>& market = {}) {
        std::vector<std::vector<std::string>> states, placements;
        // The substitutes get rows too, although they have no member in the house, so that the
        // sale of a substitute can be seen to delete them.
        for (int id = 1; id <= 7; ++id) {
            states.push_back({std::to_string(id), "0", "0"});
            placements.push_back({std::to_string(id), "TMState_Idle"});
        }
        std::string text =
            tableSection("Ceo_My_TeamMembers_State",
                         {"id", "conflict_start_date", "pending_conflict"}, states) +
            tableSection("Ceo_My_TeamMember_Transform", {"id", "StateMachine"}, placements) +
            tableSection("Ceo_HistoryBlocks", {"id", "id_block"}, {{"1", "SALARIES"}});
        if (!market.empty())
            text += tableSection("Gamer_Market_Data", {"id", "id_gamer", "state"}, market);
        return text;
    }

    static std::vector<DB::CCeo_FinancesPtr> movements() { return *DB::DAO::Ceo_Finances->fill(); }
    static std::vector<DB::CGamer_Market_TransfersPtr> transfers() {
        return *DB::DAO::Gamer_Market_Transfers->fill();
    }
    static bool hasStateRows(int gamerId) {
        // One remaining row is enough for true. EXPECT_FALSE on this therefore proves that both
        // rows are gone, while EXPECT_TRUE proves no more than that one is left.
        return DB::DAO::Ceo_My_TeamMembers_State->getByid(gamerId) ||
               DB::DAO::Ceo_My_TeamMember_Transform->getByid(gamerId);
    }
    std::vector<int> memberIds() {
        std::vector<int> ids;
        for (auto* m : team->getMembers())
            ids.push_back(m->GetId());
        return ids;
    }
};

TEST_F(DeparturesTest, ASoldStarterJoinsTheBuyersBenchAndTheFirstSubstituteTakesHisPlace) {
    loadClub(world(), houseRows());
    startClub();
    EventRecorder<club::CEORefreshGUIEvent> refreshes;
    team->SellPlayer(gamer(2), 8, 5000);

    // The sold starter goes to position 8, outside the line-up of 1 to 5. Gamer 6 takes over
    // position 2, and gamer 7 does not move up behind him.
    EXPECT_EQ(gamer(2)->current_position, 8);
    EXPECT_EQ(gamer(6)->current_position, 2);
    EXPECT_EQ(gamer(7)->current_position, 7);
    auto contract = DB::DAO::kyn_team_member->getByid_gamer(2);
    EXPECT_EQ(contract->id_team, 8);
    EXPECT_EQ(contract->years, 2);
    ASSERT_EQ(transfers().size(), 1u);
    EXPECT_EQ(transfers()[0]->getTransferType(), DB::MarketTransferType::Transfer);
    EXPECT_EQ(transfers()[0]->team1, kClub);
    EXPECT_EQ(transfers()[0]->team2, 8);
    EXPECT_EQ(transfers()[0]->price, 5000);
    ASSERT_NE(team->GetTeamMemberByIndex(2), nullptr);
    EXPECT_EQ(team->GetTeamMemberByIndex(2)->GetId(), 6);
    EXPECT_FALSE(hasStateRows(2));
    EXPECT_TRUE(hasStateRows(6));
    // The whole list is compared, which fixes the order and rules out extra calls. The sold member
    // is cleared and detached before gamer 6 is sent to the idle area, and the photos go last.
    EXPECT_EQ(house->calls,
              (std::vector<std::string>{"ClearMoodState 2 Normal", "ReleaseNPCSpawnPoint 2",
                                        "DetachPCParts 2", "DetachMobile 2", "GoToIdleArea 6",
                                        "refreshHudTeam", "DeletePhotosForGamer 2"}));
    ASSERT_EQ(refreshes.events.size(), 1u);
    EXPECT_EQ(refreshes.events[0].gui, ui::GUIType::HUD_CEO_INTERSEASON);
    // The movement is searched for and not read by index, because this test does not fix how many
    // a sale books. Income is positive: the sale at 5000 is a "Venta" of 5000 tied to gamer 2.
    bool booked = false;
    for (const auto& m : movements())
        booked |= m->type.str() == "Venta" && m->amount == 5000 && m->related_id.str() == "2";
    EXPECT_TRUE(booked);
}

TEST_F(DeparturesTest, ASoldSubstituteLeavesTheHouseAsItWas) {
    loadClub(world(), houseRows());
    startClub();
    std::vector<int> before = memberIds();
    engine::LogCapture log;
    team->SellPlayer(gamer(6), 8, 700);
    // A substitute has no member in the house, so the lookup finds nobody and logs it. The sale
    // must still go on to the contract, the state rows, the transfer and the money.
    EXPECT_TRUE(log.contains("No found team for CGamer_Data_Ceo with value = 6"));
    EXPECT_EQ(memberIds(), before);
    // No place in the line-up fell free, so gamer 7 stays where he is. The sold substitute keeps
    // position 6, unlike a sold starter, who gets 8.
    EXPECT_EQ(gamer(6)->current_position, 6);
    EXPECT_EQ(gamer(7)->current_position, 7);
    EXPECT_FALSE(hasStateRows(6));
    EXPECT_EQ(DB::DAO::kyn_team_member->getByid_gamer(6)->id_team, 8);
    ASSERT_EQ(transfers().size(), 1u);
    EXPECT_EQ(transfers()[0]->price, 700);
    EXPECT_EQ(house->count("GoToIdleArea 7"), 0);
    EXPECT_EQ(movements().size(), 1u);
}

TEST_F(DeparturesTest, FiringPaysHalfTheSalaryAndDropsHisPendingNegotiation) {
    // Gamers 3 and 4 both have a requested negotiation, so the checks below can tell the removal
    // of one gamer's row from a clearing of the table.
    loadClub(world(), houseRows({{"1", "3", "Requested"}, {"2", "4", "Requested"}}));
    startClub();
    team->FirePlayer(gamer(3));
    auto contract = DB::DAO::kyn_team_member->getByid_gamer(3);
    EXPECT_EQ(contract->id_team, 0);
    ASSERT_EQ(transfers().size(), 1u);
    EXPECT_EQ(transfers()[0]->getTransferType(), DB::MarketTransferType::Fire);
    EXPECT_EQ(transfers()[0]->team2, 0);
    // The same 500 shows up with two signs: positive as the price of the transfer, negative as the
    // movement, because the club pays it.
    EXPECT_EQ(transfers()[0]->price, 500);
    EXPECT_EQ(transfers()[0]->years, 0);
    EXPECT_EQ(DB::DAO::Gamer_Market_Data->getByid_gamer(3), nullptr);
    EXPECT_NE(DB::DAO::Gamer_Market_Data->getByid_gamer(4), nullptr);
    ASSERT_EQ(movements().size(), 1u);
    EXPECT_EQ(movements()[0]->type.str(), "SalarioJugadores");
    EXPECT_EQ(movements()[0]->amount, -500);
    EXPECT_EQ(gamer(6)->current_position, 3);
}

TEST_F(DeparturesTest, ReleasingARetiringGamerBooksNothing) {
    auto gamers = world();
    // Index 1 is gamer 2. With this flag his contract ends up marked as retired and no money
    // moves, yet a Fire transfer is still recorded and gamer 6 moves up as after a firing.
    gamers[1].retiring = true;
    loadClub(gamers, houseRows());
    startClub();
    team->FreeGamerFromTeam(gamer(2));
    auto contract = DB::DAO::kyn_team_member->getByid_gamer(2);
    EXPECT_EQ(contract->id_team, 0);
    EXPECT_TRUE(contract->is_retired);
    EXPECT_TRUE(movements().empty());
    ASSERT_EQ(transfers().size(), 1u);
    EXPECT_EQ(transfers()[0]->getTransferType(), DB::MarketTransferType::Fire);
    EXPECT_FALSE(hasStateRows(2));
    EXPECT_EQ(gamer(6)->current_position, 2);
}

TEST_F(DeparturesTest, APromotedSubstituteArrivesTiredWhenTheEnergyIsLow) {
    struct Case {
        float energy;
        bool tired;
    };
    // A limit of 30 less a tenth of his ambition of 50: tired at 25 or below.
    for (const Case& c : {Case{25, true}, Case{26, false}}) {
        SCOPED_TRACE(c.energy);
        freshCase();
        auto gamers = world();
        // Index 5 is gamer 6, who moves up when gamer 1 is fired below.
        gamers[5].ambition = 50;
        loadClub(gamers,
                 houseRows() + tableSection("Ceo_GameBalance", {"id", "value"},
                                            {{"gb_limit_energy_tired", "30"}}),
                 c.energy);
        startClub();
        team->FirePlayer(gamer(1));
        auto* promoted = member(6);
        ASSERT_NE(promoted, nullptr);
        ASSERT_EQ(promoted->moods.size(), c.tired ? 1u : 0u);
        // At an energy of 26 the mood list is empty, so moods[0] must not be read.
        if (!c.tired) continue;
        const auto& mood = promoted->moods[0];
        EXPECT_EQ(mood.state, MoodState::Tired);
        EXPECT_EQ(mood.value, 100);
        EXPECT_TRUE(mood.checkForPriority);
        EXPECT_EQ(mood.locale, "");
        EXPECT_FALSE(mood.pendingOffice);
        EXPECT_TRUE(mood.stopTask);
    }
}

TEST_F(DeparturesTest, BenchingAMemberInADiscussionEndsTheOthers) {
    for (bool inDiscussion : {true, false}) {
        SCOPED_TRACE(inDiscussion);
        freshCase();
        loadClub(world(), houseRows());
        startClub();
        // The dates are the same in both cases, so the state name set below is the sole
        // difference: with it members 2 and 3 are cleared once, without it nobody is.
        for (int id : {1, 2, 3})
            member(id)->MyState()->conflict_start_date = 5;
        RecordingMember* benched = member(1);
        if (inDiscussion) house->looks[benched].stateName = "TMState_Discussion";
        team->swapOutMember(*benched);
        EXPECT_EQ(house->count("clearDiscussion 2"), inDiscussion ? 1 : 0);
        EXPECT_EQ(house->count("clearDiscussion 3"), inDiscussion ? 1 : 0);
        EXPECT_EQ(house->count("clearDiscussion 1"), 0);
        EXPECT_EQ(house->count("ReleaseNPCSpawnPoint 1"), 1);
        EXPECT_EQ(benched->count<house::TMForceStopeEvent>(), 1);
        // The line-up screen installs its own copy of the map afterwards.
        EXPECT_EQ(team->TeamMembersCount(), 5);
    }
}

TEST_F(DeparturesTest, ThePreSeasonClearsTheSquadsMoodsAndSeasonStates) {
    loadClub(world(), houseRows());
    startClub();
    // Gamer 6 is a substitute without a member and gamer 2 has one. Marking both shows that the
    // cleaning covers the squad and not just those in the house.
    gamer(6)->Mood_State = DB::DbString("Angry");
    DB::DAO::Ceo_My_TeamMembers_State->getByid(6)->waiting_for_gift = true;
    member(2)->MyState()->waiting_for_gift = true;
    team->cleanTeam();
    EXPECT_EQ(gamer(6)->Mood_State.str(), "Normal");
    EXPECT_FALSE(DB::DAO::Ceo_My_TeamMembers_State->getByid(6)->waiting_for_gift);
    EXPECT_FALSE(member(2)->MyState()->waiting_for_gift);
    // The house is told "None" here, where a sale passes "Normal".
    EXPECT_EQ(house->count("ClearMoodState 2 None"), 1);
}

}  // namespace
