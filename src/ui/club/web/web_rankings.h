#pragma once

// The web's ranking pages: every team of the world by ranking points with the club's place
// pinned, and the starting gamers of one region by their own points, at most 160.

#include <string>
#include <vector>

#include "data/hub/table_fwd.h"
#include "data/league/kyn_league_type.h"
#include "engine/core/color.h"
#include "engine/core/object.h"
#include "engine/ui/widget_template.h"

namespace engine::ui {
class Button;
class Image;
class Slider;
class Text;
}  // namespace engine::ui

namespace ui {

class UICEODropdown;

// One ranking row (and the pinned box of the club).
class UICEOWebRankingTeamsBox : public engine::Component {
  public:
    engine::Ref<engine::GameObject> statusUpGo;
    engine::Ref<engine::ui::Text> statusUpText;
    engine::Ref<engine::GameObject> statusDownGo;
    engine::Ref<engine::ui::Text> statusDownText;
    engine::Ref<engine::GameObject> statusStayGo;
    engine::Ref<engine::ui::Text> posText;
    engine::Ref<engine::ui::Image> countryImage, teamImage, teamImage2, leagueIconImage;
    engine::Ref<engine::ui::Text> leagueNameText, pointsText, levelText;
    engine::Ref<engine::ui::Slider> ceoLevelSlider;
    engine::Ref<engine::ui::Text> nameText, gamesText, winsText, drawsText, defeatsText,
        winrateText;
    engine::Ref<engine::GameObject> playerTeamImage;
    engine::Ref<engine::ui::Image> teamCountryFlagImage;
    engine::Ref<engine::ui::Text> teamNameText;
    engine::Ref<engine::ui::Button> rowbutton;
    bool isActive = false;
    // The team or gamer a click opens.
    int shownId = 0;

    // The CEO level on the slider's steps: 20 below 40, then by twenties.
    static float ceoLevelStep(float level);

    void InitAsTeam(DB::Ckyn_team_data& team, int place, engine::Color colorList);
    void InitAsGamer(const DB::Ckyn_profile& profile, int place, bool myGamer,
                     engine::Color colorList);
    void onEnable() override { isActive = true; }
    void onDisable() override { isActive = false; }

  private:
    void showChange(int increment);
    void setCeoLevel();
    // False when the team plays in no division (the row is hidden).
    bool showDivision(const DB::Ckyn_team_data& team);
    void setButton(void (UICEOWebRankingTeamsBox::*click)());
    void openTeam();
    void openGamer();
};

class UICEOWebRankingTeams : public engine::Component {
  public:
    static constexpr size_t kMaxGamers = 160;

    engine::Ref<engine::GameObject> parent;
    engine::Ref<UICEOWebRankingTeamsBox> playerTeamBox;
    engine::Ref<UICEODropdown> conferenceFilterDropdown;
    // The rows are copies of the pinned box's look.
    engine::ui::WidgetTemplate rowTemplate;
    std::vector<engine::Ref<UICEOWebRankingTeamsBox>> teamBoxes;
    DB::KYNConferences currentFilter = DB::KYNConferences::west_europe;

    void InitForTeams();
    void InitForGamers();
    void filterSelected(const std::string& newVal);
    void checkBase();
    void fillGamers();
    void GetFocus();
    // All teams by ranking points, ties by id; the table's own list keeps its order.
    static std::vector<DB::Ckyn_team_dataPtr> rankedTeams();
    // The region's starters that have a profile, by points then id, at most 160.
    static std::vector<DB::Ckyn_profilePtr> rankedGamers(DB::KYNConferences region);

  private:
    void addRows(size_t count);
    bool based_ = false;
};

}  // namespace ui
