#pragma once

// The roster screen (CEO_PLAYERS): the line-up, skills, heroes and positions tabs.

#include <vector>

#include "ui/framework/ui_screen_base.h"

namespace engine::ui {
class Toggle;
}  // namespace engine::ui
namespace club {
class CEOHistoryActionEvent;
}  // namespace club

namespace ui {

class UICEOPlayersAlineacion;
class UICEOPlayersSkills;
class UICEOPlayersHeroes;
class UICEOPlayersPositions;
class UICEOPlayersSkillsGamer;
class UICEOPlayersPositionsGamer;

// A tab of the roster: filled when it opens.
class UICEOPlayersTabPanel : public engine::Component {
  public:
    virtual void Init();
};
// A skill row per starter, in contract order.
class UICEOPlayersSkills : public UICEOPlayersTabPanel {
  public:
    std::vector<engine::Ref<UICEOPlayersSkillsGamer>> gamerBoxes;
    void Init() override;
};
// A position row per starter, by current position.
class UICEOPlayersPositions : public UICEOPlayersTabPanel {
  public:
    std::vector<engine::Ref<UICEOPlayersPositionsGamer>> gamers;
    void Init() override;
};

class UICEOPlayers : public UIScreenBase {
  public:
    engine::Ref<UICEOPlayersAlineacion> uiAlineacion;
    engine::Ref<UICEOPlayersSkills> uiSkills;
    engine::Ref<UICEOPlayersHeroes> uiHeroes;
    engine::Ref<UICEOPlayersPositions> uiPositions;
    engine::Ref<engine::ui::Toggle> alineacionToggle, skillsToggle, heroesToggle, positionsToggle;
    // Line-up, skills, heroes, positions.
    std::vector<engine::Ref<engine::GameObject>> tabsGO;
    bool comingFromMatch = false;

    void Open() override;
    void FillData() override;
    void ShowData() override {}
    void CloseScreen() override;
    void CloseScreen(bool raiseCloseEvent) override;

    void OnOpenAlineacion();
    void OnOpenSkills();
    void OnOpenHeroes();
    void OnOpenPositions();
    // The match day leads on to the pre-match screen; called once the screen is shown.
    void setComingFromMatch();
    void onNextButton();
    static void RefreshHUD();

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    void OnHistoryAction(club::CEOHistoryActionEvent& e);

  private:
    void InitToggles();
    void openTab(int index);
    void focusTopBox();
    bool listening_ = false;
};

}  // namespace ui
