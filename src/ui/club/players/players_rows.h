#pragma once

// The rows of the roster's skills and positions tabs, and the two tab panels that fill one row
// per starter.

#include <vector>

#include "data/hub/table_fwd.h"
#include "ui/club/players/ui_ceo_players.h"

namespace engine::ui {
class Button;
class Image;
class Slider;
class Text;
}  // namespace engine::ui

namespace ui {

class UICEOCommonGamerAvatarBox;
class UICEOCommonGamerDataBox;

class UICEOPlayersSkillsGamer : public engine::Component {
  public:
    engine::Ref<UICEOCommonGamerAvatarBox> avatarBox;
    engine::Ref<UICEOCommonGamerDataBox> skillsBox;
    std::vector<engine::Ref<engine::ui::Button>> skillButtons;
    std::vector<engine::Ref<engine::ui::Text>> skillAmountTexts;
    engine::Ref<engine::ui::Text> remainingSkillPoints;
    engine::Ref<engine::ui::Slider> expSlider;
    engine::Ref<engine::GameObject> pointsEffect;
    DB::CGamer_Data_CeoPtr gamer;

    void Init(const DB::CGamer_Data_CeoPtr& gamerData);
    void InitListeners();
    void InitSkills();
    // `skill` 1 to 4.
    void onClickSkillUp(int skill);
};

class UICEOPlayersPositionsGamer : public engine::Component {
  public:
    engine::Ref<UICEOCommonGamerAvatarBox> avatarBox;
    engine::Ref<engine::GameObject> wrongPositionGO;
    engine::Ref<engine::ui::Image> currentPositionIcon;
    engine::Ref<engine::ui::Text> currentPositionText;
    DB::CGamer_Data_CeoPtr gamer;

    void Init(const DB::CGamer_Data_CeoPtr& gamerData);
};

// The club's starters, in contract order.
std::vector<DB::CGamer_Data_CeoPtr> clubStarters();

}  // namespace ui
