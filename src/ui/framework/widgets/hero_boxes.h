#pragma once

#include <memory>
#include <vector>

#include "data/hub/table_fwd.h"
#include "engine/core/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace engine::ui {
class CanvasGroup;
}

namespace ui {

// One hero skill of a hero card: icon, name and description, dimmed behind a lock while the
// gamer has not unlocked it.
class UICEOCommonHeroSkillBox : public engine::Component {
  public:
    static constexpr float kLockedAlpha = 0.2f;

    engine::Ref<engine::ui::Image> icon;
    engine::Ref<engine::ui::Text> name;
    engine::Ref<engine::ui::Text> description;
    engine::Ref<engine::GameObject> block;
    engine::Ref<engine::ui::CanvasGroup> canvasGroup;

    void Init(int skillId);
    void SetSkillStatus(bool isActive);
};

// A hero card, optionally for one gamer: his level with the hero, the skills that level
// unlocks and the hero's stats in his hands.
class UICEOCommonHeroBox : public engine::Component {
  public:
    static constexpr float kMaxLevel = 5;

    engine::Ref<engine::ui::Image> heroImage;
    engine::Ref<engine::ui::Text> nameText;
    engine::Ref<engine::ui::Text> levelText;
    engine::Ref<engine::ui::Slider> TotalLevelSlider;
    engine::Ref<engine::ui::Image> rolImage;
    engine::Ref<engine::ui::Text> rolNameText;
    engine::Ref<engine::ui::Image> heroSkill1Icon;
    engine::Ref<engine::ui::Image> heroSkill2Icon;
    engine::Ref<engine::ui::Text> heroSkill1Name;
    engine::Ref<engine::ui::Text> heroSkill2Name;
    engine::Ref<UICEOCommonHeroSkillBox> skill1;
    engine::Ref<UICEOCommonHeroSkillBox> skill2;
    engine::Ref<engine::ui::Text> lvlUpText;
    engine::Ref<engine::ui::Slider> lvlUpSlider;
    engine::Ref<engine::ui::Slider> preLvlSlider;
    // The last three are needed whenever `attackText` is wired.
    engine::Ref<engine::ui::Text> attackText;
    engine::Ref<engine::ui::Text> dodgeText;
    engine::Ref<engine::ui::Text> damageText;
    engine::Ref<engine::ui::Text> defenseText;

    bool wantsHeroPortrait = false;

    DB::CCeo_List_HeroesPtr hero;
    // The gamer of the last fill that had one.
    std::shared_ptr<DB::CGamer_Data_Ceo> gamerDataCeo;

    // Fills the card; without a gamer the one of an earlier fill is kept.
    void Init(const DB::CCeo_List_HeroesPtr& shownHero,
              const std::shared_ptr<DB::CGamer_Data_Ceo>& gamer);
    void hideLvlupInfo();
    void setLvlUp(float newLevel);
    void setBaseLvl(float level);
    void setBarExp(float baseAmount, float increment);
};

// A small panel of a hero's four base stats, shown near a hovered hero.
class UICEOCommonHeroInfo : public engine::Component {
  public:
    static constexpr float kLowestStat = 100;

    engine::Ref<engine::ui::Slider> ataSlider;
    engine::Ref<engine::ui::Slider> defSlider;
    engine::Ref<engine::ui::Slider> velSlider;
    engine::Ref<engine::ui::Slider> ArmSlider;
    // Part of the panel's layout; not filled.
    std::vector<engine::Ref<engine::ui::Image>> sinergies;
    std::vector<engine::Ref<engine::ui::Image>> countered;

    DB::CCeo_List_HeroesPtr hero;

    void Show(const DB::CCeo_List_HeroesPtr& shownHero);
    void Hide();
};

}  // namespace ui
