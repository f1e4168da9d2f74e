#pragma once

// What a story task changed (TASK_RESULTS): one row per changed value, added a quarter of a
// second apart in real time, the newest on top.

#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/ui/widget_template.h"
#include "ui/framework/locale_text.h"
#include "ui/framework/ui_screen_base.h"

namespace engine::ui {
class Slider;
}  // namespace engine::ui

namespace ui {

class UITaskResultsRewardItem : public engine::Component {
  public:
    engine::Ref<TextZanth> rewardTitleText;
    engine::Ref<TextZanth> rewardAmountText;
    engine::Color positiveColor{0.3f, 0.8f, 0.35f, 1};
    engine::Color negativeColor{0.9f, 0.3f, 0.3f, 1};

    // The amount as a whole number with its suffix, coloured positive from 1 up.
    void SetReward(const std::string& titleKeyLabel, int rewardAmount, const std::string& suffix);
};

class UITaskResults : public UIScreenBase {
  public:
    static constexpr float kRowSeconds = 0.25f;

    engine::Ref<engine::ui::Slider> loadingSlider;
    engine::Ref<engine::GameObject> rewardItemsHolder;
    engine::ui::WidgetTemplate rewardsItemPrefab;

    void SetResults(int energyDiff, int moodDiff, int relationshipDiff, int examDiff,
                    int minutesTaken);
    void FillData() override {}
    void ShowData() override {}

  private:
    engine::Routine addRows(int energyDiff, int moodDiff, int relationshipDiff, int examDiff,
                            int minutesTaken);
    void addRow(const std::string& titleKey, int amount, const std::string& suffix);
};

}  // namespace ui
