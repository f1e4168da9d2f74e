/*
 * Shows the club's income and expenses as totals and as two daily bar charts. ShowData writes the
 * totals for the current date, sets activeDate to the first of the month and lets LoadActiveMonth
 * fetch that month's movements. Each chart adds its movements into one sum per day, picks a scale
 * for the largest and passes sum and scale to its bars. The month buttons change only activeDate
 * and the charts, so the totals stay as ShowData left them. Income and expenses are queried apart
 * by sign, and expense totals lose their sign before they are written.
 */
#include "ui/club/team/ui_ceo_team_finances.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/club/ceo_events.h"
#include "base/events/event_manager.h"
#include "core/localization/locale_manager.h"
#include "core/time/schedule_manager.h"
#include "data/club/finances.h"
#include "data/league/calendars.h"
#include "engine/core/log.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace ui {

namespace {

using club::FinancesEntrySign;
using club::FinancesType;
using core::GameDate;
using core::LocaleManager;

// Without a schedule manager the game's start date is used, so the spans below can still be
// computed.
GameDate now() {
    return core::ScheduleManager::Instance ? core::ScheduleManager::Instance->CurrentDate()
                                           : GameDate::startDate();
}

std::string money(float amount) {
    return LocaleManager::formatMoney(amount, 0);
}

// A label the layout doesn't set is skipped, so callers needn't test each one.
void write(const engine::Ref<engine::ui::Text>& label, float amount) {
    if (label) label->setText(money(amount));
}

// The time of day is dropped along with the day: the result is 00:00 on the 1st, the point from
// which the charts count their days.
GameDate firstOfMonth(const GameDate& date) {
    return GameDate(date.year(), date.month(), 1);
}

}  // namespace

// --- Bars ---

void UICEOTeam_Finances_MonthBar::Init(UICEOTeam_Finances_Month* chart, const GameDate& day,
                                       float dayAmount, float scaleTop) {
    // These values are stored before the image is looked up, so a bar that has no image still
    // answers the pointer with its own day and amount.
    parent = engine::Ref<UICEOTeam_Finances_Month>(chart);
    date = day;
    amount = dayAmount;
    maxAmount = scaleTop;
    if (!barImage)
        barImage = engine::Ref<engine::ui::Image>(
            gameObject().getComponentInChildren<engine::ui::Image>());
    engine::ui::Image* image = barImage.get();
    if (!image) return;
    // The bars grow upward, expenses as well as income.
    image->type = engine::ui::Image::Type::Filled;
    image->fillMethod = engine::render::FillMethod::Vertical;
    image->fillOrigin = 0;
    // The sign is dropped because expenses fill the same way as income: -30000 on a scale of 50000
    // gives 0.6. A scale of 0 gives an empty bar instead of a division by zero.
    float fill = maxAmount > 0 ? std::fabs(amount) / maxAmount : 0;
    // The minimum tells a past day with little or no movement from a day still to come. A sum of
    // 1000 on a scale of 50000 would fill 0.02 and is raised to 0.05 once the day is reached; a
    // future day without movements stays at 0.
    if (!(date > now()) && fill < kReachedDayFill) fill = kReachedDayFill;
    image->setFillAmount(fill);
}

void UICEOTeam_Finances_MonthBar::onPointerEnter(engine::ui::PointerEventData&) {
    // Days still to come give no detail, by the same date test that withholds the minimum fill
    // from them.
    if (parent && !(date > now())) parent->ShowBarDetail(*this);
}

// --- Charts ---

float UICEOTeam_Finances_Month::ScaleFor(float largestDaySum) {
    // The steps must stay in ascending order, since the first one that holds the sum wins: 50000
    // stays on the 50000 scale, 50001 moves to 100000.
    static constexpr float kSteps[] = {50000, 100000, 250000, 500000, 1000000, 5000000, 10000000};
    for (float step : kSteps)
        if (largestDaySum <= step) return step;
    return 25000000;
}

void UICEOTeam_Finances_Month::Init(const GameDate& monthDate,
                                    const club::GameMode_Finances::Rows& movements) {
    // Init runs again at each month step, but this block must run once: a second reversal would
    // turn the scale labels upside down.
    if (!barsLookedUp_) {
        barsLookedUp_ = true;
        // The layout lists the scale from the top.
        std::reverse(labels.begin(), labels.end());
        if (bars.empty())
            for (auto* bar :
                 gameObject().getComponentsInChildren<UICEOTeam_Finances_MonthBar>(true))
                bars.emplace_back(bar);
    }
    if (monthName) {
        // The clamp keeps the index into the twelve month names within 0 to 11.
        const int month = std::clamp(monthDate.month(), 1, 12);
        monthName->setText(LocaleManager::getLiteral(LocaleManager::months[month - 1]) + ", " +
                           std::to_string(monthDate.year()));
    }
    // Game time is counted in days here, so a movement's time minus this value is its distance in
    // days from the start of the month.
    const float first = core::ScheduleManager::GetDateToTime(monthDate);
    std::vector<float> sums(bars.size(), 0.0f);
    // One pass over the movements: each falls in the day it was booked.
    for (const auto& row : movements) {
        if (!row) continue;
        const float offset = row->time - first;
        // Movements before the month are dropped before the cast, because converting a negative
        // float to an unsigned type is undefined.
        if (offset < 0) continue;
        // The whole part of the offset is the index of the day: 3.5 is noon on the 4th and goes
        // into sums[3]. An index with no bar to show it is dropped below.
        const auto day = static_cast<size_t>(std::floor(offset));
        if (day >= sums.size() || offset > static_cast<float>(day) + 0.99999f) continue;
        sums[day] += row->amount;
    }
    // The scale follows the largest day by absolute value, so a chart of negative expense sums
    // gets a fitting scale too.
    float largest = 0;
    for (float sum : sums)
        largest = std::max(largest, std::fabs(sum));
    maxAmount = ScaleFor(largest);
    // The labels split the scale evenly from the bottom and the last one carries the top. With
    // five labels and a top of 100000 they read 20000, 40000, 60000, 80000 and 100000.
    for (size_t i = 0; i < labels.size(); ++i)
        if (labels[i])
            labels[i]->setText(LocaleManager::formatMoneyShort(
                maxAmount * static_cast<float>(i + 1) / static_cast<float>(labels.size()), 0));
    // Bars past the month's last day are hidden.
    const auto days =
        static_cast<size_t>(GameDate::daysInMonth(monthDate.year(), monthDate.month()));
    // Position in the list is the day: bars[0] is the 1st. Bars are switched on as well as off, so
    // the 31st comes back when a 30-day month is followed by a longer one.
    for (size_t i = 0; i < bars.size(); ++i) {
        if (!bars[i]) continue;
        bars[i]->gameObject().setActive(i < days);
        if (i < days)
            bars[i]->Init(this, monthDate.addDays(static_cast<double>(i)), sums[i], maxAmount);
    }
}

void UICEOTeam_Finances_Month::ShowBarDetail(const UICEOTeam_Finances_MonthBar& bar) {
    engine::Log::info(bar.date.toString() + " -> " + money(bar.amount));
}

// --- The screen ---

UICEOTeam_Finances::WeekSpans UICEOTeam_Finances::WeekSpansOf(const GameDate& date) {
    const int day = date.day();
    // Weeks are fixed blocks of the month, whatever the weekday, and the 29th to the 31st count to
    // the block of the 22nd. For the 17th, this week runs from the 15th 10:12 to the 21st 22:00,
    // and last week from the 8th 10:12 to the 15th 10:11.
    const int startDay = day < 8 ? 1 : day < 15 ? 8 : day < 22 ? 15 : 22;
    WeekSpans spans;
    spans.thisStart = startDay == 1 ? GameDate(date.year(), date.month(), 1)
                                    : GameDate(date.year(), date.month(), startDay, 10, 12, 0);
    const GameDate sixDaysOn = spans.thisStart.date().addDays(6);
    spans.thisEnd = GameDate(sixDaysOn.year(), sixDaysOn.month(), sixDaysOn.day(), 22, 0, 0);
    if (startDay == 1) {
        // The previous month's last week, up to the month's end.
        const GameDate monthBefore = spans.thisStart.addMonths(-1);
        // For 3 May, last week runs from 22 April 10:12 to 30 April 23:59:59. This week then
        // starts at 00:00 on the 1st, so the two meet without overlapping.
        spans.lastStart = GameDate(monthBefore.year(), monthBefore.month(), 22, 10, 12, 0);
        spans.lastEnd = spans.thisStart.addSeconds(-1);
    } else {
        spans.lastStart = spans.thisStart.addDays(-7);
        // Ends one minute before this week starts, so a movement booked at 10:12 isn't counted in
        // both weeks.
        spans.lastEnd = GameDate(date.year(), date.month(), startDay, 10, 11, 0);
    }
    return spans;
}

void UICEOTeam_Finances::ShowData() {
    LoadGeneralData();
    // ShowData can run more than once on the same screen; the flag lets the opened event go out
    // once, and onDestroy sends the closed event only if it did.
    if (!announced_) {
        core::GameMode_EventManager::TriggerEvent(
            club::CEOHUDScreenOpenedClosed(GUIType::CEO_FINANCES, true));
        announced_ = true;
    }
    // Showing the screen again brings the charts back to the current month, wherever the buttons
    // had left them.
    activeDate = firstOfMonth(now());
    LoadActiveMonth();
    // The old listeners go first; otherwise a second ShowData would make one click step two
    // months.
    if (prevMonth) {
        prevMonth->onClick.removeAllListeners();
        prevMonth->onClick.addListener(this, &UICEOTeam_Finances::OnPreviousMonth);
    }
    if (nextMonth) {
        nextMonth->onClick.removeAllListeners();
        nextMonth->onClick.addListener(this, &UICEOTeam_Finances::OnNextMonth);
    }
}

void UICEOTeam_Finances::onDestroy() {
    UIScreenBase::onDestroy();
    if (announced_)
        core::GameMode_EventManager::TriggerEvent(
            club::CEOHUDScreenOpenedClosed(GUIType::CEO_FINANCES, false));
    announced_ = false;
}

void UICEOTeam_Finances::LoadGeneralData() {
    club::GameMode_Finances* finances = club::GameMode_Finances::Get();
    // Outside the club mode there is no ledger: every figure is 0.
    if (!finances) {
        for (auto* label :
             {&mainSponsorSeasonIncome, &matchSeasonIncome,    &bonusSeasonIncome,
              &tournamentsSeasonIncome, &salesSeasonIncome,    &othersSeasonIncome,
              &totalSeasonIncome,       &lastWeekIncomeResume, &thisWeekIncomeResume,
              &monthIncomeResume,       &rentSeasonExpenses,   &foodSponsorSeasoExpenses,
              &playersSeasonExpenses,   &staffSeasonExpenses,  &othersSeasonExpenses,
              &hiringSeasonExpenses,    &totalSeasonExpenses,  &lastWeekExpensesResume,
              &thisWeekExpensesResume,  &monthExpensesResume})
            write(*label, 0);
        return;
    }
    const GameDate today = now();
    const WeekSpans weeks = WeekSpansOf(today);
    auto income = [&](const GameDate& start, const GameDate& end, FinancesType type) {
        return finances->GetResume(start, end, type, FinancesEntrySign::Income);
    };
    // Expense sums lose their sign here, as the labels show them as positive figures.
    auto expenses = [&](const GameDate& start, const GameDate& end, FinancesType type) {
        return std::fabs(finances->GetResume(start, end, type, FinancesEntrySign::Expense));
    };
    write(thisWeekIncomeResume, income(weeks.thisStart, weeks.thisEnd, FinancesType::All));
    write(thisWeekExpensesResume, expenses(weeks.thisStart, weeks.thisEnd, FinancesType::All));
    write(lastWeekIncomeResume, income(weeks.lastStart, weeks.lastEnd, FinancesType::All));
    write(lastWeekExpensesResume, expenses(weeks.lastStart, weeks.lastEnd, FinancesType::All));

    // From the month's first day to the season's end; without a season, to today.
    const GameDate start = firstOfMonth(today);
    const GameDate end = DB::CKYN_CalendarDAO::GetCurrentSeasonEndDate().value_or(today);
    const float from = core::ScheduleManager::GetDateToTime(start);
    const float to = core::ScheduleManager::GetDateToTime(end);
    // The totals come from queries over all kinds, not from adding up the breakdown lines.
    const float totalIncome =
        finances->GetResume(from, to, FinancesType::All, FinancesEntrySign::Income);
    const float totalExpenses =
        std::fabs(finances->GetResume(from, to, FinancesType::All, FinancesEntrySign::Expense));
    write(monthIncomeResume, totalIncome);
    write(monthExpensesResume, totalExpenses);

    // Each kind summed once per side over the span.
    auto incomeBy = finances->GetTimeBalance(from, to, FinancesEntrySign::Income);
    auto expensesBy = finances->GetTimeBalance(from, to, FinancesEntrySign::Expense);
    auto in = [&](FinancesType type) { return std::fabs(incomeBy[type]); };
    auto out = [&](FinancesType type) { return std::fabs(expensesBy[type]); };
    // Kinds gathered into the "others" line of both sides. A kind that gets a line of its own must
    // leave this list, or it would be shown twice.
    static constexpr FinancesType kOthers[] = {FinancesType::SpecialCharacters,
                                               FinancesType::Initial,
                                               FinancesType::Structures,
                                               FinancesType::Entrenamiento,
                                               FinancesType::Eventos,
                                               FinancesType::TeamTask,
                                               FinancesType::None};
    float othersIn = 0, othersOut = 0;
    for (FinancesType type : kOthers) {
        othersIn += in(type);
        othersOut += out(type);
    }
    write(mainSponsorSeasonIncome, in(FinancesType::Sponsor));
    write(matchSeasonIncome, in(FinancesType::Partido));
    write(bonusSeasonIncome, in(FinancesType::Bonus));
    write(tournamentsSeasonIncome, in(FinancesType::Torneo));
    write(salesSeasonIncome, in(FinancesType::Venta));
    write(othersSeasonIncome, othersIn);
    write(totalSeasonIncome, totalIncome);

    write(rentSeasonExpenses, out(FinancesType::Alquiler));
    write(foodSponsorSeasoExpenses, out(FinancesType::Comida));
    write(playersSeasonExpenses, out(FinancesType::SalarioJugadores));
    write(staffSeasonExpenses, out(FinancesType::SalarioEmpleados));
    write(othersSeasonExpenses, othersOut);
    write(totalSeasonExpenses, totalExpenses);
    // Two kinds share the hiring line; they are added with their signs and the sign is dropped
    // from the sum.
    write(hiringSeasonExpenses,
          std::fabs(expensesBy[FinancesType::Fichaje] + expensesBy[FinancesType::Clausulazo]));
}

void UICEOTeam_Finances::LoadActiveMonth() {
    club::GameMode_Finances* finances = club::GameMode_Finances::Get();
    club::GameMode_Finances::Rows income, expenses;
    // Without a ledger both lists stay empty and the charts are still drawn, with zero sums on the
    // smallest scale.
    if (finances) {
        // The last second of the month: from 1 April 00:00 the span ends on 30 April 23:59:59, so
        // nothing from 1 May gets in.
        const GameDate end = activeDate.addMonths(1).addSeconds(-1);
        income =
            finances->GetBalance(activeDate, end, FinancesType::All, FinancesEntrySign::Income);
        expenses =
            finances->GetBalance(activeDate, end, FinancesType::All, FinancesEntrySign::Expense);
    }
    if (incomefinancesMonth) incomefinancesMonth->Init(activeDate, income);
    if (expensesfinansesMonth) expensesfinansesMonth->Init(activeDate, expenses);
}

void UICEOTeam_Finances::OnPreviousMonth() {
    // activeDate is always the 1st, a day that exists in every month, so stepping back and forth
    // returns to the same date.
    activeDate = activeDate.addMonths(-1);
    LoadActiveMonth();
}

void UICEOTeam_Finances::OnNextMonth() {
    activeDate = activeDate.addMonths(1);
    LoadActiveMonth();
}

}  // namespace ui
