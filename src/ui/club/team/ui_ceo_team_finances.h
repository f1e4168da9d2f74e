#pragma once

// The finances screen (CEO_FINANCES): this week's, last week's and the month's income and
// expenses, the breakdown by kind up to the season's end, and two charts with a bar per day of
// the month shown, stepped back and forth month by month.

#include <vector>

#include "base/time/game_date.h"
#include "club/game_mode_finances.h"
#include "engine/ui/event_handlers.h"
#include "ui/framework/ui_screen_base.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace ui {

class UICEOTeam_Finances_Month;

// One day of a chart: its bar grows with the day's sum over the chart's scale.
class UICEOTeam_Finances_MonthBar : public engine::Component,
                                    public engine::ui::PointerEnterHandler,
                                    public engine::ui::PointerExitHandler {
  public:
    engine::Ref<UICEOTeam_Finances_Month> parent;
    // The first image among the bar's children when not set.
    engine::Ref<engine::ui::Image> barImage;
    float amount = 0;
    core::GameDate date;
    float maxAmount = 0;

    // A day already reached shows at least 5 % of the bar.
    static constexpr float kReachedDayFill = 0.05f;

    void Init(UICEOTeam_Finances_Month* chart, const core::GameDate& day, float dayAmount,
              float scaleTop);
    void onPointerEnter(engine::ui::PointerEventData& data) override;
    void onPointerExit(engine::ui::PointerEventData&) override {}
};

// A chart of one month: its name, the scale labels (bottom to top) and a bar per day.
class UICEOTeam_Finances_Month : public engine::Component {
  public:
    engine::Ref<engine::ui::Text> monthName;
    std::vector<engine::Ref<engine::ui::Text>> labels;
    std::vector<engine::Ref<UICEOTeam_Finances_MonthBar>> bars;
    float maxAmount = 0;

    // The scale's top for the largest absolute day sum.
    static float ScaleFor(float largestDaySum);

    void Init(const core::GameDate& monthDate, const club::GameMode_Finances::Rows& movements);
    void ShowBarDetail(const UICEOTeam_Finances_MonthBar& bar);
    void HideBarDetail() {}

  private:
    bool barsLookedUp_ = false;
};

class UICEOTeam_Finances : public UIScreenBase {
  public:
    engine::Ref<engine::ui::Button> prevMonth, nextMonth;

    engine::Ref<engine::ui::Text> mainSponsorSeasonIncome, matchSeasonIncome, bonusSeasonIncome,
        tournamentsSeasonIncome, salesSeasonIncome, othersSeasonIncome, totalSeasonIncome,
        lastWeekIncomeResume, thisWeekIncomeResume, monthIncomeResume;
    engine::Ref<UICEOTeam_Finances_Month> incomefinancesMonth;

    engine::Ref<engine::ui::Text> rentSeasonExpenses, foodSponsorSeasoExpenses,
        playersSeasonExpenses, staffSeasonExpenses, othersSeasonExpenses, hiringSeasonExpenses,
        totalSeasonExpenses, lastWeekExpensesResume, thisWeekExpensesResume, monthExpensesResume;
    engine::Ref<UICEOTeam_Finances_Month> expensesfinansesMonth;

    // The first day (00:00) of the month the charts show.
    core::GameDate activeDate;

    // This week and last week for the date: [start, end] of each.
    struct WeekSpans {
        core::GameDate thisStart, thisEnd, lastStart, lastEnd;
    };
    static WeekSpans WeekSpansOf(const core::GameDate& now);

    void FillData() override {}
    void ShowData() override;
    void onDestroy() override;

    void LoadGeneralData();
    void LoadActiveMonth();
    void OnPreviousMonth();
    void OnNextMonth();

  private:
    bool announced_ = false;
};

}  // namespace ui
