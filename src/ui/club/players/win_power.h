#pragma once

// The win-power screen (CEO_WINPOWER): the club's name, emblem and initiative, four category
// bars and a box per starter.

#include <vector>

#include "data/hub/table_fwd.h"
#include "engine/core/object.h"
#include "ui/framework/ui_screen_base.h"

namespace engine::ui {
class Image;
class Slider;
class Text;
}  // namespace engine::ui

namespace ui {

// One starter: portrait, nick, level and mood.
class UICEOWinpowerGamer : public engine::Component {
  public:
    engine::Ref<engine::ui::Image> gamerImage;
    engine::Ref<engine::ui::Text> nameText, levelText;
    engine::Ref<engine::ui::Image> moodImage;
    engine::Ref<engine::ui::Text> moodText;
    engine::Ref<engine::ui::Slider> focusSlider, rivalStudySlider, chemistrySlider;
    engine::Ref<engine::ui::Text> rivalStudyText, chemistryText, focusText;
    // The box may still take its portrait.
    bool isActive = false;

    void Init(const DB::CGamer_Data_CeoPtr& gamer);
    void onDisable() override;
};

class UICEOWinpower : public UIScreenBase {
  public:
    engine::Ref<engine::ui::Image> teamImage;
    engine::Ref<engine::ui::Text> nameText, scoutingText, chemistryText, winpowerText, levelText,
        avglevelText, avgFocusText, avgMoodText, avgRivalStudyText, avgChemistryText, totalWPText;
    engine::Ref<engine::ui::Slider> avgFocusSlider, avgMoodSlider, avgRivalStudySlider,
        avgChemistrySlider;
    // One per main position, position i + 1 in box i.
    std::vector<engine::Ref<UICEOWinpowerGamer>> gamersBox;

    void FillData() override {}
    void ShowData() override;
};

}  // namespace ui
