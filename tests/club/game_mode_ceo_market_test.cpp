/*
 * Takes the club's transfer market through its whole course: drawing free agents, asking for a
 * negotiation, signing, renewing, releasing, and gamers who want to leave. Each test loads its
 * tables as text, calls the market and reads the outcome from the market, contract, transfer and
 * finance rows. Alerts and visits to the door end up in one recorder that serves as both the
 * market world and the screen service. Tests that loop over cases call `freshCase` before loading,
 * so that rows and alerts of one case do not count in the next. LeavingTest adds a squad with
 * chosen relations and a balance that leaves little to chance.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/club/ceo_team_events.h"
#include "base/events/event_manager.h"
#include "club/club_team_fixture.h"
#include "club/flow/ceo_flow_state_events.h"
#include "club/market_world_port.h"
#include "core/achievements/game_mode_challenges.h"
#include "core/data_manager/data_events.h"
#include "core/screens/alert_requests.h"
#include "core/screens/screen_service.h"
#include "data/catalogs/market.h"
#include "data/club/finances.h"
#include "data/club/member_state.h"
#include "data/club/team_relation.h"
#include "data/league/contracts.h"
#include "data/league/teams.h"
#include "data/store/challenges.h"
#include "league/careers/club_contracts.h"
#include "support/stand_in.h"

using club::CEONewDayEvent;

using club::GameMode_CEOMarket;

namespace {

// Keeps the message keys of the alerts and the gamers sent to the door.
class RecordingMarketWorld : public club::MarketWorldPort, public core::NullScreenService {
  public:
    // Keeps the description key of an alert and drops requests of other kinds, so `alerts` can be
    // compared as a whole.
    void submit(const core::ScreenRequest& request) override {
        if (auto* alert = request.as<core::AlertRequest>()) alerts.push_back(alert->description);
    }
    void ShowNegotiationGamer(int gamerId) override { visitors.push_back(gamerId); }
    void CleanNPCFromScene(int) override {}
    std::vector<std::string> alerts;
    std::vector<int> visitors;
};

// Adds the recorder and short readers for the rows to the club fixture. The readers query the DAO
// on each call, so they show the state after the latest market call.
class MarketTest : public ClubTeamTest {
  public:
    void SetUp() override {
        ClubTeamTest::SetUp();
        install();
    }
    // The recorder is installed again after the base's reset, so that `world` points to the new
    // case's recorder with empty lists.
    void freshCase() {
        ClubTeamTest::freshCase();
        install();
    }
    void install() {
        auto port = std::make_shared<RecordingMarketWorld>();
        // A plain pointer that owns nothing: the recorder lives through the shared pointer handed
        // to the two ports, so `world` is good only while it is installed there.
        world = port.get();
        standIn<club::MarketWorldPort>(port);
        standIn<core::ScreenService>(port);
    }

    // Club gamers 1..n at line-up places 1..n, with the given natural positions.
    static std::vector<Gamer> club(int count) {
        std::vector<Gamer> gamers;
        for (int id = 1; id <= count; ++id)
            gamers.push_back({id, kClub, id});
        return gamers;
    }
    void setNatural(int gamerId, int position) { gamer(gamerId)->natural_position = position; }
    static GameMode_CEOMarket* market() { return GameMode_CEOMarket::Get(); }
    // Null when the gamer has no market row, which is how tests see that a row was deleted. Check
    // it before reading fields in a test that may not have made one.
    static DB::CGamer_Market_DataPtr row(int gamerId) {
        return DB::DAO::Gamer_Market_Data->getByid_gamer(gamerId);
    }
    static DB::Ckyn_team_memberPtr contract(int gamerId) {
        return DB::DAO::kyn_team_member->getByid_gamer(gamerId);
    }
    // A copy of the list at the time of the call; a transfer registered later needs another call.
    static std::vector<DB::CGamer_Market_TransfersPtr> transfers() {
        return *DB::DAO::Gamer_Market_Transfers->fill();
    }
    static std::vector<DB::CCeo_FinancesPtr> movements() { return *DB::DAO::Ceo_Finances->fill(); }
    void giveMoney(float amount) { data->ChangeMoney(core::DataMoneyChangedEvent(amount)); }
    // The block that makes a signing book its payment; without this row the fee is not booked.
    static std::string salariesUnlocked() {
        return tableSection("Ceo_HistoryBlocks", {"id", "id_block"}, {{"1", "SALARIES"}});
    }

    RecordingMarketWorld* world = nullptr;
};

TEST_F(MarketTest, FreeAgentsWithGamerRecordsClimbThroughSixLevelBandsInListOrder) {
    // Bands of 10 from 40; skills come out at the level itself.
    std::vector<Gamer> gamers = {{1, kClub, 1}};
    std::vector<std::vector<std::string>> bios = {{"1"}};
    for (int id = 31; id <= 38; ++id) {
        gamers.push_back({id, 0, 4});
        bios.push_back({std::to_string(id)});
    }
    // From 40 to 100 in six bands makes (100 - 40) / 6 = 10 per band. Margin and ponderator at 0
    // leave no spread around the level, which is why the skills can be compared exactly below.
    loadClub(gamers, tableSection("Ceo_GameBalance", {"id", "value"},
                                  {{"gb_Freeagents_Creation_Min_Skill", "40"},
                                   {"gb_Freeagents_Creation_Max_Skill", "100"},
                                   {"gb_teamlevel_skills_margin", "0"},
                                   {"gb_teamlevel_skills_ponderator", "0"}}) +
                         tableSection("Character_Bio", {"id"}, bios));
    // Gamer 34 has a contract and a biography but no gamer record.
    DB::DAO::Gamer_Data_Ceo->Delete(gamer(34));
    GameMode_CEOMarket::GenerateFreeAgents();
    // Seven records in a shuffled order take the bands 0 to 5 and then 0 again; the gamer
    // without a record takes no band.
    std::vector<float> levels;
    // 34 is left out, as his record was deleted above.
    for (int id : {31, 32, 33, 35, 36, 37, 38}) {
        SCOPED_TRACE(id);
        levels.push_back(gamer(id)->Skill1);
        // He was loaded at place 4; a free agent has no place in a line-up, so it becomes 0.
        EXPECT_EQ(gamer(id)->current_position, 0);
        EXPECT_EQ(gamer(id)->natural_position, 1);
    }
    // Sorted because the shuffle decides who gets which band. Six gamers take 40, 50, 60, 70, 80
    // and 90, and the seventh starts over at 40, hence the two 40s.
    std::sort(levels.begin(), levels.end());
    EXPECT_EQ(levels, (std::vector<float>{40, 40, 50, 60, 70, 80, 90}));
    // The club's own gamer has a biography too, but he is no free agent and his skill stays as
    // loaded.
    EXPECT_FLOAT_EQ(gamer(1)->Skill1, 0);
}

// The new-club wizard boxes the default team by natural position: the world text's positions
// stay, while every other free agent draws his.
TEST_F(MarketTest, FreeAgentsOfTheDefaultTeamKeepTheirPositions) {
    std::vector<Gamer> gamers = {{1, kClub, 1}, {31, 0, 4}, {32, 0, 4}};
    std::vector<std::vector<std::string>> bios = {{"1"}, {"31"}, {"32"}};
    // Five more free agents, told apart from 31 and 32 only by their rows in
    // Ceo_List_Gamer_Default.
    for (int i = 0; i < 5; ++i) {
        gamers.push_back({3001 + i, 0, 4});
        bios.push_back({std::to_string(3001 + i)});
    }
    loadClub(gamers,
             tableSection("Ceo_GameBalance", {"id", "value"},
                          {{"gb_Freeagents_Creation_Min_Skill", "40"},
                           {"gb_Freeagents_Creation_Max_Skill", "100"}}) +
                 tableSection("Character_Bio", {"id"}, bios) +
                 tableSection(
                     "Ceo_List_Gamer_Default", {"id", "gamerId"},
                     {{"1", "3001"}, {"2", "3002"}, {"3", "3003"}, {"4", "3004"}, {"5", "3005"}}));
    // Set after loading and before the draw. Positions 1 to 5 differ from one another, so a draw
    // that overwrote them would show.
    for (int i = 0; i < 5; ++i)
        setNatural(3001 + i, i + 1);
    GameMode_CEOMarket::GenerateFreeAgents();
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(3001 + i);
        EXPECT_EQ(gamer(3001 + i)->natural_position, i + 1);
        EXPECT_EQ(gamer(3001 + i)->current_position, 0);
        EXPECT_GE(gamer(3001 + i)->Skill1, 40) << "the level is drawn as for every free agent";
    }
    for (int id : {31, 32})
        EXPECT_EQ(gamer(id)->natural_position, 1) << id << " draws his position";
}

// `CanNegotiateWith` both gives the verdict and raises the alert that explains it, so each case
// checks the two together. One refusal comes without an alert.
TEST_F(MarketTest, NegotiationRequestsAreRefusedForAFullTeamAPositionTheClauseOrTheRowsState) {
    struct Case {
        const char* name;
        int clubGamers;
        // Runs once the club has started and the usual positions are set, so what it changes wins.
        // Null means the case needs nothing special.
        std::function<void(MarketTest&)> prepare;
        int asked;
        bool allowed;
        std::string alert;
    };
    // Team 8's gamer 21 has a clause of 5000; 31 and 32 are free agents at position 3.
    const std::vector<Case> cases = {
        {"a tenth gamer is refused, even a free agent", 10, nullptr, 31, false,
         "ceo_alert_end_negotiation_no"},
        {"a third gamer of one position is refused", 2,
         [](MarketTest& t) {
             // With two club gamers at position 3, gamer 31 would be the third there. The next
             // case has one and is allowed, so two is the limit.
             t.setNatural(1, 3);
             t.setNatural(2, 3);
         },
         31, false, "ceo_alert_end_negotiation_no"},
        {"a second gamer of one position is allowed", 2, [](MarketTest& t) { t.setNatural(1, 3); },
         31, true, ""},
        {"a position already waiting for a gamer", 2,
         [](MarketTest&) { market()->RequestNewNegotiation(32); }, 31, false,
         "_ceo_market_already_waiting_same_position_desc"},
        {"a clause above the money", 2, [](MarketTest& t) { t.giveMoney(4999); }, 21, false,
         "ceo_new_offer_alert_enough_money"},
        {"a clause equal to the money", 2, [](MarketTest& t) { t.giveMoney(5000); }, 21, true, ""},
        {"a free agent never asks for money", 2, nullptr, 31, true, ""},
        {"a retiring gamer", 2, [](MarketTest& t) { t.gamer(31)->is_retiring = true; }, 31, false,
         "_ui_ceo_player_retire_no_trade_desc"},
        {"a blocked gamer may be asked again at once", 2,
         [](MarketTest&) { market()->PlayerStartBlock(31, 7); }, 31, true, ""},
        {"an accepted gamer is refused silently", 2,
         [](MarketTest&) {
             // The row is fetched through the market, which hands one back to write to although no
             // table loaded it for 31.
             GameMode_CEOMarket::GetGamerMarketData(31)->setState(DB::MarketState::Accepted);
         },
         31, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshCase();
        // The full-team case starts with ten club gamers, the same size at which the full-team
        // challenge further down is completed.
        std::vector<Gamer> gamers = club(c.clubGamers);
        gamers.push_back({21, 8, 1});
        gamers.push_back({31, 0, 0});
        gamers.push_back({32, 0, 0});
        loadClub(gamers);
        startClub();
        // The club's gamers at no natural position unless a case says so.
        for (int id = 1; id <= c.clubGamers; ++id)
            setNatural(id, 0);
        // 31 and 32 share position 3, so a request for 32 already fills the wait for the position
        // that 31 would take. 21 is kept at another position so that his cases turn on the money
        // alone.
        setNatural(21, 1);
        setNatural(31, 3);
        setNatural(32, 3);
        if (c.prepare) c.prepare(*this);
        // Preparing a case can raise alerts itself: a new request for gamer 32 announces the
        // offer. Only what the question below raises should count.
        world->alerts.clear();

        EXPECT_EQ(market()->CanNegotiateWith(c.asked), c.allowed);
        // An empty key stands for no alert at all, not for an alert with an empty text.
        EXPECT_EQ(world->alerts,
                  c.alert.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.alert});
    }
}

TEST_F(MarketTest, ARequestFallsDueAfterTheAnswerTimeOnTheDayItReaches) {
    loadClub({{1, kClub, 1}, {31, 0, 0}}, tableSection("Ceo_GameBalance", {"id", "value"},
                                                       {{"gb_Recruit_Gamer_Answer_Time", "12"}}));
    startClub();
    // 10.75 is six in the evening of day 10. The answer time of 12 hours is half a day, so the
    // request falls due at 10.75 + 0.5 = 11.25, on the next day.
    core::ScheduleManager* clock = startClockAt(10.75);
    // Has to exist before the request is made, or the notice would go by unrecorded.
    EventRecorder<club::CEORefreshNotificationEvent> notices;

    market()->RequestNewNegotiation(31);
    ASSERT_TRUE(row(31));
    EXPECT_EQ(row(31)->getState(), DB::MarketState::Requested);
    EXPECT_EQ(row(31)->claim_team, kClub);
    EXPECT_NEAR(row(31)->negotiation_time, 11.25f, 1e-4);
    ASSERT_EQ(notices.events.size(), 1u);
    EXPECT_EQ(notices.events[0].type, club::CEONotificationType::SIGNING);
    EXPECT_EQ(world->alerts, std::vector<std::string>{"ceo_new_offer_alert_desc"});
    // The due time 11.25 belongs to day 11, so nothing counts for today while the clock is on day
    // 10.
    EXPECT_FALSE(market()->hasAnyNegotiationToday());

    clock->setCurrentDate(core::GameDate::startDate().addDays(11.0));
    // At 11.0 the request is still six hours from its time, yet it is already listed: pending
    // negotiations go by the day, not by the hour.
    ASSERT_EQ(market()->getPendingNegotiationsForDay().size(), 1u);
    // Resolving moves the row from Requested to InHouse, sends the gamer to the door and leaves a
    // pending success alert with his id.
    EXPECT_TRUE(market()->ResolveGamerWantsToNegotiate(row(31)));
    EXPECT_EQ(row(31)->getState(), DB::MarketState::InHouse);
    EXPECT_EQ(world->visitors, std::vector<int>{31});
    EXPECT_TRUE(market()->isPendingNegotiationAlert);
    EXPECT_TRUE(market()->isPendingNegotiationAlertSuccess);
    EXPECT_EQ(market()->pendingNegotiationIdGamer, 31);
}

TEST_F(MarketTest, ABlockEndingAtTheNewDayCheckLastsUntilTheNextDay) {
    loadClub({{1, kClub, 1}, {31, 0, 0}});
    startClub();
    market()->startRoutine(market()->Init());
    core::ScheduleManager* clock = startClockAt(10);
    market()->PlayerStartBlock(31, 2);
    // Blocked on day 10 for two days gives 10 + 2 = 12.
    EXPECT_FLOAT_EQ(row(31)->block_end, 12);

    clock->setCurrentDate(core::GameDate::startDate().addDays(12));
    // On day 12 the end equals the current day, and that is not yet past it, so he stays blocked.
    // On day 13 the row goes back to None and its end to 0.
    market()->OnNewDay();
    EXPECT_EQ(row(31)->getState(), DB::MarketState::Blocked);
    clock->setCurrentDate(core::GameDate::startDate().addDays(13));
    // The night state's new-day event reaches the market.
    core::GameMode_EventManager::TriggerEvent(CEONewDayEvent());
    EXPECT_EQ(row(31)->getState(), DB::MarketState::None);
    EXPECT_FLOAT_EQ(row(31)->block_end, 0);
}

// A signing has two separate effects: a payment in the finances, which depends on the former team
// and on the salaries block, and an entry in the transfer register, which is made in all three
// cases.
TEST_F(MarketTest, ASigningPaysTheFormerTeamOnlyOnceSalariesAreUnlockedAndRegistersTheMove) {
    struct Case {
        const char* name;
        int signed_;
        bool salariesUnlocked;
        DB::MarketTransferType type;
        int team1;
        // The fees expected in the finances, negative because money leaves the club; empty when
        // nothing is to be booked.
        std::vector<float> booked;
    };
    const std::vector<Case> cases = {
        {"a free agent", 31, true, DB::MarketTransferType::NewTeam, 0, {}},
        {"another team's gamer at his clause",
         21,
         true,
         DB::MarketTransferType::Transfer,
         8,
         {-5000}},
        {"before salaries are unlocked", 21, false, DB::MarketTransferType::Transfer, 8, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshCase();
        loadClub({{1, kClub, 1}, {21, 8, 1}, {31, 0, 0}},
                 c.salariesUnlocked ? salariesUnlocked() : std::string());
        startClub();
        // Enough to cover the clause of 5000, so money does not hold up the signing.
        giveMoney(10000);
        market()->PlayerEndNegotiation_Success(kClub, c.signed_, 2000, 9000, 2,
                                               DB::TeamRoleType::STARTER, -1, true);
        // Only movements of type "Fichaje" are gathered, so other bookings cannot upset the
        // comparison.
        std::vector<float> booked;
        for (const auto& m : movements())
            if (m->type.str() == "Fichaje") booked.push_back(m->amount);
        EXPECT_EQ(booked, c.booked);
        ASSERT_EQ(transfers().size(), 1u);
        const auto& move = *transfers()[0];
        EXPECT_EQ(move.getTransferType(), c.type);
        EXPECT_EQ(move.team1, c.team1);
        EXPECT_EQ(move.team2, kClub);
        // The registered price is 5000, not the 9000 passed in for the new contract, and it is
        // entered even when nothing was booked.
        EXPECT_FLOAT_EQ(move.price, 5000);
        EXPECT_EQ(move.years, 2);
        EXPECT_EQ(contract(c.signed_)->id_team, kClub);
        EXPECT_EQ(contract(c.signed_)->contract_role.str(), "STARTER");
        EXPECT_EQ(row(c.signed_)->getState(), DB::MarketState::Accepted);
        // A signed gamer also gets a row among the club's member states, keyed by his gamer id.
        EXPECT_TRUE(DB::DAO::Ceo_My_TeamMembers_State->getByid(c.signed_));
    }
}

TEST_F(MarketTest, TheCareersSignAFreeAgentForTheClubThroughTheMarket) {
    loadClub({{1, kClub, 1}, {31, 0, 0}});
    setNatural(31, 2);
    startClub();
    // Read before the signing, since the point is that this way of signing leaves the salary as it
    // was.
    const float salary = contract(31)->salary;
    league::signFreeAgent(kClub, *gamer(31), 2);
    EXPECT_EQ(contract(31)->id_team, kClub);
    EXPECT_EQ(contract(31)->years, 2);
    EXPECT_FLOAT_EQ(contract(31)->salary, salary);
    EXPECT_EQ(contract(31)->contract_role.str(), "STARTER");
    EXPECT_EQ(row(31)->getState(), DB::MarketState::Accepted);
    // Gamer 1 holds slot 1, so the natural slot 2 is free for him.
    EXPECT_EQ(gamer(31)->current_position, 2);
    EXPECT_TRUE(gamer(31)->progression_known);
    // Unlike a signing with terms of its own, this one leaves neither a transfer nor a finance
    // movement behind.
    EXPECT_TRUE(transfers().empty());
    EXPECT_TRUE(movements().empty());
    EXPECT_TRUE(DB::DAO::Ceo_My_TeamMembers_State->getByid(31));
}

// The search goes from the natural slot to the first free starting slot and then to the bench.
// With slots 1 and 3 taken and a natural slot of 3, it ends at 2; with 1 to 6 taken, it ends at
// bench place 7.
TEST_F(MarketTest, ANewGamerTakesHisSlotTheFirstFreeSlotOrABenchPlace) {
    struct Case {
        const char* name;
        std::vector<int> takenSlots;
        int position;
        const char* role;
    };
    const std::vector<Case> cases = {
        {"his natural slot is free", {1, 2}, 3, "STARTER"},
        {"his slot is taken, slot 2 is the first free one", {1, 3}, 2, "STARTER"},
        {"every starting slot is taken", {1, 2, 3, 4, 5, 6}, 7, "BENCH"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshCase();
        std::vector<Gamer> gamers;
        // Ids simply count up while the slots come from the case: {1, 3} puts gamer 1 in slot 1
        // and gamer 2 in slot 3.
        int id = 1;
        for (int slot : c.takenSlots)
            gamers.push_back({id++, kClub, slot});
        gamers.push_back({21, 8, 3});
        loadClub(gamers);
        startClub();
        market()->PlayerEndNegotiation_Success(kClub, 21, 2000, 9000, 2, DB::TeamRoleType::BENCH, 0,
                                               false);
        EXPECT_EQ(gamer(21)->current_position, c.position);
        // `role` follows the place he ended up in: BENCH is passed in, yet a free starting slot
        // makes him STARTER. It is a different field from `contract_role`, which the signing test
        // reads.
        EXPECT_EQ(contract(21)->role.str(), c.role);
        EXPECT_TRUE(gamer(21)->progression_known);
        EXPECT_TRUE(transfers().empty());
    }
}

TEST_F(MarketTest, TheSigningThatFillsTheTeamCompletesTheFullTeamChallenge) {
    // One short of full on either side: 8 + 1 = 9 leaves the challenge open, 9 + 1 = 10 completes
    // it.
    for (int clubGamers : {8, 9}) {
        SCOPED_TRACE(clubGamers);
        freshCase();
        std::vector<Gamer> gamers = club(clubGamers);
        gamers.push_back({31, 0, 0});
        loadClub(gamers, tableSection("List_Challenges_Marvek", {"id"}, {{"ACH_FULL_TEAM"}}));
        startClub();
        // Added and initialised before the signing, so that the challenge is being watched when
        // the team fills up.
        mode->gameObject().addComponent<core::GameMode_Challenges>();
        mode->startRoutine(mode->InitializeAll());
        market()->PlayerEndNegotiation_Success(kClub, 31, 2000, 9000, 2, DB::TeamRoleType::BENCH, 0,
                                               false);
        bool completed = false;
        // Looks for this one challenge among the completed rows, so others completed along the way
        // do no harm.
        for (const auto& row : *DB::DAO::Completed_Challenges_Marvek->fill())
            completed = completed || row->ChallengeId.str() == "ACH_FULL_TEAM";
        EXPECT_EQ(completed, clubGamers == 9);
    }
}

TEST_F(MarketTest, ARenewalAddsTheCurrentYearToTheContractButNotToTheRegister) {
    loadClub({{1, kClub, 1}});
    startClub();
    market()->PlayerEndRenew_Success(1, 1500, 8000, 2);
    // Two further years are agreed and the current one is added, so the contract says 2 + 1 = 3
    // while the register keeps the agreed 2.
    EXPECT_EQ(contract(1)->years, 3);
    EXPECT_FLOAT_EQ(contract(1)->salary, 1500);
    ASSERT_EQ(transfers().size(), 1u);
    EXPECT_EQ(transfers()[0]->getTransferType(), DB::MarketTransferType::Renew);
    EXPECT_EQ(transfers()[0]->years, 2);
    // The gamer stays where he is, so the club stands on both sides of the move.
    EXPECT_EQ(transfers()[0]->team1, kClub);
    EXPECT_EQ(transfers()[0]->team2, kClub);
    EXPECT_EQ(row(1)->getState(), DB::MarketState::Accepted);
}

// The block falls in both cases; the season decides only whether he also loses his team. Released,
// he ends up at team 0, with a Fire entry in the register.
TEST_F(MarketTest, AFailedRenewalReleasesTheGamerOnlyBetweenSeasonsAndAlwaysBlocksHim) {
    for (bool seasonActive : {false, true}) {
        SCOPED_TRACE(seasonActive ? "in season" : "between seasons");
        freshCase();
        loadClub(club(6), tableSection("Ceo_My_TeamMembers_State", {"id"}, {{"6"}}));
        startClub();
        startClockAt(20);
        data->setSeasonActive(seasonActive);
        market()->PlayerEndNegotiation_Fail(6);
        EXPECT_EQ(row(6)->getState(), DB::MarketState::Blocked);
        // Day 20 plus a block of seven days.
        EXPECT_FLOAT_EQ(row(6)->block_end, 27);
        EXPECT_EQ(contract(6)->id_team, seasonActive ? kClub : 0);
        // The check for an empty register comes first, as in season there may be no first entry to
        // read.
        const bool fired = !transfers().empty() &&
                           transfers()[0]->getTransferType() == DB::MarketTransferType::Fire;
        EXPECT_EQ(fired, !seasonActive);
    }
}

// With both chances at 100, squad size and relation decide who wants to leave, and random values
// need to be queued only where a test asks for a certain gamer, team or rise.
class LeavingTest : public MarketTest {
  protected:
    // Relation threshold 40, both checks always run, a rise of 10 to 20 %, five days to go.
    static std::string balance() {
        return tableSection("Ceo_GameBalance_Recruit", {"id", "value"},
                            {{"gb_gamer_relationship_leave_team_threshold", "40"},
                             {"gb_gamer_relationship_leave_team_chance", "100"},
                             {"gb_gamer_renegotiate_start_seasson_chance", "100"},
                             {"gb_gamer_renegotiate_improve_salary_percentaje_min", "10"},
                             {"gb_gamer_renegotiate_improve_salary_percentaje_max", "20"},
                             {"gb_gamer_renegotiate_time_to go", "5"}});
    }
    // The club's gamers 1..count, each at that CEO relation.
    void loadUnhappyClub(int count, float relation, int years = 2) {
        // Each gamer gets a member state row with the given relation next to his contract, because
        // the checks compare that relation with the threshold.
        std::vector<std::vector<std::string>> states;
        std::vector<Gamer> gamers;
        for (int id = 1; id <= count; ++id) {
            gamers.push_back({id, kClub, id, years});
            states.push_back({std::to_string(id), std::to_string(relation)});
        }
        loadClub(gamers, balance() + tableSection("Ceo_My_TeamMembers_State",
                                                  {"id", "ceo_relationship"}, states));
        startClub();
    }
    static int leavingCount() {
        return static_cast<int>(
            DB::DAO::Gamer_Market_Data->fillBystate(DB::MarketState::Leaving).size());
    }
};

// The weekly check takes one gamer at most, even with seven unhappy, while the season check takes
// all seven. Five gamers are too few for either, and a relation of exactly 40 is not below the
// threshold of 40.
TEST_F(LeavingTest, UnhappyGamersLeaveOnlyFromASquadOfSixAndBelowTheThreshold) {
    struct Case {
        const char* name;
        int gamers;
        float relation;
        int weekly;
        int season;
    };
    const std::vector<Case> cases = {
        {"five gamers", 5, 10, 0, 0},
        {"seven unhappy gamers", 7, 10, 1, 7},
        {"a relation equal to the threshold", 7, 40, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (bool weekly : {true, false}) {
            SCOPED_TRACE(weekly ? "weekly" : "season");
            // Needed between the weekly and the season check as well: rows left in Leaving by the
            // first would be counted in the second.
            freshCase();
            loadUnhappyClub(c.gamers, c.relation);
            startClockAt(20);
            if (weekly)
                market()->CheckGamersWantToLeaveWeek();
            else
                market()->CheckGamersWantToLeaveSeason();
            EXPECT_EQ(leavingCount(), weekly ? c.weekly : c.season);
        }
    }
}

TEST_F(LeavingTest, ALeavingGamerIsClaimedByAnotherTeamAndLeavesOnHisDate) {
    loadUnhappyClub(6, 10);
    core::ScheduleManager* clock = startClockAt(20);
    // Draws are served in the order queued, so this has to follow the market's own order. 0 passes
    // the weekly chance of 100, 0 picks gamer 1, 0 picks team 8, and 15 is the rise in percent,
    // within 10 to 20. A draw added to the check would shift those after it.
    random->pushInt(0);  // the weekly draw
    random->pushInt(0);  // the first candidate
    random->pushInt(0);  // the first claiming team
    random->pushFloat(15);
    market()->CheckGamersWantToLeaveWeek();
    ASSERT_TRUE(row(1));
    EXPECT_EQ(row(1)->getState(), DB::MarketState::Leaving);
    // The club's own team is never the claimer.
    EXPECT_EQ(row(1)->claim_team, 8);
    EXPECT_FLOAT_EQ(row(1)->leaving_percentage_increase, 15);
    // Day 20 plus the five days to go.
    EXPECT_FLOAT_EQ(row(1)->leave_team_date, 25);
    EXPECT_TRUE(clock->IsEventTypeScheduled(core::CalendarDateType::GAMER_LEAVE_TEAM));

    // The due date is handed to the market directly, so the clock stays on day 20 and need not be
    // moved to 25.
    core::CalendarEvent due;
    due.calendarDates.push_back(std::make_shared<core::CalendarDate>(
        clock->CurrentDate(), core::CalendarDateType::GAMER_LEAVE_TEAM, "1", 1));
    market()->OnCalendarEvent(due);
    // Once he has gone, his market row is deleted and his contract belongs to the team that
    // claimed him.
    EXPECT_FALSE(row(1));
    EXPECT_EQ(contract(1)->id_team, 8);
}

TEST_F(LeavingTest, KeepingALeavingGamerRaisesHisContractAndRestoresHisRelation) {
    struct Case {
        int years;
        int yearsAfter;
    };
    // A contract with one year left is brought up to two, while three years stay three.
    for (const Case& c : std::vector<Case>{{1, 2}, {3, 3}}) {
        SCOPED_TRACE(c.years);
        freshCase();
        loadUnhappyClub(6, 10, c.years);
        startClockAt(20);
        // The row is put in the Leaving state by hand instead of through a check, which fixes the
        // rise at exactly 10 %.
        auto leaving = GameMode_CEOMarket::GetGamerMarketData(1);
        leaving->setState(DB::MarketState::Leaving);
        leaving->leaving_percentage_increase = 10;
        leaving->claim_team = 8;

        market()->ResolveLeavingGamer_StayInTeam(1);
        EXPECT_FALSE(row(1));
        EXPECT_EQ(contract(1)->years, c.yearsAfter);
        // 10 % on top of 1000 makes 1100, and the clause goes from 5000 to 5500 by the same rise.
        EXPECT_FLOAT_EQ(contract(1)->salary, 1100);
        EXPECT_FLOAT_EQ(contract(1)->clausule, 5500);
        // The relation jumps from 10 to 100, well clear of the threshold of 40.
        EXPECT_FLOAT_EQ(DB::DAO::Ceo_My_TeamMembers_State->getByid(1)->ceo_relationship, 100);
        ASSERT_EQ(transfers().size(), 1u);
        EXPECT_EQ(transfers()[0]->getTransferType(), DB::MarketTransferType::Renew);
        EXPECT_EQ(transfers()[0]->years, c.yearsAfter);
        // A later leaving date of the same gamer finds him no longer leaving.
        market()->ResolveLeavingGamer_LeaveTeam(1);
        EXPECT_EQ(contract(1)->id_team, kClub);
    }
}

// The price follows the relation alone: 76 gives 50, 75 and 51 give 40, and 50 gives nothing. The
// chance also depends on the division: at relation 51 it is 50 for a platinum team but 10 for a
// bronze one, and a challenger team has none even at 76.
TEST_F(LeavingTest, BuyersChanceAndPriceFollowTheRelationAndTheDivisionDistance) {
    struct Case {
        int relation;
        const char* division;
        float chance;
        float price;
    };
    // The club plays in the gold league.
    const std::vector<Case> cases = {
        {76, "LeagueGold", 90, 50},      {75, "LeagueGold", 80, 40},
        {51, "LeaguePlatinum", 50, 40},  {51, "LeagueBronze", 10, 40},
        {76, "LeagueChallenger", 0, 50}, {50, "LeagueGold", 0, 0},
    };
    loadClub({{1, kClub, 1}});
    startClub();
    // Set before the cases, since the chance is measured from the club's own division.
    DB::DAO::kyn_team_data->getByid(kClub)->current_division = DB::DbString("LeagueGold");
    std::vector<int> expectedCandidates;
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(std::to_string(c.relation) + " " + c.division);
        // Each case makes a team of its own, with ids 20 to 25, so the teams pile up for the
        // candidate list at the end.
        const int teamId = 20 + static_cast<int>(i);
        auto team = std::make_shared<DB::Ckyn_team_data>();
        team->id = teamId;
        team->current_division = DB::DbString(c.division);
        DB::DAO::kyn_team_data->save(team, false);
        auto relation = std::make_shared<DB::CCeo_Team_Relation>();
        relation->idTeam = teamId;
        relation->amount = c.relation;
        DB::DAO::Ceo_Team_Relation->save(relation);
        // A relation of 50 is not enough. The chance plays no part here: team 24 has a chance of 0
        // and still belongs to the candidates.
        if (c.relation > 50) expectedCandidates.push_back(teamId);

        EXPECT_FLOAT_EQ(GameMode_CEOMarket::CalculateSellingPlayerChance(*team), c.chance);
        EXPECT_FLOAT_EQ(GameMode_CEOMarket::CalculateSellingPlayerPricePercentage(*team), c.price);
    }
    std::vector<int> candidates;
    for (const auto& team : GameMode_CEOMarket::GetSellingPlayerTeamCandidates())
        candidates.push_back(team->id.get());
    // Compared in order, so the candidates must come out as 20, 21, 22, 23, 24.
    EXPECT_EQ(candidates, expectedCandidates);
}

TEST_F(LeavingTest, ASellAttemptRowIsMadeOnceAndKeepsTheLastFailedOffer) {
    loadClub({{1, kClub, 1}});
    startClub();
    // Asking for the attempt creates its row with time 0 if there is none yet.
    auto first = GameMode_CEOMarket::getGamerSellAttempt(1, 8);
    EXPECT_FLOAT_EQ(first->time, 0);
    GameMode_CEOMarket::updateGamerSellAttempt(1, 8, 12.5f);
    auto again = GameMode_CEOMarket::getGamerSellAttempt(1, 8);
    // The same id shows that the second call found the row instead of making another, and it
    // carries the 12.5 stored by the update.
    EXPECT_EQ(again->id, first->id);
    EXPECT_FLOAT_EQ(again->time, 12.5f);
    // A row belongs to a pair of gamer and team, so the same gamer offered to team 9 gets a
    // separate one.
    EXPECT_NE(GameMode_CEOMarket::getGamerSellAttempt(1, 9)->id, first->id);
}

}  // namespace
