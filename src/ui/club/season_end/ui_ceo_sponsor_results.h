#pragma once

#include <memory>
#include <vector>

#include "engine/core/routine.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "ui/framework/ui_screen_base.h"

namespace ui {

class UICEOCommonSponsor;

// One sponsor slot of the results: its card, one or two goals with their marks and the bonus
// of each.
class UICEOSponsorResultsBox : public engine::Component {
  public:
    engine::Ref<engine::GameObject> filledBox;
    engine::Ref<engine::GameObject> emptyBox;
    engine::Ref<engine::GameObject> objectiveBox1;
    engine::Ref<engine::GameObject> activeObjectiveBox1;
    engine::Ref<engine::ui::Text> objectiveText1;
    engine::Ref<engine::ui::Text> resultText1;
    engine::Ref<engine::GameObject> doneBox1;
    engine::Ref<engine::GameObject> faileedBox1;
    engine::Ref<engine::GameObject> objectiveBox2;
    engine::Ref<engine::GameObject> activeObjectiveBox2;
    engine::Ref<engine::ui::Text> objectiveText2;
    engine::Ref<engine::ui::Text> resultText2;
    engine::Ref<engine::GameObject> doneBox2;
    engine::Ref<engine::GameObject> faileedBox2;
    engine::Ref<engine::GameObject> rewardBox;
    engine::Ref<engine::GameObject> activeRewardBox;
    engine::Ref<engine::GameObject> rewardMainObjectiveBox;
    engine::Ref<engine::GameObject> activeRewardMainObjectiveBox;
    engine::Ref<engine::ui::Text> rewardText;
    engine::Ref<engine::ui::Text> rewardMainObjectiveText;
    engine::Ref<UICEOCommonSponsor> sponsorCommon;

    // Shown again, the box starts over with every mark, highlight and reward hidden.
    void onEnable() override;
    void ObjectiveResult1(bool success);
    void ObjectiveResult2(bool success);
};

// The timed reveal of the sponsor results with its running total and speed-up.
class UICEOSponsorResultsEffects : public engine::Component {
  public:
    engine::Ref<engine::GameObject> totalRewardBox;
    engine::Ref<engine::GameObject> activeTotalRewardBox;
    engine::Ref<engine::ui::Text> totalRewardText;
    engine::Ref<UICEOSponsorResultsBox> sponsorBox1;
    engine::Ref<UICEOSponsorResultsBox> sponsorBox2;
    engine::Ref<UICEOSponsorResultsBox> sponsorBox3;
    engine::Ref<engine::ui::Button> nextButton;
    engine::Ref<engine::ui::Button> fastButton;
    std::vector<engine::Ref<engine::GameObject>> vfxGo;

    float speedScreen = 4;
    bool isQuickScreen = false;
    float duration = 0.8f;
    bool ownedSponsor2 = false;
    bool ownedSponsor3 = false;
    bool mainSponsorObjectiveSuccess = false;
    bool mainSponsorWinPercentageSuccess = false;
    bool secondarySponsor1WinPercentageSuccess = false;
    bool secondarySponsor2WinPercentageSuccess = false;
    float prizeMain1 = 0;
    float prizeMain2 = 0;
    float prizeSecondary1 = 0;
    float prizeSecondary2 = 0;

    void onEnable() override;
    // Leaving before the end puts the time scale back.
    void onDisable() override;
    void Init(const std::vector<bool>& achievedList, const std::vector<float>& prizeList);
    void Init(bool mainObjective, bool mainWinRate, bool secondary1WinRate, bool secondary2WinRate,
              float main1, float main2, float secondary1, float secondary2);
    void FastButton();
    void ResetTimeScale();

  private:
    engine::Routine Sequence();
    engine::Routine wait(float seconds);
    engine::Routine countTotal(int from, int to);
    engine::Routine secondaryBox(UICEOSponsorResultsBox* box, bool owned, bool success, int prize,
                                 int totalBefore);
};

// The season's sponsor results (CEO_SPONSOR_RESULTS): each contract judged against its goals,
// the main sponsor's objective bonus paid, and the reveal of what every sponsor gave.
class UICEOSponsorResults : public UIScreenBase {
  public:
    // The saved season whose objective bonus is booked already.
    static constexpr const char* kObjectiveBonusSeasonKey = "ceo_sponsor_objective_bonus_season";

    engine::Ref<engine::ui::Button> nextButton;
    engine::Ref<engine::ui::Text> sponsorsTotalPrizeText;
    std::vector<engine::Ref<UICEOSponsorResultsBox>> sponsorBoxes;
    engine::Ref<UICEOSponsorResultsEffects> effects;

    void FillData() override;
    void ShowData() override;
    void onEnable() override;
    void onDisable() override;
    void onClickContinue();

  private:
    // Pays the objective bonus once a season: a second opening shows it without paying again.
    void bookObjectiveBonus(float prize);
};

}  // namespace ui
