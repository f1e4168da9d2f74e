#pragma once

#include <functional>
#include <vector>

#include "data/hub/table_fwd.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "ui/framework/ui_screen_base.h"

namespace engine::ui {
class Button;
class Slider;
}  // namespace engine::ui

namespace ui {

class UICEOCommonSponsor;

// A starter's training gains of the last seven days.
class UICEOWeekSummaryGamerBox : public engine::Component {
  public:
    engine::Ref<engine::ui::Text> skillPointsText, heroPointsText;
    engine::Ref<engine::GameObject> levelUpGo, levelDownGo;
    DB::CGamer_Data_CeoPtr gamerDataCEO;

    void Init(const DB::CGamer_Data_CeoPtr& gamer);
};

// One of the club's current competitions with its place and record in the club's division.
class UICEOWeekSummaryCompetitionBox : public engine::Component {
  public:
    engine::Ref<engine::ui::Text> nameText;
    engine::Ref<engine::ui::Image> competitionImage;
    engine::Ref<engine::ui::Text> winsText, defeatsText, posText;
    DB::Ckyn_league_dataPtr league;

    // None hides the box.
    void Init(const DB::Ckyn_league_dataPtr& shown);
};

// One money category of the week.
class UICEOWeekSummaryEconomyBox : public engine::Component {
  public:
    engine::Ref<engine::ui::Text> moneyText;
    std::vector<DB::CCeo_FinancesPtr> balance;

    void Init(const std::vector<DB::CCeo_FinancesPtr>& entries);
    void Init(float amount) { SetMoney(amount); }
    void SetMoney(float amount);
};

// The main sponsor and up to two secondaries with the week's event counts.
class UICEOWeekSummarySponsorsBox : public engine::Component {
  public:
    engine::Ref<UICEOCommonSponsor> mainSponsor, secondarySponsor1, secondarySponsor2;
    engine::Ref<engine::GameObject> secondarySponsorsGO, secondarySponsor1GO, secondarySponsor2GO;
    engine::Ref<engine::ui::Text> secondarySponsorsAssistedEventsText,
        secondarySponsorsCreatedEventsText;

    // The club's active contracts.
    void Init();
    // The first main contract on the main card, the first two secondaries on theirs.
    void Show(const std::vector<DB::CCeo_Sponsor_StatePtr>& active);
};

// The week's end (CEO_WEEK_SUMMARY): training gains, competitions, money, fame and sponsors.
class UICEOWeekSummary : public UIScreenBase {
  public:
    std::vector<UICEOWeekSummaryGamerBox*> gamersBox;
    std::vector<UICEOWeekSummaryCompetitionBox*> competitionsBox;
    std::vector<UICEOWeekSummaryEconomyBox*> economiesBox;
    engine::Ref<UICEOWeekSummarySponsorsBox> sponsorBox;
    engine::Ref<engine::ui::Text> famePointsText, fameDifferenceText;
    engine::Ref<engine::ui::Slider> fameSlider;
    engine::Ref<engine::ui::Text> fameStatusText;
    engine::Ref<engine::ui::Button> schedulebutton;
    std::function<void()> afterWeeklySummaryCallback;

    void Open() override;
    void FillData() override;
    void ShowData() override {}
    void CloseScreen() override;
    using UIScreenBase::CloseScreen;
    void SetCallback(std::function<void()> action) {
        afterWeeklySummaryCallback = std::move(action);
    }
    void OnSchedulebutton();

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    // The week the summary opened at `now` covers: from the anchor's day of the month at 10:12
    // seven days back, to the anchor at 10:11.
    struct Week {
        float start = 0, end = 0;
    };
    static Week WeekOf(float now);

  private:
    void fillGamers();
    void fillCompetitions();
    void fillEconomy();
    void fillFame();
    void announce(bool shown);
    bool opened_ = false;
    bool announced_ = false;
};

}  // namespace ui
