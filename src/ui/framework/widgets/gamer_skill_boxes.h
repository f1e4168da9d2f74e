#pragma once

// A gamer's four skills with a hero preview: as numbers (data box) or as bars (sliders box). The
// preview adds the hero's stats for the gamer as the match engine computes them.

#include <array>
#include <vector>

#include "data/hub/table_fwd.h"
#include "engine/core/color.h"
#include "engine/core/object.h"

namespace engine::ui {
class Image;
class Slider;
class Text;
}  // namespace engine::ui

namespace ui {

// The gamer's skill at `index` (0 to 3; past 3 reads the fourth).
float gamerSkill(const DB::CGamer_Data_Ceo& gamer, int index);

// The hero's four stats for the gamer, in skill order (attack, defence, core attack, core
// defence).
std::array<int, 4> heroStatsForGamer(const DB::CCeo_List_Heroes& hero,
                                     const DB::CGamer_Data_Ceo& gamer);

class UICEOCommonGamerDataBox : public engine::Component {
  public:
    static constexpr float MAX_VAL = 250;

    engine::Ref<engine::ui::Text> skill1Text;
    engine::Ref<engine::ui::Text> skill2Text;
    engine::Ref<engine::ui::Text> skill3Text;
    engine::Ref<engine::ui::Text> skill4Text;

    DB::CGamer_Data_CeoPtr gamerData;
    // The gamer's penalty multiplier at the fill.
    float multiplier = 1;

    void Init(DB::CGamer_Data_CeoPtr gamer);
    // Each skill with the hero's stat, at most 250, and the change in brackets.
    void showHoverStats(const DB::CCeo_List_Heroes& hero);
    void clearHoverStats();
    // Each skill with the hero's stat, unclamped and without brackets.
    void setHeroStats(const DB::CCeo_List_Heroes& hero);
    void Show();
    void Hide();

  private:
    std::array<engine::ui::Text*, 4> texts() const;
    float base(int skill) const;
};

class UICEOCommonGamerSkillsSlidersBox : public engine::Component {
  public:
    static constexpr float MAX_VAL = 250;
    static constexpr engine::Color kBaseColor{1, 0.92156863f, 0.015686275f, 1};

    engine::Ref<engine::ui::Slider> skill1Slider;
    engine::Ref<engine::ui::Slider> skill2Slider;
    engine::Ref<engine::ui::Slider> skill3Slider;
    engine::Ref<engine::ui::Slider> skill4Slider;
    engine::Ref<engine::ui::Slider> bonus1Slider;
    engine::Ref<engine::ui::Slider> bonus2Slider;
    engine::Ref<engine::ui::Slider> bonus3Slider;
    engine::Ref<engine::ui::Slider> bonus4Slider;

    DB::CGamer_Data_CeoPtr gamerData;
    float multiplier = 1;
    engine::Color baseColor = kBaseColor;
    engine::Color positiveColor;
    engine::Color negativeColor;

    void Init(DB::CGamer_Data_CeoPtr gamer);
    // The preview bar shows the gain beyond the base bar, or the loss beyond a shortened one.
    void showHoverStats(const DB::CCeo_List_Heroes& hero);
    void clearHoverStats();
    // Works the hero's stats out for the gamer and shows nothing.
    void setHeroStats(const DB::CCeo_List_Heroes& hero);
    void Show();
    void Hide();

  private:
    void setBar(engine::ui::Slider* slider, float value, const engine::Color* fill);
    float base(int skill) const;
};

}  // namespace ui
