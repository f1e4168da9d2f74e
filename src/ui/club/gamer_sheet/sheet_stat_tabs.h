#pragma once

// The gamer sheet's statistics tab (skill points to spend on the four skills) and heroes tab
// (what the hero he prepares adds to each skill).

#include <array>
#include <string>
#include <vector>

#include "ui/club/gamer_card/ui_ceo_player_info_panels.h"
#include "ui/toolkit/reference_fields.h"

namespace engine::ui {
class Button;
class Image;
class Slider;
class Text;
}  // namespace engine::ui

namespace ui {

class UICEOPlayerInfoFullScreen_PanelSkills : public UICEOPlayerInfo_PanelBase {
  public:
    static constexpr int kMaxSkill = 100;

    engine::Ref<engine::ui::Slider> gamerXPSlider;
    engine::Ref<engine::ui::Text> unusedPointsText;
    engine::Ref<engine::GameObject> notMaxedPanel, maxedPanel;
    engine::Ref<engine::ui::Text> attackBaseText, defenseBaseText, buildingDamageBaseText,
        buildingDefenseBaseText;
    engine::Ref<engine::ui::Button> attackUpButton, defenseUpButton, buildingDamageUpButton,
        buildingDefenseUpButton;
    engine::Ref<engine::ui::Text> personality1Text, personality2Text, captainSkillTitle,
        captainSkillDesciption;
    engine::Ref<engine::ui::Slider> ceoRelationSlider;
    engine::Ref<engine::ui::Image> naturalPositionIcon;
    engine::Ref<engine::ui::Text> naturalPositionNameShort, naturalPositionName;

    static std::vector<toolkit::ReferenceField> referenceFields();

    void Init(DB::CGamer_Data_CeoPtr gamer) override;
    void FillGamerInfo();
    void SetupSkillButtons();
    void OnUpButtonClicked(int skillNum);

  private:
    std::array<engine::ui::Button*, 4> upButtons() const;
    void refreshUpButtons();
};

class UICEOPlayerInfoFullScreen_PanelHeroes : public UICEOPlayerInfo_PanelBase {
  public:
    engine::Ref<engine::ui::Slider> gamerXPSlider;
    engine::Ref<engine::ui::Text> gamerXPText, unusedPointsText;
    engine::Ref<engine::ui::Text> attackTotalText, defenseTotalText, buildingDamageTotalText,
        buildingDefenseTotalText;
    engine::Ref<engine::ui::Text> attackHeroText, defenseHeroText, buildingDamageHeroText,
        buildingDefenseHeroText;
    engine::Ref<engine::ui::Text> heroSelectedName;

    static std::vector<toolkit::ReferenceField> referenceFields();

    void Init(DB::CGamer_Data_CeoPtr gamer) override;
    void FillGamerInfo();
};

}  // namespace ui
