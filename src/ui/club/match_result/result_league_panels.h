#pragma once

// The result screen's league steps: the round's results of the club's league, newest first, and
// the league table after the round with its arrows and the leagues up and down.

#include <memory>
#include <vector>

#include "engine/core/object.h"

namespace DB {
class Ckyn_league_match_data;
class Ckyn_league_team;
}  // namespace DB

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace ui {

class UICEOMatchResultLeagueResultsItem : public engine::Component {
  public:
    engine::Ref<engine::ui::Text> leftTeamNameText;
    engine::Ref<engine::ui::Text> leftTeamResultText;
    engine::Ref<engine::ui::Image> leftTeamIconImage;
    engine::Ref<engine::ui::Text> rightTeamNameText;
    engine::Ref<engine::ui::Text> rightTeamResultText;
    engine::Ref<engine::ui::Image> rightTeamIconImage;
    engine::Ref<engine::GameObject> yourBoxGOLeft;
    engine::Ref<engine::GameObject> yourBoxGORight;

    void Init(const DB::Ckyn_league_match_data& match);
};

class UICEOMatchResultLeagueResults : public engine::Component {
  public:
    std::vector<engine::Ref<UICEOMatchResultLeagueResultsItem>> leagueResultsItem;
    engine::Ref<engine::ui::Button> nextButton;
    engine::Ref<engine::ui::Button> fastForwardButton;
    // The entry animation's length; it ends by showing the next button.
    float animationSeconds = 1.0f;

    void Init();
    void OnFinishedAnimating();

    void onEnable() override;
    void onDisable() override;

  private:
    engine::Routine animation();
};

class UICEOMatchResultLeagueTableItem : public engine::Component {
  public:
    engine::Ref<engine::ui::Image> shieldImage;
    engine::Ref<engine::ui::Image> flagImage;
    engine::Ref<engine::ui::Text> teamNameText;
    engine::Ref<engine::ui::Text> positionText;
    engine::Ref<engine::ui::Text> fameText;
    engine::Ref<engine::ui::Text> scoreText;
    engine::Ref<engine::GameObject> positionUpImage;
    engine::Ref<engine::GameObject> positionDownImage;
    engine::Ref<engine::GameObject> yourBoxGO;
    engine::Ref<engine::GameObject> positionImagePromote;
    engine::Ref<engine::GameObject> positionImageDemote;

    // Positions from 0; previous -1 when the team was not in the stored ranking.
    void Init(const DB::Ckyn_league_team& leagueTeam, int currentPosition, int previousPosition);
};

// One league up or down, beside the table.
class UICEOMatchResultLeagueInfo : public engine::Component {
  public:
    engine::Ref<engine::GameObject> parent;
    engine::Ref<engine::ui::Image> logoLeague;
    engine::Ref<engine::ui::Text> nameLeague;
    engine::Ref<engine::ui::Text> requiredFameText;
};

class UICEOMatchResultLeagueTableEffects : public engine::Component {
  public:
    std::vector<engine::Ref<UICEOMatchResultLeagueTableItem>> teamBox;
    engine::Ref<engine::ui::Button> nextButton;
    engine::Ref<engine::ui::Button> fastForwardButton;
    engine::Ref<UICEOMatchResultLeagueInfo> promoteLeague;
    engine::Ref<UICEOMatchResultLeagueInfo> demoteLeague;
    float rowSeconds = 0.2f;

    void Init();

    void onEnable() override;
    void onDisable() override;

  private:
    engine::Routine rows();
};

}  // namespace ui
