// The finances screen over a small ledger: which movements fall in this week and last week, the
// breakdown by kind from the month's start, the charts' scale and the bars of reached, unreached
// and missing days, and the month steps by keyboard.

#include <cmath>
#include <string>

#include "base/club/ceo_events.h"
#include "core/localization/locale_manager.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "support/ui_input.h"
#include "team_screens_fixture.h"
#include "ui/club/team/team_layouts.h"
#include "ui/club/team/ui_ceo_team_finances.h"
#include "ui/framework/canvas_loader.h"

namespace {

using club::FinancesType;
using core::GameDate;
using core::LocaleManager;
using ui::UICEOTeam_Finances;
using ui::UICEOTeam_Finances_Month;

std::string money(float amount) {
    return LocaleManager::formatMoney(amount, 0);
}

// Most tests build the screen straight from its layout and call ShowData. The movements and the
// date therefore have to be set before open, and the last test alone goes through the GUI manager.
class FinancesScreenTest : public TeamScreensTest {
  protected:
    UICEOTeam_Finances* open() {
        auto* screen = build<UICEOTeam_Finances>(layout::financesLayout());
        screen->ShowData();
        return screen;
    }
    // Days count from 1 and bars from 0. A day outside the chart makes at throw instead of reading
    // past the end.
    static float fill(const UICEOTeam_Finances_Month& chart, int day) {
        return chart.bars.at(static_cast<size_t>(day - 1))->barImage->fillAmount();
    }
};

// Weeks start on the 1st, 8th, 15th and 22nd. The first starts at midnight, the later ones at
// 10:12, and last week ends at 10:11 just before, or with the last second of the previous month.
TEST_F(FinancesScreenTest, WeeksStartOnTheSettlingDaysAtTenTwelveAndEndAtTenOnTheSeventhDay) {
    struct Case {
        GameDate now;
        GameDate thisStart, thisEnd, lastStart, lastEnd;
    };
    // The day alone picks the week, not the hour. At 1:00 on 8 March the new week is already shown
    // although it starts at 10:12, and at 23:00 on the 21st the week that ended at 22:00 is still
    // the current one.
    const Case cases[] = {
        // In the first week of a month, last week is the previous month's last one.
        {GameDate(2018, 3, 5, 9), GameDate(2018, 3, 1), GameDate(2018, 3, 7, 22),
         GameDate(2018, 2, 22, 10, 12), GameDate(2018, 2, 28, 23, 59, 59)},
        {GameDate(2019, 1, 1), GameDate(2019, 1, 1), GameDate(2019, 1, 7, 22),
         GameDate(2018, 12, 22, 10, 12), GameDate(2018, 12, 31, 23, 59, 59)},
        {GameDate(2018, 3, 8, 1), GameDate(2018, 3, 8, 10, 12), GameDate(2018, 3, 14, 22),
         GameDate(2018, 3, 1, 10, 12), GameDate(2018, 3, 8, 10, 11)},
        {GameDate(2018, 3, 21, 23), GameDate(2018, 3, 15, 10, 12), GameDate(2018, 3, 21, 22),
         GameDate(2018, 3, 8, 10, 12), GameDate(2018, 3, 15, 10, 11)},
        // The last week runs into the next month.
        {GameDate(2018, 2, 28), GameDate(2018, 2, 22, 10, 12), GameDate(2018, 2, 28, 22),
         GameDate(2018, 2, 15, 10, 12), GameDate(2018, 2, 22, 10, 11)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.now.toString());
        // A pure calculation from the date, so no screen has to be built.
        auto spans = UICEOTeam_Finances::WeekSpansOf(c.now);
        EXPECT_EQ(spans.thisStart, c.thisStart);
        EXPECT_EQ(spans.thisEnd, c.thisEnd);
        EXPECT_EQ(spans.lastStart, c.lastStart);
        EXPECT_EQ(spans.lastEnd, c.lastEnd);
    }
}

// On the 14th this week runs from the 8th at 10:12 to the 14th at 22:00. The 100 at 10:11 falls
// before it, the 20 and the 7 at 10:12 inside, and the two movements at 22:05 after it.
TEST_F(FinancesScreenTest, TenElevenIsLastWeekTenTwelveThisWeekAndAfterTenAtNightNeither) {
    at(1, 14, 23);
    book(FinancesType::Sponsor, 100, 1, 8, 10, 11);
    book(FinancesType::Partido, 20, 1, 8, 10, 12);
    book(FinancesType::Comida, -7, 1, 8, 10, 12);
    book(FinancesType::Bonus, 3000, 1, 14, 22, 5);
    book(FinancesType::Alquiler, -400, 1, 14, 22, 5);
    UICEOTeam_Finances* screen = open();
    EXPECT_EQ(text(screen->lastWeekIncomeResume), money(100));
    EXPECT_EQ(text(screen->lastWeekExpensesResume), money(0));
    EXPECT_EQ(text(screen->thisWeekIncomeResume), money(20));
    EXPECT_EQ(text(screen->thisWeekExpensesResume), money(7));
    // The month's figures still hold the late movements.
    EXPECT_EQ(text(screen->monthIncomeResume), money(3120));
    EXPECT_EQ(text(screen->monthExpensesResume), money(407));
}

// On 3 February last week runs from 22 January at 10:12 to the end of the 31st. The 900 booked a
// minute earlier drops out, while the 600 and the late 250 count.
TEST_F(FinancesScreenTest, EarlyInAMonthLastWeekShowsThePreviousMonthsLastWeek) {
    at(2, 3, 9);
    book(FinancesType::SalarioJugadores, -900, 1, 22, 10, 11);  // the week before last
    book(FinancesType::SalarioJugadores, -600, 1, 22, 10, 12);
    book(FinancesType::Sponsor, 250, 1, 31, 23);
    book(FinancesType::Partido, 40, 2, 2);
    UICEOTeam_Finances* screen = open();
    EXPECT_EQ(text(screen->lastWeekIncomeResume), money(250));
    EXPECT_EQ(text(screen->lastWeekExpensesResume), money(600));
    EXPECT_EQ(text(screen->thisWeekIncomeResume), money(40));
    EXPECT_EQ(text(screen->thisWeekExpensesResume), money(0));
}

TEST_F(FinancesScreenTest, TheBreakdownSumsEachKindFromTheMonthsFirstDayAndOthersGroupTheRest) {
    at(2, 10);
    // Last month's movements are left out.
    book(FinancesType::Sponsor, 9999, 1, 31, 23);
    book(FinancesType::Alquiler, -9999, 1, 31, 23);
    // Midnight of the first day already belongs to the month.
    book(FinancesType::Sponsor, 5000, 2, 1, 0);
    book(FinancesType::Sponsor, 1000, 2, 9);
    book(FinancesType::Venta, 700, 2, 2);
    book(FinancesType::Initial, 300, 2, 2);
    // The same kind is booked with both signs. The sign decides the side: 40 joins the 300 in the
    // other income, and 60 joins the 25 in the other expenses.
    book(FinancesType::Structures, 40, 2, 3);
    book(FinancesType::Structures, -60, 2, 3);
    book(FinancesType::Eventos, -25, 2, 4);
    book(FinancesType::Fichaje, -2000, 2, 5);
    book(FinancesType::Clausulazo, -500, 2, 5);
    book(FinancesType::SalarioEmpleados, -300, 2, 6);
    // A refund of salaries is income, shown only in the total.
    book(FinancesType::SalarioJugadores, 80, 2, 6);
    book(FinancesType::Alquiler, -1500, 2, 8);
    UICEOTeam_Finances* screen = open();
    struct Line {
        const char* name;
        // A pointer to the text member lets one table pair each label with its amount, and one
        // loop check them all.
        engine::Ref<engine::ui::Text> UICEOTeam_Finances::*field;
        float amount;
    };
    const Line lines[] = {
        {"sponsor", &UICEOTeam_Finances::mainSponsorSeasonIncome, 6000},
        {"match", &UICEOTeam_Finances::matchSeasonIncome, 0},
        {"sales", &UICEOTeam_Finances::salesSeasonIncome, 700},
        {"others in", &UICEOTeam_Finances::othersSeasonIncome, 340},
        {"total in", &UICEOTeam_Finances::totalSeasonIncome, 7120},
        {"rent", &UICEOTeam_Finances::rentSeasonExpenses, 1500},
        {"staff", &UICEOTeam_Finances::staffSeasonExpenses, 300},
        {"players", &UICEOTeam_Finances::playersSeasonExpenses, 0},
        {"others out", &UICEOTeam_Finances::othersSeasonExpenses, 85},
        {"hiring", &UICEOTeam_Finances::hiringSeasonExpenses, 2500},
        {"total out", &UICEOTeam_Finances::totalSeasonExpenses, 4385},
    };
    // The name is printed on a mismatch, since the member pointer would not tell which line
    // failed.
    for (const Line& line : lines)
        EXPECT_EQ(text(screen->*line.field), money(line.amount)) << line.name;
}

// An amount equal to a step stays on it, and one unit more moves on to the next: 50000 keeps the
// scale of 50000, 50001 takes 100000.
TEST_F(FinancesScreenTest, TheScaleTakesTheStepAboveTheLargestDaySum) {
    struct Case {
        float largest, scale;
    };
    for (const Case& c :
         {Case{0, 50000}, Case{50000, 50000}, Case{50001, 100000}, Case{250001, 500000},
          Case{1000001, 5000000}, Case{5000001, 10000000}, Case{10000001, 25000000}})
        EXPECT_EQ(UICEOTeam_Finances_Month::ScaleFor(c.largest), c.scale) << c.largest;

    at(1, 20);
    // Neither movement passes 50000 alone. Together they make 50001 on one day, which shows that
    // the scale follows the day's sum and not the largest movement.
    book(FinancesType::Sponsor, 30001, 1, 3, 9);
    book(FinancesType::Bonus, 20000, 1, 3, 18);
    book(FinancesType::Fichaje, -1000001, 1, 4);
    UICEOTeam_Finances* screen = open();
    const UICEOTeam_Finances_Month& income = *screen->incomefinancesMonth;
    // The two charts are scaled apart: the large expense leaves the income scale at 100000.
    EXPECT_EQ(income.maxAmount, 100000);
    EXPECT_EQ(screen->expensesfinansesMonth->maxAmount, 5000000);
    // The scale's labels from the bottom: a quarter each.
    ASSERT_EQ(income.labels.size(), 4u);
    // A quarter of 100000 is 25000, and the top label is the full scale.
    EXPECT_EQ(income.labels.front()->text(), LocaleManager::formatMoneyShort(25000, 0));
    EXPECT_EQ(income.labels.back()->text(), LocaleManager::formatMoneyShort(100000, 0));
    EXPECT_EQ(income.monthName->text(),
              LocaleManager::getLiteral("_common_month_january") + ", 2018");
}

// The largest day is 30000, so the scale is 50000. Day 4 fills 30000 / 50000 = 0.6; day 3 would
// fill 0.02 and is raised to 0.05. Days 5 and 10 have no income but are reached, so they get the
// minimum too; day 11 is still to come.
TEST_F(FinancesScreenTest, ReachedDaysShowAtLeastFivePercentUnreachedAndMissingDaysNothing) {
    at(1, 10);
    book(FinancesType::Sponsor, 1000, 1, 3);
    book(FinancesType::Sponsor, 30000, 1, 4);
    book(FinancesType::Alquiler, -20000, 1, 4);
    UICEOTeam_Finances* screen = open();
    const UICEOTeam_Finances_Month& income = *screen->incomefinancesMonth;
    const UICEOTeam_Finances_Month& expenses = *screen->expensesfinansesMonth;
    // A chart has 31 bars whatever the month; shorter months hide the ones left over.
    ASSERT_EQ(income.bars.size(), 31u);
    EXPECT_FLOAT_EQ(fill(income, 3), 0.05f);
    EXPECT_FLOAT_EQ(fill(income, 4), 0.6f);
    EXPECT_FLOAT_EQ(fill(income, 5), 0.05f);
    EXPECT_FLOAT_EQ(fill(income, 10), 0.05f);
    EXPECT_FLOAT_EQ(fill(income, 11), 0.0f);
    // Expenses grow upward from their absolute sums.
    EXPECT_FLOAT_EQ(fill(expenses, 4), 0.4f);
    EXPECT_EQ(income.bars[3]->barImage->fillMethod, engine::render::FillMethod::Vertical);

    // February: nothing reached yet, and its three missing days hidden.
    screen->OnNextMonth();
    EXPECT_EQ(screen->activeDate, GameDate(2018, 2, 1));
    for (int day = 1; day <= 28; ++day)
        EXPECT_FLOAT_EQ(fill(income, day), 0.0f) << day;
    for (int day = 29; day <= 31; ++day)
        EXPECT_FALSE(income.bars[static_cast<size_t>(day - 1)]->gameObject().activeSelf()) << day;

    // Before the game started: every day reached, none with movements.
    screen->OnPreviousMonth();
    // The first step returns to January, the second reaches December of the year before.
    screen->OnPreviousMonth();
    EXPECT_EQ(screen->activeDate, GameDate(2017, 12, 1));
    for (int day = 1; day <= 31; ++day) {
        EXPECT_TRUE(income.bars[static_cast<size_t>(day - 1)]->gameObject().activeSelf()) << day;
        EXPECT_FLOAT_EQ(fill(expenses, day), 0.05f) << day;
    }
}

// Goes through the GUI manager, unlike the other tests, because the events that hide and bring
// back the HUD belong to opening and closing the screen there.
TEST_F(FinancesScreenTest, OpenedItHidesTheHudStepsMonthsByKeyboardAndClosedItBringsItBack) {
    at(1, 10);
    // Recording starts before the screen is shown, or the opening event would be missed.
    EventRecorder<club::CEOHUDScreenOpenedClosed> hud;
    ui_input::useKeyboard();
    gui->ShowGUI(ui::GUIType::CEO_FINANCES);
    engine::Runtime::get().frame();
    ui::CanvasLoader* loader = gui->GetGUI(ui::GUIType::CEO_FINANCES);
    auto* screen = dynamic_cast<UICEOTeam_Finances*>(loader ? loader->screen.get() : nullptr);
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(hud.events.size(), 1u);
    EXPECT_TRUE(hud.events[0].opened);
    EXPECT_EQ(hud.events[0].gui, ui::GUIType::CEO_FINANCES);

    ASSERT_TRUE(ui_input::tabTo(screen->nextMonth->gameObject()));
    ui_input::press(engine::KeyCode::Return);
    EXPECT_EQ(screen->activeDate, GameDate(2018, 2, 1));
    ASSERT_TRUE(ui_input::tabTo(screen->prevMonth->gameObject()));
    ui_input::press(engine::KeyCode::Return);
    // Focus stays on the button after the first press, so a second one goes from January on to
    // December.
    ui_input::press(engine::KeyCode::Return);
    EXPECT_EQ(screen->activeDate, GameDate(2017, 12, 1));
    ASSERT_TRUE(screen->closeButton);
    EXPECT_TRUE(ui_input::tabTo(screen->closeButton->gameObject()));

    ui_input::press(engine::KeyCode::Escape);
    // The close is given 30 frames to finish before the screen is expected to be gone.
    engine::Runtime::get().runFrames(30);
    EXPECT_FALSE(gui->IsScreenOpen(ui::GUIType::CEO_FINANCES));
    // Exactly one event for the opening and one for the closing; the month steps in between raise
    // none.
    ASSERT_EQ(hud.events.size(), 2u);
    EXPECT_FALSE(hud.events[1].opened);
}

}  // namespace
