#pragma once

// The house structures screen (CEO_STRUCTURES): the current house's figures, the upgrades of
// its six task-area structures, and the bigger houses with what they ask for.

#include <memory>
#include <string>
#include <vector>

#include "data/hub/table_fwd.h"
#include "ui/club/club_screen_tabs.h"
#include "ui/framework/ui_screen_base.h"

namespace engine::ui {
class Button;
class CanvasGroup;
class Image;
class Slider;
class Text;
class Toggle;
}  // namespace engine::ui

namespace input {
class InputDeviceChangedEvent;
}  // namespace input

namespace DB {
class CCeo_List_HousesTeams;
class CCeo_List_Structures;
class CCeo_Structures;
}  // namespace DB

namespace core {
class CameraAnchor;
}  // namespace core

namespace ui {

class ConsolePadNavTop;
class UICEOCommonPopupInfo;
class UICEOInfoHouse;
class UICEOInfoHouseUpgradesPanel;

// A row of stars: the reachable maximum and the current value.
class UICEOInfoHouseStars : public engine::Component {
  public:
    engine::Ref<engine::ui::Slider> maxValue, currentValue;

    void Init(int current, int max);
};

// A tab of the screen: filled once per opening, shown and hidden with its toggle.
class UICEOInfoHousePanel : public engine::Component {
  public:
    virtual void Init() {}
    virtual void Show();
    virtual void Close();
};

class UICEOInfoHouseInfoPanel : public UICEOInfoHousePanel {
  public:
    engine::Ref<UICEOInfoHouseStars> coachLevel, psicLevel, publicRelLevel, bedroomLevel,
        relaxLevel, computerLevel, boardLevel, marketingLevel, scoutingLevel, sponsorLevel;
    engine::Ref<engine::ui::Text> weeklyRent, maxFollowers;
    engine::Ref<engine::ui::Image> houseIcon;

    void Init() override;
};

VANTARO_ENUM(HouseModes, int, CURRENT = 0, NEXT = 1, UNAVAILABLE = 2);

class UICEOInfoHouseNextHousePanelItem : public engine::Component {
  public:
    engine::Ref<engine::ui::Text> houseNameText, maxFollowersText, rentText, movingCostText,
        ceoLevelRequiredText;
    engine::Ref<engine::ui::Image> houseImage;
    engine::Ref<engine::GameObject> currentHouseTextGO, currentHouseFrameGO, movingCostGO,
        ceoLevelRequiredGO;
    engine::Ref<engine::ui::CanvasGroup> generalCanvasGroup;
    engine::Ref<UICEOInfoHouseStars> coachLevel, pyscLevel, publicRelLevel, structLevel,
        sponsorLevel;
    std::shared_ptr<DB::CCeo_List_HousesTeams> houseInfo;
    HouseModes mode = HouseModes::UNAVAILABLE;

    void Init(const std::shared_ptr<DB::CCeo_List_HousesTeams>& house);
    void SetMode(HouseModes newMode);
};

class UICEOInfoHouseNextHousePanel : public UICEOInfoHousePanel {
  public:
    // Item i shows house i + 2: the first house is never listed.
    std::vector<engine::Ref<UICEOInfoHouseNextHousePanelItem>> houseItems;

    void Init() override;
    void Show() override;
};

class UICEOInfoHouseUpgradesPanelItem : public engine::Component {
  public:
    engine::Ref<engine::ui::Text> title, totalBonusText, currentLevelText, priceText,
        priceTextTitle, upgradeButtonText, upgradeBuffText, evolvePriceText, evolveButtonText,
        repairPriceText, repairPriceTextTitle;
    engine::Ref<engine::ui::Image> iconImage;
    engine::Ref<engine::ui::Button> tooltipButton, upgradeButton, evolveButton, repairButton;
    engine::Ref<engine::GameObject> upgradedMaxGO, upgradeBoxGO, evolveGO, brokenGO;
    engine::Ref<engine::ui::Slider> upgradeSlider;
    // The screen's popup, through the panel.
    engine::Ref<UICEOInfoHouse> parent;
    engine::Ref<UICEOInfoHouseUpgradesPanel> upgradesPanel;
    std::string teamTaskId;
    std::shared_ptr<DB::CCeo_List_Structures> currentStructure;
    // Its saved state; none when the area has no built structure.
    std::shared_ptr<DB::CCeo_Structures> upgrade;
    bool canUpgrade = false;
    bool canRepair = false;
    float upgradePrice = 0;
    core::CameraAnchor* cameraAnchor = nullptr;
    std::string desc;

    void Init(const std::string& _teamTaskId, UICEOInfoHouse* _parent,
              UICEOInfoHouseUpgradesPanel* _upgradesPanel);
    void UpdateDescription();
    void RefreshStatus();
    void SetStatus(bool isUpgraded);
    void OnClickUpgrade();
    void OnClickEvolve();
    void onClickRepair();
    void GotoZone();
    void showTooltip();

  private:
    void bindOnce(engine::ui::Button* button, void (UICEOInfoHouseUpgradesPanelItem::*click)());
};

class UICEOInfoHouseUpgradesPanel : public UICEOInfoHousePanel {
  public:
    engine::Ref<UICEOInfoHouse> parent;
    engine::Ref<UICEOInfoHouseUpgradesPanelItem> relaxItem, trainingItem, initiativeItem, hypeItem,
        scoutingItem, bedsItem;
    engine::Ref<UICEOCommonPopupInfo> uiPopupInfo;
    std::string relaxIcon, trainingIcon, iniciativeIcon, hypeIcon, scoutingIcon, bedsIcon;

    void Init() override;
    void Show() override;
    void Close() override;
    // The popup with the task's icon (the relax icon for any other task); texts localised.
    void ShowPopupInfo(const std::string& teamTaskId, const std::string& titleText,
                       const std::string& description);
    void focusBeds();
};

class UICEOInfoHouse : public UIScreenBase {
  public:
    engine::Ref<UICEOInfoHouseInfoPanel> infoPanel;
    engine::Ref<UICEOInfoHouseUpgradesPanel> upgradesPanel;
    engine::Ref<UICEOInfoHouseNextHousePanel> nextHousePanel;
    engine::Ref<engine::ui::Toggle> infoHouseToggle, upgradesToggle, nextHouseToggle;
    bool infoInitialized = false;
    bool upgradesInitialized = false;
    bool nextHouseInitialized = false;
    engine::Ref<ConsolePadNavTop> consoleNav;

    // The tab to open on, kept between openings.
    static InfoHouseTabType& directTab() { return ClubScreenTabs::infoHouse; }

    void awake() override;
    void Open() override;
    void CloseScreen() override { CloseScreen(true); }
    void CloseScreen(bool raiseCloseEvent) override;
    void FillData() override;
    void ShowData() override {}
    void onEnable() override;
    void onDisable() override;

    void OnInputDeviceChanged(input::InputDeviceChangedEvent& e);
    // Chooses a tab as its toggle does.
    void openTab(InfoHouseTabType tab);

  private:
    void wireToggles();
    void closePanels();
    void findConsoleNav();
    bool listening_ = false;
    bool navLookedFor_ = false;
};

}  // namespace ui
