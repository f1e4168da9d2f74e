#pragma once

// The selected gamer's level-up and captaincy panel beside the line-up: his card, skill
// experience and points, skills, heroes, contract role and the captain talent's cool-down.

#include <vector>

#include "base/util/enum_util.h"
#include "data/hub/table_fwd.h"
#include "engine/core/object.h"

namespace engine {
class Animator;
}  // namespace engine
namespace engine::ui {
class Button;
class Image;
class Slider;
class Text;
}  // namespace engine::ui

namespace ui {

class UICEOCommonGamerAvatarBox;
class UICEOCommonGamerDataBox;
class UICEOCommonGamerHeroesBox;
class UICEOPlayersAlineacion;

class UICEOPlayersLevelUp : public engine::Component {
  public:
    VANTARO_NESTED_ENUM(SkillState, int, ACTIVE = 0, INACTIVE = 1, COOLDOWN = 2);

    using TextRef = engine::Ref<engine::ui::Text>;
    using ObjectRef = engine::Ref<engine::GameObject>;

    engine::Ref<UICEOCommonGamerAvatarBox> gamerBox;
    engine::Ref<engine::Animator> skillPointsAnim;
    TextRef skillPointsText;
    engine::Ref<engine::ui::Slider> skillXpSlider;
    engine::Ref<UICEOCommonGamerDataBox> skillsBox;
    std::vector<engine::Ref<engine::ui::Button>> addSkillPointButton;
    engine::Ref<UICEOCommonGamerHeroesBox> heroesBox;
    std::vector<engine::Ref<engine::ui::Button>> addHeroPointButton;
    ObjectRef heroUpgradeBlockingPanel;
    ObjectRef skillStateActive, skillStateCooldown, skillStateInactive;
    engine::Ref<engine::ui::Button> setCapitainButton;
    engine::Ref<engine::ui::Image> roleTypeImage;
    // Optional: the role's name, the talent's title and description, the remaining time's text.
    TextRef roleTypeText;
    TextRef captainSkillTypeTitleText;
    TextRef captainSkillTypeDescriptionText;
    TextRef captainSkillCooldownRemainingText;
    TextRef captainSkillCooldownRemainingTimeText;
    TextRef captainSkillCooldownRemainingNumberText;
    engine::Ref<engine::ui::Slider> captainSkillCooldownRemainingSlider;
    ObjectRef captainSkillCooldownReady;

    DB::CGamer_Data_CeoPtr gamer;
    engine::Ref<UICEOPlayersAlineacion> uiPlayers;

    void Init(const DB::CGamer_Data_CeoPtr& gamerData, UICEOPlayersAlineacion& line);
    // The card's rating and the role section, after a drop.
    void refreshGamerLevel();
    void InitHeroes();
    void InitSkills();
    void SetButtonListeners();
    void refreshRoleType();
    void ChangeSkillState(SkillState skillState);
    // `skillNum` 1 to 4.
    void onClickSkillUp(int skillNum);
    void onClickHeroUp(int heroIndex);
    // Makes the shown gamer the club's captain.
    void setCapitain();

    // The cool-down left, in days, as its whole number and the unit's localisation key.
    struct RemainingTime {
        int number = 0;
        const char* unitKey = "";
    };
    static RemainingTime remainingTime(float daysLeft);
};

}  // namespace ui
