/*
 * Two panels of the gamer sheet and their helper widgets: one spends points on skills and explains
 * each skill in a popup, the other lets a hero card be chosen from the heroes of a lane. The sheet
 * drives both through UICEOPlayerInfo_PanelBase. To show a tab it closes its panels, then calls
 * Init with the gamer and Open on the chosen one; when the gamer changes on an open tab it calls
 * Init alone. In the heroes panel a card reports a choice through callbacks, which carry the
 * hero's row rather than its id.
 */
#pragma once

// The gamer sheet's statistics tab (skill points to spend on the four skills) and heroes tab
// (what the hero he prepares adds to each skill).

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "data/hub/table_fwd.h"
#include "match/ceo_game_info.h"
#include "ui/club/gamer_card/ui_ceo_player_info_panels.h"

namespace engine::ui {
class Button;
class Image;
class Slider;
class Text;
class Toggle;
}  // namespace engine::ui

namespace ui {

class ConsolePadNavigation;
class UICEOCommonHeroBox;
class UICEOCommonToggleExtension;

// The small window that explains one of the four skills.
class UICEOPlayerInfoFullScreen_PanelSkillsPopup : public engine::Component {
  public:
    engine::Ref<engine::GameObject> popup;
    engine::Ref<engine::ui::Button> closeButton;
    engine::Ref<engine::ui::Text> skillNameText, skillDescriptionText;
    engine::Ref<engine::ui::Image> skillIcon;

    void Init(match::CEOSkillType type);
    void onClose();
};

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
    engine::Ref<engine::ui::Button> attackInfoButton, defenseInfoButton, buildingDamageInfoButton,
        buildingDefenseInfoButton;
    engine::Ref<UICEOPlayerInfoFullScreen_PanelSkillsPopup> popup;
    engine::Ref<engine::ui::Text> personality1Text, personality2Text, captainSkillTitle,
        captainSkillDesciption;
    engine::Ref<engine::ui::Slider> ceoRelationSlider;
    engine::Ref<engine::ui::Image> naturalPositionIcon;
    engine::Ref<engine::ui::Text> naturalPositionNameShort, naturalPositionName;
    engine::Ref<ConsolePadNavigation> navigationPad;

    // Runs many times on one panel: when the sheet fills, again before each Open on a tab change,
    // and alone when the gamer changes. Whatever it adds, such as button listeners, has to replace
    // what an earlier call left.
    void Init(DB::CGamer_Data_CeoPtr gamer) override;
    // Can run twice without an Init in between, because the sheet's RestoreFocus opens the current
    // panel again.
    void Open() override;
    void FillGamerInfo();
    void SetupSkillButtons();
    void SetupInfoButtons();
    void OnUpButtonClicked(int skillNum);
    void onInfoButton(match::CEOSkillType type);

  private:
    // Plain pointers in one array, so that the four buttons can be handled in a loop. They own
    // nothing; the Refs above hold the buttons.
    std::array<engine::ui::Button*, 4> upButtons() const;
    void refreshUpButtons();
};

// One hero card of the heroes tab: choosing it makes the hero the one the gamer prepares.
class UICEOPlayerInfoFullScreen_PanelHeroesItem : public engine::Component {
  public:
    using HeroAction = std::function<void(const DB::CCeo_List_HeroesPtr&)>;

    engine::Ref<engine::ui::Toggle> toggle;
    engine::Ref<UICEOCommonToggleExtension> toggleExtension;
    engine::Ref<engine::ui::Button> moreInfoButton;
    int HeroId = 0;
    DB::CGamer_Data_CeoPtr gamerDataCEO;
    HeroAction onClickedToggleCallback, onClickedButtonCallback;

    // Both callbacks have the same type, so swapping onToggle and onButton still compiles: the
    // first belongs to choosing the hero, the second to the button for more information.
    void Init(DB::CGamer_Data_CeoPtr gamer, int heroId, HeroAction onToggle, HeroAction onButton);

  private:
    DB::CCeo_List_HeroesPtr hero() const;
    void onToggleChanged(bool on);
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
    engine::Ref<engine::ui::Image> heroesSelectedImage, heroSelectedSkill1Icon,
        heroSelectedSkill2Icon;
    engine::Ref<engine::ui::Text> heroSelectedSkill1Name, heroSelectedSkill2Name,
        heroSelectedSkill1Desc, heroSelectedSkill2Desc;
    engine::Ref<engine::ui::Toggle> topToggle, jungleToggle, midToggle, supportToggle, botToggle;
    engine::Ref<engine::GameObject> selectedTopGO, selectedJungleGO, selectedMidGO,
        selectedSupportGO, selectedBotGO;
    // Parallel: one item per hero card.
    std::vector<engine::Ref<UICEOCommonHeroBox>> heroBoxList;
    std::vector<engine::Ref<UICEOPlayerInfoFullScreen_PanelHeroesItem>> heroItems;
    // The heroes of the chosen lane; none until a lane is chosen.
    std::vector<DB::CCeo_List_HeroesPtr> filteredHeroList;
    // An empty filteredHeroList can't tell a lane without heroes from no lane chosen yet, so the
    // choice has its own flag.
    bool hasLaneList = false;
    engine::Ref<ConsolePadNavigation> navigationPad;

    void Init(DB::CGamer_Data_CeoPtr gamer) override;
    void Open() override;
    // The sheet closes its panels before it shows a tab, so this also runs on a panel that was not
    // open.
    void Close() override;
    void FillGamerInfo();
    void SetupHeroFilters();
    void setCurrentLaneFilter();
    void FillHeroInfo();
    void OnClickedHeroToggle(const DB::CCeo_List_HeroesPtr& hero);
    void OnClickedHeroMoreInfo(const DB::CCeo_List_HeroesPtr& hero);

  private:
    // Ties a lane's toggle to its selection mark and position number, so that the three can't
    // drift apart in separate lists. The pointers own nothing.
    struct Lane {
        engine::ui::Toggle* toggle;
        engine::GameObject* mark;
        int position;
    };
    std::array<Lane, 5> lanes() const;
    void showChosenHero(const DB::CCeo_List_HeroesPtr& hero);
    void focusFirstCard();
};

}  // namespace ui
