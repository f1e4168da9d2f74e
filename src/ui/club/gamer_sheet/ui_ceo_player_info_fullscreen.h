#pragma once

// The full-screen gamer sheet (CEO_PLAYER_INFO_FULLSCREEN): one house member on five tabs
// (statistics, overview of his problems, heroes, special mood and contract), with the row of
// house members to switch gamer without leaving it.

#include <vector>

#include "base/club/ceo_gamer_events.h"
#include "data/catalogs/gamer_data.h"
#include "ui/club/club_screen_tabs.h"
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
class UICEOPlayerInfo_Overview;
class UICEOPlayerInfo_Status;
class UICEOPlayerInfo_PanelContract;
class UICEOPlayerInfo_PanelBase;
class UICEOPlayerInfoFullScreen_PanelHeroes;
class UICEOPlayerInfoFullScreen_PanelSkills;
class UICEOPlayersInfoFullScreen_PanelPlayers;

class UICEOPlayerInfoFullScreen : public UIScreenBase {
  public:
    using Tabs = PlayerInfoFullScreenTabs;

    engine::Ref<UICEOPlayerInfo_Overview> overviewPanel;
    engine::Ref<UICEOPlayerInfo_Status> statusPanel;
    engine::Ref<UICEOPlayerInfoFullScreen_PanelHeroes> heroesPanel;
    engine::Ref<UICEOPlayerInfo_PanelContract> contractPanel;
    engine::Ref<UICEOPlayerInfoFullScreen_PanelSkills> skillsPanel;
    engine::Ref<UICEOPlayersInfoFullScreen_PanelPlayers> teamPlayers;
    engine::Ref<engine::ui::ToggleGroup> tabsParent;
    engine::Ref<engine::ui::Toggle> statsToggle, overviewToggle, heroesToggle, contractToggle,
        statusToggle;
    engine::Ref<UICEOCommonGamerAvatarBox> avatarBox;
    engine::Ref<engine::ui::Text> countryName;
    engine::Ref<engine::ui::Image> countryLogo;
    DB::CGamer_Data_CeoPtr gamerDataCeo;
    bool isSpecialState = false;
    Tabs currentTab = Tabs::Stats;

    // The tab to open with, shared by every sheet; back to `Stats` on every close.
    static Tabs& initialTab() { return ClubScreenTabs::playerInfoFullScreen; }

    void SetData(DB::CGamer_Data_CeoPtr gamer);
    void Open() override;
    void FillData() override;
    void ShowData() override {}
    void CloseScreen() override { CloseScreen(true); }
    void CloseScreen(bool raiseCloseEvent) override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    void SetInitialTab(Tabs tab);
    void ChangePlayer(const club::ChangePlayerInfoFullScreen& e);
    void ShowStatsBox(bool on);
    void ShowOverviewBox(bool on);
    void ShowStatusBox(bool on);
    void ShowHeroesBox(bool on);
    void ShowContractBox(bool on);
    void CloseAll();
    void RestoreFocus();
    void FocusOut();

    // The tab's panel, none for a tab the layout lacks.
    UICEOPlayerInfo_PanelBase* panelOf(Tabs tab) const;
    engine::ui::Toggle* toggleOf(Tabs tab) const;
    ConsolePadNavigation* padOf(Tabs tab) const;

  private:
    void showTab(Tabs tab, bool on);
    void bindToggles();
    void refreshStatusToggle();
    void fillCountry();
    void onChangePlayer(club::ChangePlayerInfoFullScreen& e);
    bool listening = false;
};

}  // namespace ui
