#pragma once

// Small gamer facets beside the card: team energy and mood bars, and the statistics panel.

#include <vector>

#include "data/hub/table_fwd.h"
#include "engine/core/object.h"

namespace engine::ui {
class Slider;
class Text;
}  // namespace engine::ui

namespace ui {

class UICEOCommonGamerGeneralBox : public engine::Component {
  public:
    engine::Ref<engine::ui::Slider> energySlider;
    engine::Ref<engine::ui::Slider> moodSlider;
    // Left as the layout has them.
    engine::Ref<engine::ui::Slider> focoSlider;
    engine::Ref<engine::ui::Slider> teamworkSlider;

    DB::CGamer_Data_CeoPtr gamerDataCeo;

    // The club's team energy and the gamer's mood, each bar coloured by its value.
    void Init(DB::CGamer_Data_CeoPtr gamer);
    void Show();
    void Hide();
};

class UICEOCommonGamerStatsBox : public engine::Component {
  public:
    static constexpr const char* kCount = "99";
    static constexpr const char* kAverage = "9.9";

    engine::Ref<engine::ui::Text> gamesWonText;
    engine::Ref<engine::ui::Text> mvpText;
    engine::Ref<engine::ui::Text> killsText;
    engine::Ref<engine::ui::Text> deathsText;
    engine::Ref<engine::ui::Text> winsText;
    engine::Ref<engine::ui::Text> drawText;
    engine::Ref<engine::ui::Text> losesText;
    engine::Ref<engine::ui::Text> avarageText;

    DB::CGamer_Data_CeoPtr gamerData;

    // Placeholder figures: no record is read yet.
    void Init(DB::CGamer_Data_CeoPtr gamer);
    void Show();
    void Hide();
};

}  // namespace ui
