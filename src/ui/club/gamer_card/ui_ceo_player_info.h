#pragma once

// The gamer information card (CEO_PLAYER_INFO, also CEO_HUD_GAMER_INFO): one gamer of the club,
// of another team or free, with the actions that fit him: sell, dismiss and renew an own gamer;
// hire another, and discover his progression for a price. Several cards stack, one per gamer.

#include <vector>

#include "data/catalogs/gamer_data.h"
#include "ui/club/gamer_card/ui_ceo_player_info_panels.h"
#include "ui/framework/ui_screen_base.h"

namespace engine::ui {
class Image;
class Text;
class Toggle;
class ToggleGroup;
}  // namespace engine::ui

namespace ui {

class ConsolePadNavigation;
class UICEOCommonGamerAvatarBox;
class UICEOCommonGamerContractBox;
class UICEOPlayerInfo_PanelSell;

class UICEOPlayerInfo : public UIStackableScreenBase {
  public:
    engine::Ref<UICEOPlayerInfo_PanelSkills> skills;
    engine::Ref<UICEOPlayerInfo_PanelHeroes> heroes;
    engine::Ref<UICEOPlayerInfo_PanelStats> stats;
    engine::Ref<UICEOPlayerInfo_PanelHistory> history;
    engine::Ref<UICEOPlayerInfo_PanelSell> sellPanel;
    engine::Ref<engine::GameObject> contractPanel;
    engine::Ref<engine::ui::ToggleGroup> tabsParent;
    engine::Ref<engine::ui::Toggle> skillsButton, heroesButton, statsButton, Contractbutton;
    engine::Ref<engine::GameObject> myPlayerPanel, externalPlayerPanel, notEnoughFamePanel;
    engine::Ref<engine::ui::Text> notEnoughFameText;
    engine::Ref<engine::GameObject> unknownProgressionGO;
    engine::Ref<engine::ui::Text> discoverProgressionPriceText;
    engine::Ref<engine::ui::Button> discoverProgressionButton;
    engine::Ref<engine::GameObject> discoveredProgressionGO;
    engine::Ref<engine::ui::Text> finalAverageText;
    engine::Ref<engine::ui::Button> sellButton, fireButton, renewButton, hireButton;
    engine::Ref<UICEOCommonGamerAvatarBox> avatarBox;
    engine::Ref<UICEOCommonGamerContractBox> contractBox;
    engine::Ref<engine::ui::Text> teamName;
    engine::Ref<engine::ui::Image> teamLogo;
    engine::Ref<engine::ui::Text> countryName;
    engine::Ref<engine::ui::Image> countryLogo;
    engine::Ref<engine::GameObject> teamPadShortcut;
    engine::Ref<ConsolePadNavigation> padNavigation;
    DB::CGamer_Data_CeoPtr gamerDataCeo;
    // The market row the card was opened from, or none; it refreshes itself on the discovery
    // event.
    engine::Ref<engine::Component> gamerBox;

    // A missing row keeps the stored one.
    void SetData(DB::CGamer_Data_CeoPtr gamer, engine::Component* row = nullptr);
    void Init(DB::CGamer_Data_CeoPtr gamer);

    void Open() override;
    void FillData() override;
    void ShowData() override {}
    void CloseScreen() override { CloseScreen(true); }
    void CloseScreen(bool raiseCloseEvent) override;

    void CloseAll();
    void ShowSkillslBox(bool on);
    void ShowHeroesox(bool on);
    void ShowStatsBox(bool on);
    void ShowHistoryBox(bool on);
    void ShowContractBox(bool on);

    void InitProgressionInfo();
    void onClickDiscover();

    void OnSellButton();
    void OnFireButton();
    void OnRenewButton();
    void OnHireButton();

    void RefreshHUD();
    void ReturnFocus();
    void focusOut();

  private:
    void fillTeam();
    void fillCountry();
    void bindTabs();
    void bindActions();
    // The pad buttons of the team emblem, the discovery and the hire.
    void setPadShortcutsActive(bool active);
    // Closes the panels, this card and the HUD's copy of it.
    void closeCards();
};

}  // namespace ui
