#pragma once

// The in-game web (CEO_WEB): the tabs of the news, the competitions, the team ranking and the
// gamer ranking; the competitions tab switches between the division menu and one league.

#include <vector>

#include "data/league/kyn_league_type.h"
#include "ui/framework/ui_screen_base.h"

namespace engine::ui {
class Toggle;
class ToggleGroup;
}  // namespace engine::ui

namespace ui {

class UICEOWeb;
class UICEOWebCompetitionsMenu;
class UICEOWebCompetitionsPanels;
class UICEOWebNews;
class UICEOWebRankingTeams;

class UICEOWebCompetitions : public engine::Component {
  public:
    engine::Ref<UICEOWebCompetitionsMenu> menuPanel;
    engine::Ref<UICEOWebCompetitionsPanels> competitionsPanels;
    bool competitionsPanelActive = false;
    engine::Ref<UICEOWeb> uiParent;

    void Init(UICEOWeb& parent);
    void OpenLeague(DB::KYNLeagueType type);
    void GetFocus();
};

class UICEOWeb : public UIScreenBase {
  public:
    engine::Ref<engine::ui::ToggleGroup> menuToggleGroup;
    engine::Ref<engine::ui::Toggle> newsToggle, competitionsToggle, rankingTeamsToggle,
        rankingGamersToggle;
    engine::Ref<UICEOWebNews> newsPanel;
    engine::Ref<UICEOWebCompetitions> competitionsPanel;
    engine::Ref<UICEOWebRankingTeams> rankingPanel;
    engine::Ref<UICEOWebRankingTeams> rankingGamersPanel;
    bool _isListening = false;

    void FillData() override {}
    void ShowData() override;
    void onEnable() override;
    void onDisable() override;

    void onNewsToggle(bool value);
    void onCompetitionsToggle(bool value);
    void onTeamsToggle(bool value);
    void onGamersToggle(bool value);
    void disableAllPanels();
    // This season's league of the type of that league; the menu for an unknown id.
    void openLeague(int leagueId);
    void openNews();
    void OnBackPressed();
    void GetFocus();
    void FocusOut();

  private:
    // Raises CEOHUDScreenOpenedClosed when the shown state changes.
    void announce(bool shown);
    bool opened_ = false;
    bool announced_ = false;
};

}  // namespace ui
