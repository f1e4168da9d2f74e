#pragma once

// The roster's heroes tab: a row per starter with the heroes of his position and his mastery
// of each, and the hero detail view (also the screen CEO_HERO_DETAIL): a hero's lore, its base
// and gamer-adjusted combat values, mastery stars and skills, stepping through the heroes of
// its position.

#include <vector>

#include "data/hub/table_fwd.h"
#include "engine/core/object.h"
#include "engine/ui/widget_template.h"
#include "ui/club/players/ui_ceo_players.h"
#include "ui/framework/ui_screen_base.h"

namespace engine::ui {
class Button;
class Image;
class Slider;
class Text;
class Toggle;
}  // namespace engine::ui

namespace ui {

class UICEOCommonGamerAvatarBox;
class UICEOPlayersHeroes;

class UICEOPlayersHeroPanel : public UIScreenBase {
  public:
    using TextRef = engine::Ref<engine::ui::Text>;
    using ImageRef = engine::Ref<engine::ui::Image>;

    engine::Ref<engine::ui::Button> backButton;
    // The arrows through the heroes of the position.
    engine::Ref<engine::ui::Button> previousHeroButton, nextHeroButton;
    engine::Ref<engine::ui::Slider> expSlider;
    std::vector<engine::Ref<engine::GameObject>> domainStarsGOList;
    TextRef heroNameText, heroLore;
    ImageRef heroIconImage, sliderSkill1Image, sliderSkill2Image;
    std::vector<TextRef> bonusStatsTexts;
    TextRef heroSkill1Name, heroSkill1Desc, heroSkill2Name, heroSkill2Desc;
    ImageRef heroSkill1Image, heroSkill2Image;
    // 1 hero attack, 2 hero defense, 3 nexus attack, 4 nexus defense.
    TextRef statsBase1, statsBase2, statsBase3, statsBase4;
    TextRef statsBonus1, statsBonus2, statsBonus3, statsBonus4;
    TextRef statsTotal1, statsTotal2, statsTotal3, statsTotal4;

    DB::CGamer_Data_CeoPtr currentGamer;
    DB::CCeo_List_HeroesPtr currentHero;
    int thisScreenPositionFilter = 0;

    void Open() override;
    void FillData() override {}
    void ShowData() override {}
    void CloseScreen() override { CloseScreen(true); }
    void CloseScreen(bool raiseCloseEvent) override;
    bool IsViewOpen() const { return isOpen; }

    void Init(const DB::CGamer_Data_CeoPtr& gamer, const DB::CCeo_List_HeroesPtr& hero);
    void OnClickClose();
    void OnClickNextHero();
    void OnClickPreviousHero();
    // The current hero's index among the heroes of the position (by id); -1 when absent.
    int GetCurrentIndex() const;

  private:
    void SetStats();
    void SetSliderValues();
    void SetSkills();
    void SetButtons();
    void step(int offset);
    bool isOpen = false;
};

// One starter's row: his card and skills, and a toggle per hero of his position.
class UICEOPlayersHeroesGamer : public engine::Component {
  public:
    using TextRef = engine::Ref<engine::ui::Text>;
    using ImageRef = engine::Ref<engine::ui::Image>;

    engine::Ref<UICEOPlayersHeroes> uiParent;
    engine::Ref<UICEOCommonGamerAvatarBox> avatarBox;
    engine::Ref<engine::GameObject> skillPointsAvailable;
    std::vector<TextRef> skillAmountTexts;
    engine::Ref<engine::ui::Button> GamerSwitchButton;
    // Parallel, one per hero slot.
    std::vector<engine::Ref<engine::ui::Toggle>> selectHeroButtons;
    std::vector<TextRef> heroNames, heroExpTexts, heroRoleNames;
    std::vector<ImageRef> heroPortraits, heroRoleIcons;
    std::vector<engine::Ref<engine::GameObject>> maxedImages, heroLevelUpEffect;
    std::vector<engine::Ref<engine::ui::Slider>> heroLevelSlider, preHeroLevelSlider;

    DB::CGamer_Data_CeoPtr gamer;
    std::vector<DB::CCeo_List_HeroesPtr> heroes;

    void Init(const DB::CGamer_Data_CeoPtr& gamerData, UICEOPlayersHeroes& parent);
    void onClickSelectHero(int index);
    // With the detail view open: this gamer with his hero in the slot the view's hero holds.
    void OnClickGamerSwitchButton();
};

class UICEOPlayersHeroes : public UICEOPlayersTabPanel {
  public:
    std::vector<engine::Ref<UICEOPlayersHeroesGamer>> gamers;
    // The embedded detail view, made from the template on the first opening.
    engine::ui::WidgetTemplate heroPanelTemplate;
    engine::Ref<engine::GameObject> heroPanelParent;
    engine::Ref<UICEOPlayersHeroPanel> heroPanel;
    std::vector<DB::CGamer_Data_CeoPtr> gamersData;

    void Init() override;
    void onHeroSelected(const DB::CGamer_Data_CeoPtr& gamer, const DB::CCeo_List_HeroesPtr& hero);
    void onClickUpgradeHero();
};

}  // namespace ui
