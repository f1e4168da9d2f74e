#pragma once

#include <functional>
#include <vector>

#include "data/hub/table_fwd.h"
#include "engine/core/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace ui {

class UICEOCommonTacticSkillBox;

// The card of one team tactic: its type, its two tactical skills and, by use, the club's level
// in it, the way to the next level and a level-up marker.
class UICEOCommonTacticBox : public engine::Component {
  public:
    using OnTacticSelected = std::function<void(UICEOCommonTacticBox&)>;
    static constexpr float kMaxLevel = 5;
    static constexpr float kExpScale = 100;

    engine::Ref<engine::ui::Text> nameText;
    engine::Ref<engine::ui::Text> typeText;
    engine::Ref<engine::ui::Slider> teamWorkSlider;
    engine::Ref<engine::ui::Slider> expSlider;
    std::vector<engine::Ref<engine::ui::Image>> priorityImages;
    std::vector<engine::Ref<UICEOCommonTacticSkillBox>> tacticSkillBoxes;
    engine::Ref<engine::ui::Button> tacticButton;
    engine::Ref<engine::ui::Image> selectedImage;
    engine::Ref<engine::ui::Text> levelUpText;
    engine::Ref<engine::ui::Slider> levelUpSlider;
    engine::Ref<engine::ui::Slider> progressSlider;
    // Part of the card's layout; the box does not switch them.
    engine::Ref<engine::GameObject> lockedPanel;
    engine::Ref<engine::GameObject> unlockedPanel;

    DB::CCeo_Tactics_QorPtr tactic;
    // The team training screen in the training-choice use, else none.
    engine::Ref<engine::Component> uiTeamTraining;
    OnTacticSelected OnTacticButtonSelected;

    // Training choice: a click hands the tactic to the training screen and marks the box.
    void Init(const DB::CCeo_Tactics_QorPtr& shownTactic, engine::Component* teamTraining);
    // The level-up bar shows the next level when the next training raises the club's level.
    void SetFutureLevel();
    void setNotSelected();
    // A click calls `onSelected` with the box; without one the button does nothing.
    // `unlocks` (what scouting revealed) is not used.
    void InitAsPreview(const DB::CCeo_Tactics_QorPtr& shownTactic, OnTacticSelected onSelected,
                       const std::vector<int>& unlocks = {});
    // One gamer's level in the tactic (his mastery row is made when missing).
    void InitAsIndividualPreview(const DB::CCeo_Tactics_QorPtr& shownTactic, int gamerId);
    // The club's level after a training, with the new level over the old one on a level-up.
    void InitAsResult(const DB::CCeo_Tactics_QorPtr& shownTactic, bool levelUp);

  private:
    void fillName();
    void fillSkills();
};

}  // namespace ui
