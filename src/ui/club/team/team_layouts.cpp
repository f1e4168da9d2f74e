/*
 * Builds the node trees of the finances and staff hiring screens. Helpers make the repeated
 * pieces, and those for money take a pointer to the Finances field to fill, so one helper serves
 * many fields. The trees hold no amounts or candidates; they bind nodes to fields and attach the
 * components that work on them. Inside a chart the nodes bind to Month or MonthBar, and the
 * finished chart binds as a whole to Finances.
 */
#include "ui/club/team/team_layouts.h"

#include <string>
#include <vector>

#include "engine/ui/selectable.h"
#include "ui/club/team/ui_ceo_hire_staff.h"
#include "ui/club/team/ui_ceo_team_finances.h"
#include "ui/console/console_pad_navigation.h"
#include "ui/layouts/framework/club_card_layouts.h"
#include "ui/toolkit/palette.h"

namespace layout {

using namespace toolkit;
using engine::ui::TextFit;
using Finances = ui::UICEOTeam_Finances;
using Month = ui::UICEOTeam_Finances_Month;
using MonthBar = ui::UICEOTeam_Finances_MonthBar;
using Hire = ui::UICEOHireStaff;

namespace {

// The most days a month has: one bar each.
constexpr int kChartBars = 31;
// Also divides the plot height: 150 / 4 gives each label 37.5, so the scale column is as tall as a
// bar's fill. A new bar height in bar() must be matched in chart().
constexpr int kScaleLabels = 4;

// The label stretches while the value keeps a fixed width and right alignment, so amounts line up
// down a column. Keys repeat between boxes, so the field pointer, not the node name, tells two
// values apart.
Node figure(const char* key, engine::Ref<engine::ui::Text> Finances::*field, bool total = false) {
    auto value = Value(key, 20)
                     .width(160)
                     .fit(TextFit::Ellipsis)
                     .textAlign(engine::ui::HorizontalAlign::Right);
    // Only the chosen branch of the conditional runs, so value is moved once. Both branches are
    // wrapped in Node to give them one type.
    return Row(key, {Label(key)
                         .font(18)
                         .color(total ? palette::text : palette::muted)
                         .flex(1, 0)
                         .fit(TextFit::Ellipsis),
                     total ? Node(std::move(value).bold().bind(field))
                           : Node(std::move(value).bind(field))})
        .spacing(12)
        .align(Align::Center);
}

// Income comes first and expenses second. Both pointers have the same type, so the compiler
// accepts them swapped.
Node weekBox(const char* key, engine::Ref<engine::ui::Text> Finances::*income,
             engine::Ref<engine::ui::Text> Finances::*expenses) {
    return Column(key, {Label(key).font(20).bold(), figure("_ui_finances_income", income),
                        figure("_ui_finances_expenses", expenses)})
        .spacing(6)
        .padding(14, 10)
        .flex(1, 0)
        .color(palette::bar);
}

// The fill is laid out at the full plot height of 150. It binds to the MonthBar on its own stack,
// so each day carries its own component.
Node bar(int day) {
    return Stack("Day " + std::to_string(day),
                 {Bar("Fill").size(12, 150).bind(&MonthBar::barImage)})
        .color(palette::track)
        .with<MonthBar>();
}

// The inner binds refer to the Month added to the outer column, and the last bind ties that column
// to the given Finances field. This lets the income and expenses charts share one layout.
Node chart(const char* name, const char* key, engine::Ref<Month> Finances::*field) {
    std::vector<Node> scale, bars;
    // The scale reads from the top; the chart orders it from the bottom.
    for (int i = kScaleLabels; i >= 1; --i)
        scale.push_back(Value("Scale " + std::to_string(i), 14)
                            .width(64)
                            .height(150.0f / kScaleLabels)
                            .fit(TextFit::Ellipsis)
                            .bind(&Month::labels));
    // Bars run from Day 1 to Day 31 whatever month is shown. At 12 wide with gaps of 3 they need
    // 31 * 12 + 30 * 3 = 462 units.
    for (int day = 1; day <= kChartBars; ++day)
        bars.push_back(bar(day));
    return Column(
               name,
               {Row("Heading",
                    {Label(key).font(20).bold().flex(1, 0),
                     Value("Month", 20).width(220).fit(TextFit::Ellipsis).bind(&Month::monthName)})
                    .spacing(8),
                Row("Plot",
                    {Column("Scale", std::move(scale)), Row("Bars", std::move(bars)).spacing(3)})
                    .spacing(8)})
        .spacing(8)
        .padding(14, 10)
        .flex(1, 0)
        .color(palette::bar)
        .with<Month>()
        .bind(field);
}

}  // namespace

// Boxes and columns side by side share the width equally through flex 1. Between the month buttons
// the empty Space takes the spare width and pushes them to the two edges. Each total line passes
// true to figure, which makes it bold and unmuted.
Node financesLayout() {
    return Column(
               "Finances",
               {Row("Weeks", {weekBox("_ui_finances_last_week", &Finances::lastWeekIncomeResume,
                                      &Finances::lastWeekExpensesResume),
                              weekBox("_ui_finances_this_week", &Finances::thisWeekIncomeResume,
                                      &Finances::thisWeekExpensesResume),
                              weekBox("_ui_finances_month", &Finances::monthIncomeResume,
                                      &Finances::monthExpensesResume)})
                    .spacing(12),
                Row("Breakdown",
                    {Column("Income",
                            {Label("_ui_finances_season_income").font(20).bold(),
                             figure("_ui_finances_Sponsor", &Finances::mainSponsorSeasonIncome),
                             figure("_ui_finances_Partido", &Finances::matchSeasonIncome),
                             figure("_ui_finances_Bonus", &Finances::bonusSeasonIncome),
                             figure("_ui_finances_Torneo", &Finances::tournamentsSeasonIncome),
                             figure("_ui_finances_Venta", &Finances::salesSeasonIncome),
                             figure("_ui_finances_others", &Finances::othersSeasonIncome),
                             figure("_ui_finances_total", &Finances::totalSeasonIncome, true)})
                         .spacing(4)
                         .padding(14, 10)
                         .flex(1, 0)
                         .color(palette::bar),
                     Column(
                         "Expenses",
                         {Label("_ui_finances_season_expenses").font(20).bold(),
                          figure("_ui_finances_Alquiler", &Finances::rentSeasonExpenses),
                          figure("_ui_finances_Comida", &Finances::foodSponsorSeasoExpenses),
                          figure("_ui_finances_SalarioJugadores", &Finances::playersSeasonExpenses),
                          figure("_ui_finances_SalarioEmpleados", &Finances::staffSeasonExpenses),
                          figure("_ui_finances_hiring", &Finances::hiringSeasonExpenses),
                          figure("_ui_finances_others", &Finances::othersSeasonExpenses),
                          figure("_ui_finances_total", &Finances::totalSeasonExpenses, true)})
                         .spacing(4)
                         .padding(14, 10)
                         .flex(1, 0)
                         .color(palette::bar)})
                    .spacing(12),
                Row("Month Steps", {Button("_ui_finances_previous_month")
                                        .name("Previous Month")
                                        .height(44)
                                        .width(240)
                                        .bind(&Finances::prevMonth),
                                    Space().flex(1, 0),
                                    Button("_ui_finances_next_month")
                                        .name("Next Month")
                                        .height(44)
                                        .width(240)
                                        .bind(&Finances::nextMonth)})
                    .spacing(12),
                Row("Charts", {chart("Income Chart", "_ui_finances_income_chart",
                                     &Finances::incomefinancesMonth),
                               chart("Expenses Chart", "_ui_finances_expenses_chart",
                                     &Finances::expensesfinansesMonth)})
                    .spacing(12)})
        .spacing(12)
        .padding(24, 16);
}

Node hireStaffLayout() {
    std::vector<Node> cards;
    // Names count from 1, so they run from Candidate 1 to Candidate 6. The shared staff card gets
    // its Button here, which makes the card itself selectable.
    for (int i = 1; i <= 6; ++i)
        cards.push_back(Node(
            staffCardLayout().name("Candidate " + std::to_string(i)).with<engine::ui::Button>()));
    // Only the title and the grid's pad navigation are bound to Hire fields; the cards are not
    // bound here.
    return Column("Hire Staff", {Label("_ui_hire_staff_choose")
                                     .name("Title")
                                     .font(24)
                                     .bold()
                                     .bind(&Hire::titleStaffText),
                                 Grid("Candidates", std::move(cards))
                                     .cells(440, 330, 3)
                                     .spacing(12)
                                     .with<ui::ConsolePadNavigation>()
                                     .bind(&Hire::padNavigation)})
        .spacing(14)
        .padding(24, 16);
}

}  // namespace layout
