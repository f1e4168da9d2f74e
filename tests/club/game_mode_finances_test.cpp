/*
 * Checks the club's finances: booking a movement, querying and cleaning the ledger, the weekly
 * costs and income, and the checks that lead to a money game over. Tests set the clock, the money
 * and the sheet values first, call the finances object, and then read the ledger rows, the money,
 * the sheets and the recorded events to see what changed. LedgerTest starts from the club ledger
 * fixture and can write rows directly, while WeeklyBookingTest adds contracts, staff and sponsors
 * for the bookings that depend on them.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/club/ceo_flow_events.h"
#include "base/club/ceo_team_events.h"
#include "club/club_ledger_fixture.h"
#include "core/data_manager/data_events.h"
#include "data/club/finances.h"
#include "data/club/staff_state.h"
#include "data/hub/dao.h"

using club::CEONotificationType;
using club::CEORefreshNotificationEvent;
using club::FinancesEntrySign;
using club::FinancesType;
using club::LowMoneyAdvise;

namespace {

class LedgerTest : public ClubLedgerTest {
  protected:
    // Each call copies the current list, so a test has to call it again after a booking or a
    // cleaning to see the new rows.
    static std::vector<DB::CCeo_FinancesPtr> rows() { return *DB::DAO::Ceo_Finances->fill(); }

    // A movement row written straight into the ledger.
    static void addRow(int team, const std::string& type, float amount, float time,
                       int processed = 0) {
        // This goes round ProcesarMovimientoDeDinero, so a test can choose any team, time and type
        // text, including spellings that a normal booking would not write. Balance and related id
        // are left unset.
        auto row = std::make_shared<DB::CCeo_Finances>();
        row->team_id = team;
        row->type = type;
        row->amount = amount;
        row->time = time;
        row->processed = processed;
        DB::DAO::Ceo_Finances->save(row, true);
    }
};

// The fraction is cut off toward zero before anything is booked, so the row, the balance, the
// club's money and the money event agree. From 10000, -1500.75 books -1500 and leaves 8500, and
// 2.9 books 2 and leaves 10002.
TEST_F(LedgerTest, AMovementBooksTheWholeAmountWithTheBalanceItLeaves) {
    struct Case {
        float amount, whole;
    };
    // The negative case tells cutting off from rounding down, which would give -1501, and 2.9
    // tells it from rounding to the nearest, which would give 3.
    for (const Case& c : {Case{-1500.75f, -1500}, Case{2.9f, 2}}) {
        SCOPED_TRACE(c.amount);
        // The ledger outlives a pass of the loop, and the checks below expect exactly one row.
        DB::DAO::Ceo_Finances->clear();
        setMoney(10000);
        setNow(3.5);
        EventRecorder<core::DataMoneyChangedEvent> money;
        EventRecorder<CEORefreshNotificationEvent> notices;
        // The fourth argument ends up as the row's processed mark; the fifth is the salaries gate,
        // off here so that nothing holds the booking back.
        finances->ProcesarMovimientoDeDinero(FinancesType::Fichaje, c.amount, "42", true, false);

        ASSERT_EQ(rows().size(), 1u);
        const auto& row = *rows()[0];
        EXPECT_EQ(row.team_id, 1);
        EXPECT_EQ(row.type.str(), "Fichaje");
        EXPECT_FLOAT_EQ(row.amount, c.whole);
        EXPECT_FLOAT_EQ(row.balance, 10000 + c.whole);
        EXPECT_FLOAT_EQ(row.time, 3.5f);
        EXPECT_EQ(row.related_id.str(), "42");
        EXPECT_EQ(row.processed, 1);
        EXPECT_FLOAT_EQ(data->GetMoney(), 10000 + c.whole);
        ASSERT_EQ(money.events.size(), 1u);
        EXPECT_FLOAT_EQ(money.events[0].amount, c.whole);
        ASSERT_EQ(notices.events.size(), 1u);
        EXPECT_EQ(notices.events[0].type, CEONotificationType::MONEY_OUT);
        EXPECT_EQ(notices.events[0].gamerId, -1);
    }
}

// A booking stopped by the gate is dropped, not kept for later: after the unlock the money goes
// from 1050 to 750, where a queued first rent would have brought it to 450. Only the bonus and one
// rent are left as rows.
TEST_F(LedgerTest, TheSalariesGateHoldsGatedBookingsUntilItsBlockAndTheStoryAreThere) {
    setMoney(1000);
    finances->ProcesarMovimientoDeDinero(FinancesType::Alquiler, -300, "", false, true);
    EXPECT_TRUE(rows().empty());
    EXPECT_FLOAT_EQ(data->GetMoney(), 1000);

    // Ungated bookings do not wait.
    finances->ProcesarMovimientoDeDinero(FinancesType::Bonus, 50, "", false, false);
    EXPECT_FLOAT_EQ(data->GetMoney(), 1050);

    unlock("SALARIES");
    finances->ProcesarMovimientoDeDinero(FinancesType::Alquiler, -300, "", false, true);
    EXPECT_FLOAT_EQ(data->GetMoney(), 750);

    // Without the story component the block cannot be asked: the gate stays shut.
    engine::destroy(mode->gameObject().getComponent<club::GameMode_CEOHistory>());
    // A frame is run so that the removal of the component has taken effect before the next booking
    // asks for it.
    engine::Runtime::get().frame();
    finances->ProcesarMovimientoDeDinero(FinancesType::Alquiler, -300, "", false, true);
    EXPECT_FLOAT_EQ(data->GetMoney(), 750);
    EXPECT_EQ(rows().size(), 2u);
}

TEST_F(LedgerTest, CanPayAllowsSpendingEveryCoin) {
    setMoney(500);
    EXPECT_TRUE(finances->CanPay(500));
    EXPECT_TRUE(finances->CanPay(0));
    // The comparison includes the balance itself, so 500 can be paid from 500 while half a coin
    // more cannot.
    EXPECT_FALSE(finances->CanPay(500.5f));
}

// For the span 1 to 4, the rows at times 1 and 4 count, the one at 5 does not, and the other
// team's row at 3 is ignored. That leaves one income and three expenses.
TEST_F(LedgerTest, QueriesSeeOnlyTheClubsRowsInTheSpanWithBothBoundsIncluded) {
    addRow(1, "Sponsor", 1000, 1);
    // The only row already processed, which is why the salary count drops from 2 to 1 when
    // processed rows are left out.
    addRow(1, "SalarioJugadores", -300, 2, 1);
    addRow(1, "SalarioJugadores", -200, 3);
    addRow(1, "Alquiler", -500, 4);
    addRow(1, "Sponsor", 50, 5);
    addRow(2, "Sponsor", 9999, 3);  // another team

    struct Case {
        FinancesType type;
        FinancesEntrySign sign;
        bool onlyNotProcessed;
        size_t count;
        float sum;
    };
    for (const Case& c :
         {Case{FinancesType::All, FinancesEntrySign::None, false, 4, 0},
          Case{FinancesType::All, FinancesEntrySign::Income, false, 1, 0},
          Case{FinancesType::All, FinancesEntrySign::Expense, false, 3, 0},
          Case{FinancesType::SalarioJugadores, FinancesEntrySign::None, false, 2, 0},
          Case{FinancesType::SalarioJugadores, FinancesEntrySign::None, true, 1, 0},
          Case{FinancesType::Venta, FinancesEntrySign::None, false, 0, 0}}) {
        SCOPED_TRACE(enumName(c.type) + " " + enumName(c.sign));
        EXPECT_EQ(finances->GetBalance(1, 4, c.type, c.sign, c.onlyNotProcessed).size(), c.count);
    }
    // The sum ignores the processed mark.
    EXPECT_FLOAT_EQ(
        finances->GetResume(1, 4, FinancesType::SalarioJugadores, FinancesEntrySign::Expense),
        -500);
    // With no sign given, income and expenses are added together: 1000 - 300 - 200 - 500 = 0. The
    // row at time 5 would make it 50 if it slipped in.
    EXPECT_FLOAT_EQ(finances->GetResume(1, 4, FinancesType::All, FinancesEntrySign::None), 0);
    // This query has no time span, so the club's sponsor rows at times 1 and 5 both count, but the
    // other team's still does not.
    EXPECT_EQ(finances->GetAllBalanceOfType(FinancesType::Sponsor).size(), 2u);
}

// Spaces and letter case in the stored type are ignored, so the two salary spellings fall under
// one key as -300 - 200 = -500. Sums keep their sign.
TEST_F(LedgerTest, TheTimeBalanceSumsByTypeReadingLooseTypeNames) {
    addRow(1, "Salario Jugadores", -300, 2);
    addRow(1, "salariojugadores", -200, 2);
    addRow(1, "Alquiler", -500, 3);
    addRow(1, "Sponsor", 700, 3);
    // A type that matches no known name must be left out of the result without spoiling the other
    // sums.
    addRow(1, "Nonsense", -1, 3);
    auto expenses = finances->GetTimeBalance(0, 10, FinancesEntrySign::Expense);
    EXPECT_EQ(expenses, (std::map<FinancesType, float>{{FinancesType::SalarioJugadores, -500},
                                                       {FinancesType::Alquiler, -500}}));
    // Any sign but Income means the expenses.
    EXPECT_EQ(finances->GetTimeBalance(0, 10, FinancesEntrySign::None), expenses);
    EXPECT_EQ(finances->GetTimeBalance(0, 10, FinancesEntrySign::Income),
              (std::map<FinancesType, float>{{FinancesType::Sponsor, 700}}));
}

TEST_F(LedgerTest, CleaningDropsOlderRowsOfEveryTeamAndSettlingMarksTheClubsOwn) {
    addRow(1, "Sponsor", 1, 1);
    addRow(2, "Sponsor", 1, 2);
    addRow(1, "Sponsor", 1, 6);
    addRow(2, "Sponsor", 1, 7);
    setNow(7);
    finances->CleanFinances(2);  // keeps time 5 and later
    ASSERT_EQ(rows().size(), 2u);
    // Settling touches only the club's rows, unlike cleaning, which drops old rows whatever their
    // team.
    finances->ProcessCurrentFinances();
    for (const auto& row : rows())
        EXPECT_EQ(row->processed, row->team_id == 1 ? 1 : 0);
    // The season start keeps only what is booked at its own moment.
    finances->CleanFinances(0);
    // The limit is now 7 - 0 = 7, so the row at 6 goes and the one booked exactly at 7 stays.
    ASSERT_EQ(rows().size(), 1u);
    EXPECT_FLOAT_EQ(rows()[0]->time, 7);
}

// The rows under team 0, a player on 9000 and a staff member on 7000, belong to nobody in the club
// and must stay out of every total.
class WeeklyBookingTest : public LedgerTest {
  protected:
    void SetUp() override {
        LedgerTest::SetUp();
        // The SALARIES block has to be open first, or gated bookings would be dropped and leave no
        // row.
        unlock("SALARIES");
        // Sponsors count only for this season and only while active: the first row fits, the
        // second is from season 1 and the third is inactive.
        sheet("ceo_current_season")->Value = 2;
        load(tableSection(
                 "kyn_team_member", {"id", "id_gamer", "id_team", "salary"},
                 {{"1", "10", "1", "3000"}, {"2", "11", "1", "1500"}, {"3", "12", "0", "9000"}}) +
             tableSection("Ceo_Staff_State", {"id", "id_staff", "id_team", "salary"},
                          {{"1", "20", "1", "600"}, {"2", "21", "0", "7000"}}) +
             tableSection("Ceo_Sponsor_State",
                          {"id", "id_sponsor", "season", "active", "season_money"},
                          {{"1", "1", "2", "1", "4000"},
                           {"2", "2", "1", "1", "8000"},
                           {"3", "3", "2", "0", "8000"}}));
        setMoney(10000);
    }
};

// Player salaries of 3000 and 1500 cost 1000 and 500, the staff salary of 600 costs 200, the rent
// is 500, and the sponsor's 4000 brings a quarter, 1000. The money ends at 8800. The rows are
// compared as a list, so the order of booking is checked too.
TEST_F(WeeklyBookingTest, TheWeekCostsAThirdOfEachSalaryTheRentAndBringsTheSponsorShare) {
    finances->ProcessEndWeek();
    std::vector<std::pair<std::string, float>> booked;
    for (const auto& row : rows())
        booked.emplace_back(row->type.str(), row->amount);
    // A past season's sponsor pays nothing even while its contract is active.
    EXPECT_EQ(booked, (std::vector<std::pair<std::string, float>>{{"SalarioJugadores", -1000},
                                                                  {"SalarioJugadores", -500},
                                                                  {"SalarioEmpleados", -200},
                                                                  {"Alquiler", -500},
                                                                  {"Sponsor", 1000}}));
    EXPECT_FLOAT_EQ(data->GetMoney(), 10000 - 1000 - 500 - 200 - 500 + 1000);
}

// Salaries count in full here, not by the weekly third: 3000 + 1500 = 4500 for players and 600 for
// staff. Rent is 4 x 500 = 2000, which makes 7100 in total.
TEST_F(WeeklyBookingTest, SeasonExpensesCountTheClubsContractsStaffAndFourWeeksOfRent) {
    EXPECT_FLOAT_EQ(finances->calculeSeasonGamersExpenses(), 4500);
    EXPECT_FLOAT_EQ(finances->calculeSeasonStaffExpenses(), 600);
    EXPECT_FLOAT_EQ(finances->calculeSeasonHouseExpenses(), 2000);
    EXPECT_FLOAT_EQ(finances->calculeTotalExpenses(), 7100);
}

// The first time the money is gone the club is given some, and a later time it only gets a
// warning. In both cases, being still without money seven days after the mark ends the game.
TEST_F(LedgerTest, WeeklyChecksRescueOnceThenWarnThenEndTheGame) {
    struct Step {
        double day;
        float money;
        LowMoneyAdvise advise;
        // The day the club was found without money. It returns to 0 once there is money, and
        // checks made less than a week later leave it alone.
        float mark;
        float received;
        // A running total within a story, since the events are cleared only between stories.
        size_t troubleEvents;
        const char* line;  // the log line of the step, or none
    };
    struct Story {
        const char* name;
        std::vector<Step> steps;
    };
    // In the second story, day 14 clears the mark but not the record of the money already
    // received, so running dry on day 21 brings only advice. Days 24 and 27 are within a week of
    // 21 and change nothing; day 28 is 21 + 7 and ends the game.
    const std::vector<Story> stories = {
        {"dry twice in a row",
         {{7, 0, LowMoneyAdvise::GiveMoney, 7, 1, 1, "FIRST FINACES GIVE MONEY"},
          {14, 0, LowMoneyAdvise::GameOver, 14, 1, 1, "SECOND FINACES GAMEOVER"}}},
        {"money back, then gone again",
         {{7, -20, LowMoneyAdvise::GiveMoney, 7, 1, 1, "FIRST FINACES GIVE MONEY"},
          {14, 100, LowMoneyAdvise::GiveMoney, 0, 1, 1, nullptr},
          {21, 0, LowMoneyAdvise::Advise, 21, 1, 2, "FIRST FINACES ADVISE"},
          {24, 0, LowMoneyAdvise::Advise, 21, 1, 2, nullptr},
          {27, 0, LowMoneyAdvise::Advise, 21, 1, 2, nullptr},
          {28, 0, LowMoneyAdvise::GameOver, 28, 1, 2, "SECOND FINACES GAMEOVER"}}},
    };
    for (const Story& story : stories) {
        SCOPED_TRACE(story.name);
        // Marks, game-over state and events would otherwise carry over from the story before and
        // change its first step.
        finances->RestartEchelonsRegistry();
        club::GameMode_CEO::UnSet_GameOver();
        player->events.clear();
        for (const Step& step : story.steps) {
            SCOPED_TRACE(step.day);
            setNow(step.day);
            // Clock and money are set before the check, which judges both. Setting the money at
            // each step also keeps any rescue money from reaching the next one.
            setMoney(step.money);
            // A new capture for each step, so a line logged earlier cannot satisfy the checks of a
            // later step.
            engine::LogCapture log;
            finances->CheckDefeatConditions();
            EXPECT_EQ(finances->GetCurrentAdviseType(), step.advise);
            EXPECT_FLOAT_EQ(sheet("ceo_out_of_money_last_time")->Value, step.mark);
            EXPECT_FLOAT_EQ(sheet("ceo_received_free_money")->Value, step.received);
            EXPECT_EQ(player->events.size(), step.troubleEvents);
            if (step.line) {
                EXPECT_TRUE(log.contains(step.line));
            }
            EXPECT_EQ(log.contains("YOU ARE A LOSER AND FREAKING BAD PLAYER. MONEY GAME OVER"),
                      step.advise == LowMoneyAdvise::GameOver && step.line != nullptr);
        }
    }
    // Read after the loop, which works because the last story ends in a game over.
    EXPECT_EQ(club::GameMode_CEO::GetGameOverType(), club::GameMode_CEO::GameOverType::Money);
    for (const auto& e : player->events)
        EXPECT_NE(dynamic_cast<club::CEOEcheleonsFinancesEvent*>(e.get()), nullptr);
}

TEST_F(LedgerTest, EndingTheBoardVisitClearsTheAdviseAndRestartingClearsEveryMark) {
    sheet("ceo_finances_pending_advise_type")->Value = 2;
    sheet("ceo_out_of_money_last_time")->Value = 9;
    sheet("ceo_received_free_money")->Value = 1;
    engine::LogCapture log;
    finances->EndShowEchelons();
    EXPECT_EQ(finances->GetCurrentAdviseType(), LowMoneyAdvise::None);
    // Without a spawner in the scene there are no board members to remove.
    EXPECT_FALSE(log.contains("NOT BUILT"));
    // Ending the visit clears only the pending advice. The mark survives, so the week that leads
    // to a game over keeps running until the registry is restarted.
    EXPECT_FLOAT_EQ(sheet("ceo_out_of_money_last_time")->Value, 9);
    finances->RestartEchelonsRegistry();
    EXPECT_FLOAT_EQ(sheet("ceo_out_of_money_last_time")->Value, 0);
    EXPECT_FLOAT_EQ(sheet("ceo_received_free_money")->Value, 0);
}

}  // namespace

namespace {

// The cost is 30% of the salary, 600 x 0.3 = 180, booked as a negative amount. The related id is
// that of the staff state row, 1, not the id_staff value 20.
TEST_F(WeeklyBookingTest, FiringStaffBooksItsCostAsAStaffSalaryAndFreesTheRow) {
    auto staff = DB::DAO::Ceo_Staff_State->getByid(1);  // salary 600: costs 180
    team->FireStaff(staff);
    auto rows = finances->GetAllBalanceOfType(FinancesType::SalarioEmpleados);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_FLOAT_EQ(rows[0]->amount, -180);
    EXPECT_EQ(rows[0]->related_id.str(), "1");
    EXPECT_FLOAT_EQ(data->GetMoney(), 10000 - 180);
    // Firing keeps the row and sets its team to 0, the same value as the unhired staff member has
    // in the test data.
    EXPECT_EQ(staff->id_team, 0);
}

}  // namespace
