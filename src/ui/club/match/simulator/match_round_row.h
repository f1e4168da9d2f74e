#pragma once

// A summary row of one round of a live match: status, kills, nexus life and both sides'
// tactics, the club's side on the left. Meant for a round list; the live match view places none.

#include <functional>
#include <vector>

#include "engine/core/object.h"

namespace engine {
class Animator;
namespace ui {
class Button;
class Image;
class Slider;
class Text;
}  // namespace ui
}  // namespace engine

namespace match {
class MatchRoundResult;
}  // namespace match

namespace ui {

class UICEOCommonTacticBox;

class UICEOMatchSimulatorRound : public engine::Component {
  public:
    struct Side {
        engine::Ref<engine::ui::Text> killsText;
        engine::Ref<engine::ui::Text> nexusHealthText;
        engine::Ref<engine::ui::Image> nexusImage;
        engine::Ref<engine::GameObject> attackEffect;
        engine::Ref<engine::ui::Text> damageText;
        engine::Ref<engine::ui::Slider> nexusSlider;
        engine::Ref<engine::Animator> killEffectAnim;
        engine::Ref<UICEOCommonTacticBox> tactic;
    };

    engine::Ref<engine::ui::Text> statusRoundText;
    Side left;
    Side right;
    engine::Ref<engine::GameObject> nextState;
    engine::Ref<engine::GameObject> currentState;
    engine::Ref<engine::GameObject> finishedState;
    engine::Ref<engine::ui::Button> selectTacticButton;
    int maxLife = 0;
    // Opens the match screen's tactic choice.
    std::function<void()> showTactic;

    void setNextRound();
    void setCurrent(std::function<void()> _showTactic);
    void setRoundResults(const match::MatchRoundResult& result);
    void refreshMyKills(int kills);
    void refreshRivalKills(int kills);
    void refreshMyNexusHP(float hp, float damage);
    void refreshRivalNexusHP(float hp, float damage);
    void disableDmgGOs();
    void setMyWinner();
    void setMyDefeat();
    void onShowTactic();

  private:
    void look(const engine::Ref<engine::GameObject>& state);
    void refreshKills(Side& side, int kills);
    engine::Routine nexusHP(Side* side, float hp);
    engine::Routine hideAttackEffects();
};

}  // namespace ui
