#pragma once

// The club screen (CEO_TEAM): the overview of the week's money, the staff, the gamers and the
// sponsors, and the tabs of the gamers, the staff (beside the house), the sponsor places and the
// relations with the league's other teams.

#include <memory>
#include <vector>

#include "base/time/game_date.h"
#include "data/hub/table_fwd.h"
#include "ui/club/club_screen_tabs.h"
#include "ui/framework/ui_screen_base.h"

namespace engine::ui {
class CanvasGroup;
class Image;
class Text;
class Toggle;
}  // namespace engine::ui

namespace DB {
class CCeo_List_HousesTeams;
}  // namespace DB

namespace club {
class CEORefreshGUIEvent;
}  // namespace club

namespace ui {

class ConsolePadBoxGroup;
class ConsolePadNavTop;
class ConsolePadNavigation;
class UICEOCommonSponsor;
class UICEOCommonStaff;
class UICEOPlayersMember;
class UICEOWebTeamRelations;

// A span of game time, both ends included.
struct TeamWeekSpan {
    core::GameDate start, end;
};

// A tab of the club screen: filled by the screen, shown and hidden by its toggle.
class UICEOTeam_BasePanel : public engine::Component {
  public:
    virtual void Init() = 0;
    virtual void Open();
    virtual void Close();
};

// This week's income and outlay, the money, the staff, the gamers and the sponsors.
class UICEOTeam_Overview : public UICEOTeam_BasePanel {
  public:
    engine::Ref<engine::ui::Text> incomeText, outlayText, balanceText;
    // Coach, marketing, psychologist.
    std::vector<engine::Ref<UICEOCommonStaff>> staffBox;
    std::vector<engine::Ref<UICEOCommonSponsor>> sponsorBox;
    std::vector<engine::Ref<UICEOPlayersMember>> memberBox;
    engine::Ref<ConsolePadNavigation> padNavigation;

    // From the Monday that starts the week of `now` (from tomorrow on a Sunday), 6.999 days.
    static TeamWeekSpan weekSpan(const core::GameDate& now);

    void Init() override;
    void Open() override;
    void Close() override;
    // Under gamepad control: the pad starts on the first gamer card; and lets go.
    void takeFocus();
    void releaseFocus();
};

// The gamers with the contract, statistics or data view of their cards.
class UICEOTeam_Players : public UICEOTeam_BasePanel {
  public:
    engine::Ref<engine::ui::Button> contractButton, statsButton, dataButton;
    std::vector<engine::Ref<UICEOPlayersMember>> memberBox;
    engine::Ref<ConsolePadNavigation> padNavigation;

    void Init() override;
    void Open() override;
    void Close() override;
    void ShowContract();
    void ShowStats();
    void ShowData();
    void takeFocus();
    void releaseFocus();
};

// The three staff posts, each hired only where the house or the story allows it.
class UICEOTeam_Staff : public UICEOTeam_BasePanel {
  public:
    // Coach, marketing, psychologist.
    std::vector<engine::Ref<UICEOCommonStaff>> staffBoxes;
    engine::Ref<ConsolePadBoxGroup> boxShortcutGroup;

    void Init() override;
    void Open() override;
    void Close() override;
    // Under gamepad control: the boxes' group chooses the first staff card; and lets go.
    void takeFocus();
    void releaseFocus();

  private:
    void joinBoxesToGroup();
};

// The three sponsor places; the second and third open with marketing staff of enough stars.
class UICEOTeam_Sponsors : public UICEOTeam_BasePanel {
  public:
    std::vector<engine::Ref<UICEOCommonSponsor>> sponsorBox;
    // The hire buttons of the second and third places.
    engine::Ref<engine::GameObject> HireSecondSponsorButton, HireThirdSponsortButton;
    engine::Ref<ConsolePadNavTop> gamepadNavTop;

    void Init() override;
    void Open() override;
};

// The club's house: its figures, which staff it takes, and the way to the structures screen.
class UICEOTeam_House : public UICEOTeam_BasePanel {
  public:
    engine::Ref<engine::ui::Text> houseName, alquilerText, internetText, costeMudanzaText,
        levelComponentsText, initiativeIncreaseText, maxfollowersText;
    // The coach, marketing and psychologist lines.
    std::vector<engine::Ref<engine::ui::CanvasGroup>> staff_texts;
    engine::Ref<engine::ui::Image> casaPhoto;
    engine::Ref<engine::ui::Button> allHousesButton;
    std::shared_ptr<DB::CCeo_List_HousesTeams> housedata;

    void Init() override;
    void OnAllHouses();
};

class UICEOTeam : public UIScreenBase {
  public:
    using Tabs = CEOTeamTabs;

    engine::Ref<engine::ui::Toggle> resumenButton, playersButton, staffButton, sponsorsButton,
        relationsButton;
    engine::Ref<UICEOTeam_Overview> overviewPanel;
    engine::Ref<UICEOTeam_Players> playersPanel;
    engine::Ref<UICEOTeam_Staff> staffPanel;
    engine::Ref<UICEOTeam_Sponsors> sponsorsPanel;
    engine::Ref<UICEOWebTeamRelations> relationsPanel;

    // The tab to open on, kept between openings.
    static Tabs& directTab() { return ClubScreenTabs::team; }

    void Open() override;
    void FillData() override;
    void ShowData() override {}
    void CloseScreen() override { CloseScreen(true); }
    void CloseScreen(bool raiseCloseEvent) override;
    void onEnable() override;
    void onDisable() override;

    void HideAllPanels();
    void ShowResumenBox();
    void ShowPlayersBox();
    void ShowStaffBox();
    void ShowSponsorBox();
    void ShowRelationsBox();
    void ReturnFocusToScreen();
    void FocusOut();
    // Another screen changed the club: every tab fills again.
    void OnRefreshGUI(club::CEORefreshGUIEvent& e);

  private:
    void wireToggles();
    void openOnDirectTab();
    void leaveGamepad();
    // The house panel has no field of the screen: it is found among the screen's parts.
    UICEOTeam_House* housePanel();
    bool listening_ = false;
};

}  // namespace ui
