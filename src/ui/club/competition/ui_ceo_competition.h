#pragma once

#include <vector>

#include "data/hub/table_fwd.h"
#include "data/league/kyn_league_type.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "engine/ui/widget_template.h"
#include "ui/framework/ui_screen_base.h"

namespace engine::ui {
class Button;
class RectTransform;
}  // namespace engine::ui

namespace ui {

class UICEOCommonPlayoff;
class UICEOCommonResultsPanel;
class UICEOWebCompetitionsStandingTeam;

// The teams of the competition's latest edition as logos, and its prizes by place.
class UICEOCompetitionOverview : public engine::Component {
  public:
    engine::Ref<engine::ui::RectTransform> imageParent;
    std::vector<engine::Ref<engine::ui::Text>> rewardTexts;
    DB::KYNLeagueType type{};
    std::vector<engine::ui::Image*> teamIcons;
    bool isActive = false;

    void Init(DB::KYNLeagueType leagueType, DB::KYNConferences conference);
    void onEnable() override { isActive = true; }
    void onDisable() override { isActive = false; }
};

// One or two groups' standings.
class UICEOCompetitionGroups : public engine::Component {
  public:
    engine::Ref<engine::ui::RectTransform> parentGroup1, parentGroup2;
    std::vector<UICEOWebCompetitionsStandingTeam*> teamBoxes1, teamBoxes2;
    engine::Ref<engine::GameObject> groupBTitle, groupBListV;
    // The standings row that groups copy when they need more.
    engine::ui::WidgetTemplate rowTemplate;
    DB::KYNLeagueType type{};
    DB::KYNConferences conference{};

    void Init(DB::KYNLeagueType leagueType, DB::KYNConferences leagueConference);
    void FillGroup(const DB::Ckyn_league_data& league,
                   std::vector<UICEOWebCompetitionsStandingTeam*>& rows,
                   engine::ui::RectTransform* parent, int group);
};

// The club's part is over: the way home, or on to the next stage.
class UICEOCompetitionFinish : public engine::Component {
  public:
    engine::Ref<engine::ui::Button> goHomeButton;
    DB::Ckyn_league_dataPtr league;
    DB::KYNLeagueType type{};
    bool isActive = false;

    void Init();
    void onClickGoHome();
};

// The club at a tournament venue (CEO_COMPETITION_HUD): the next match or the way home, and the
// overview, standings and results tabs.
class UICEOCompetition : public UIScreenBase {
  public:
    VANTARO_NESTED_ENUM(CompetitionTabType, int, OVERVIEW = 0, RESULTS = 1, STANDING = 2);

    engine::Ref<engine::GameObject> nextMatchGO;
    engine::Ref<engine::ui::Button> overviewButton, tournamentButton, resultsButton, finishButton;
    engine::Ref<engine::ui::Image> overviewSelected, tournamentSelected, resultsSelected,
        finishSelected;
    engine::Ref<engine::ui::Text> dateText;
    engine::Ref<engine::ui::Image> rivalTeamImage;
    engine::Ref<engine::ui::Text> rivalnameText, rivalLevelText;
    engine::Ref<engine::ui::Button> playButton;
    engine::Ref<UICEOCompetitionOverview> overviewPanel;
    engine::Ref<UICEOCommonPlayoff> playoffPanel;
    engine::Ref<UICEOCommonResultsPanel> resultsPanel;
    engine::Ref<UICEOCompetitionGroups> groupsPanel;
    engine::Ref<UICEOCompetitionFinish> finishPanel;

    DB::Ckyn_league_match_dataPtr match;
    DB::Ckyn_league_dataPtr league;
    DB::KYNLeagueType type{};
    DB::KYNConferences conference{};
    bool isActive = false;

    void Init(CompetitionTabType tabType);
    void FillData() override {}
    void ShowData() override {}
    void onSelectOverview();
    void onSelectStanding();
    void onSelectResults();
    void onSelectFinish();
    void onPlayButton();
    void onEnable() override;
    void onDisable() override;

  private:
    void filltopBar();
    // The finish button with its marker.
    engine::GameObject* finishRoot() const;
    // Hides every panel and marker, then shows the chosen tab's.
    void selectTab(engine::ui::Button* button, engine::ui::Image* marker,
                   engine::GameObject* panel);
    bool playing_ = false;
};

}  // namespace ui
