#pragma once

// The mood overlay (CHEATS_CEO_STATUS): one row per club gamer in the house, as many as it has
// rows, with the member's live mood, health, mood history, relationship and behaviour state.

#include <vector>

#include "ui/framework/ui_screen_base.h"

namespace engine::ui {
class Image;
class Slider;
class Text;
}  // namespace engine::ui
namespace house {
class CEOTeamMember;
}  // namespace house

namespace ui {

class UICheatCEOStatusGamer : public engine::Component {
  public:
    engine::Ref<engine::ui::Image> gamerImage;
    engine::Ref<engine::ui::Text> gamerName;
    engine::Ref<engine::ui::Slider> moodSlider, healthSlider, moodHistorialSlider, CEORelSlider,
        focusSlider, stressSlider, analysisSlider;
    engine::Ref<engine::ui::Text> moodValue, healthValue, moodHistorialValue, CEORelValue, stateVal;
    engine::Ref<house::CEOTeamMember> tm;
    bool enabled = false;

    // Shows that gamer's house member; the row stays empty without one.
    void Init(int gamerId);
    void update() override;
    void onDisable() override { enabled = false; }
};

class UICheatScreenCEOStatus : public UIScreenBase {
  public:
    std::vector<engine::Ref<UICheatCEOStatusGamer>> gamers;

    void FillData() override {}
    // One row per gamer in the house, in the team's order.
    void ShowData() override;
};

}  // namespace ui
