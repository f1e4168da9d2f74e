#pragma once

// The lane commands of the live match view: the player's board (an aggressivity slider per
// lane, a focus button per tower lane, a preview of the lane's chances) and the rival's
// read-only mirror of the computer's commands.

#include <vector>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "match/match_enums.h"

namespace engine::ui {
class Button;
class CanvasGroup;
class Slider;
class Text;
}  // namespace engine::ui

namespace match {
class CEOMatchRefreshIACommands;
}

namespace ui {

class UICEOMatchSimulatorGameButtons : public engine::Component {
  public:
    static constexpr int kLanes = 4;
    static constexpr int kFocusLanes = 3;
    // Slider steps: whole numbers from -2 to +2.
    static constexpr float kMinStep = -2;
    static constexpr float kMaxStep = 2;
    static constexpr float kLeastAggresivity = 0.2f;
    static constexpr float kPendingAlpha = 0.5f;

    std::vector<engine::Ref<engine::ui::Slider>> laneSliders;
    std::vector<engine::Ref<engine::ui::Text>> laneAgresiveTexts;
    std::vector<engine::Ref<engine::ui::CanvasGroup>> laneAgresiveTextsAlpha;
    std::vector<engine::Ref<engine::ui::Text>> laneAttackTexts;
    std::vector<engine::Ref<engine::ui::Text>> laneDefenseTexts;
    std::vector<engine::Ref<engine::ui::CanvasGroup>> laneAttackTextsAlpha;
    std::vector<engine::Ref<engine::ui::CanvasGroup>> laneDefenseTextsAlpha;
    std::vector<engine::Ref<engine::ui::Button>> laneFocusButtons;
    std::vector<engine::Ref<engine::GameObject>> laneFocusSelectedGOs;
    std::vector<engine::Ref<engine::GameObject>> laneFocusUnselectedGOs;

    // The round view of the match screen.
    engine::Ref<engine::Component> uiParent;
    float aggresivityMaxValue = 0;

    static match::LaneFight laneOfSlot(int slot);

    void Init(engine::Component* _uiParent);
    void restoreAlphaTexts();
    void onChangeTopValue(float vaalue) {
        onChangeLaneValue(vaalue, 0, match::LaneFight::TOP_LANE);
    }
    void onChangeMidValue(float vaalue) {
        onChangeLaneValue(vaalue, 1, match::LaneFight::MID_LANE);
    }
    void onChangeBotValue(float vaalue) {
        onChangeLaneValue(vaalue, 2, match::LaneFight::BOTTOM_LANE);
    }
    void onChangeJungValue(float vaalue) {
        onChangeLaneValue(vaalue, 3, match::LaneFight::DRAGON_LANE);
    }
    void onChangeLaneValue(float vaalue, int laneIndex, match::LaneFight lane);
    void onTopFocus() { onLaneFocus(0); }
    void onMidFocus() { onLaneFocus(1); }
    void onBotFocus() { onLaneFocus(2); }
    void disableAllfocus();

  private:
    void onLaneFocus(int slot);
    void showFocus(int slot, bool selected);
    void setAlpha(int slot, float alpha);
    // The lane's stance and its kill and survival chances at that slider value.
    void showLane(float value, int laneIndex, match::LaneFight lane);
    engine::Routine selectFirstSliderAtEndOfFrame();
};

class UICEOMatchSimulatorRivalCommands : public engine::Component {
  public:
    std::vector<engine::Ref<engine::ui::Slider>> laneSliders;
    std::vector<engine::Ref<engine::GameObject>> laneFocusSelectedGOs;
    std::vector<engine::Ref<engine::GameObject>> laneFocusUnselectedGOs;
    engine::Ref<engine::Component> uiParent;
    float aggresivityMaxValue = 0;

    void Init(engine::Component* _uiParent);
    void RefreshCommands(match::CEOMatchRefreshIACommands& e);
    void disableAllfocus();
    void restoreAlphaTexts() {}
    // The rival's board carries no command.
    void onChangeTopValue(float) {}
    void onChangeMidValue(float) {}
    void onChangeBotValue(float) {}
    void onChangeJungValue(float) {}
    void onChangeLaneValue(float, int, match::LaneFight) {}
    void onTopFocus() { disableAllfocus(); }
    void onMidFocus() { disableAllfocus(); }
    void onBotFocus() { disableAllfocus(); }

    void onDisable() override;
};

}  // namespace ui
