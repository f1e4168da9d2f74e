#pragma once

// The competitions tab of the in-game web: the menu of the six divisions with their first three
// prizes, and the page of one league with its information block, round and standings.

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
class Text;
class Toggle;
class ToggleGroup;
}  // namespace engine::ui

namespace DB {
class Ckyn_league_data;
class Ckyn_league_team;
class Ckyn_team_data;
}  // namespace DB

namespace ui {

class UICEOCommonPlayoff;
class UICEOCommonResultsPanel;
class UICEODropdown;
class UICEOWebCompetitions;
class UICEOWebCompetitionsMenu;

// The first and second colours of alternating list rows.
inline constexpr engine::Color kWebFirstRowColor{42 / 255.0f, 63 / 255.0f, 90 / 255.0f, 1};
inline constexpr engine::Color kWebSecondRowColor{36 / 255.0f, 55 / 255.0f, 79 / 255.0f, 1};

// Wins over games as "77.78%"; `none` when no game was played.
std::string winRateText(int wins, int games, const char* none);

// One division button of the menu: icon, the club's mark and the prizes of places 1 to 3.
class UICEOWEBCompetitionsMenuLeague : public engine::Component {
  public:
    engine::Ref<engine::ui::Image> leagueIcon;
    engine::Ref<engine::ui::Image> inscribedImage;
    engine::Ref<engine::ui::Button> leagueButton;
    engine::Ref<engine::ui::Text> goldReward, silverReward, bronzeReward;
    DB::KYNLeagueType type = DB::KYNLeagueType::LeagueBronze;
    engine::Ref<UICEOWebCompetitionsMenu> uiParent;

    void Init(DB::KYNLeagueType leagueType, bool inscribed, UICEOWebCompetitionsMenu& parent);
    void onClickLeague();
};

class UICEOWebCompetitionsMenu : public engine::Component {
  public:
    engine::Ref<UICEOWEBCompetitionsMenuLeague> BronzeLeague, SilverLeague, GoldLeague,
        PlatinumLeague, DiamondLeague, ChallengerLeague;
    engine::Ref<UICEOWebCompetitions> uiParent;

    void Init(UICEOWebCompetitions& parent);
    void onSelectCompetition(DB::KYNLeagueType type);
    void GetFocus();
    // The six buttons, Bronze first.
    std::vector<UICEOWEBCompetitionsMenuLeague*> buttons() const;
};

// The league's icon, name, match hour and days, and its prizes by place.
class UICEOWebCompetitionsTeamInfo : public engine::Component {
  public:
    static constexpr const char* kNoPrize = "NO AÑADIDO";

    engine::Ref<engine::ui::Image> competitionimage;
    engine::Ref<engine::ui::Text> competitionNameText, daysText, hourText;
    std::vector<engine::Ref<engine::ui::Text>> rewardsText;

    void Init(const DB::Ckyn_league_data& league);
};

// One standings row.
class UICEOWebCompetitionsStandingTeam : public engine::Component {
  public:
    engine::Ref<engine::ui::Text> posText;
    engine::Ref<engine::ui::Image> posImage, countryImage, teamImage;
    engine::Ref<engine::ui::Text> pointsText, nameText, gamesText, winsText, defeatsText,
        winrateText;
    engine::Ref<engine::GameObject> playerTeamImage;
    engine::Ref<engine::ui::Text> roundsWinText, roundsLoseText, roundsDiferenceText;
    engine::Ref<engine::ui::Button> rowbutton;
    int teamId = 0;

    // `rotate` is not read.
    void Init(const DB::Ckyn_team_data& team, const DB::Ckyn_league_team& standing, int place,
              engine::Color placeColor, engine::Color background, bool rotate);
    void OnRowClicked();
};

// The standings table: rows made on the first fill and reused, zones coloured by division.
class UICEOWebCompetitionsStanding : public engine::Component {
  public:
    engine::Ref<engine::GameObject> parent;
    engine::Ref<engine::GameObject> promotionBox, demotionBox;
    std::vector<engine::Ref<UICEOWebCompetitionsStandingTeam>> teamBoxes;
    // The look of a row.
    engine::ui::WidgetTemplate rowTemplate;

    void Init(const DB::Ckyn_league_data& league);
    void GetFocus();

  private:
    void addRows(size_t count);
    bool firstFillDone_ = false;
};

// The page of one league: region dropdown, panel toggles, round, information and panels.
class UICEOWebCompetitionsPanels : public engine::Component {
  public:
    engine::Ref<UICEODropdown> countryDropdown;
    engine::Ref<engine::ui::ToggleGroup> toggleGroup;
    engine::Ref<engine::ui::Toggle> resultsToggle, standingToggle, playoffToggle;
    engine::Ref<engine::ui::Text> currentRoundText;
    engine::Ref<UICEOWebCompetitionsTeamInfo> competitionInfo;
    engine::Ref<UICEOCommonResultsPanel> resultsPanel;
    engine::Ref<UICEOWebCompetitionsStanding> standingPanel;
    engine::Ref<UICEOCommonPlayoff> playoffPanel;
    DB::Ckyn_league_dataPtr league;
    DB::KYNLeagueType type = DB::KYNLeagueType::LeagueBronze;

    void Init(DB::KYNLeagueType leagueType);
    void onStandingToggle(bool value);
    void onResultToggle(bool value);
    void onPlayoffToggle(bool value);
    void checkConferenceDropdown(DB::KYNLeagueType leagueType);
    void conferenceSelected(const std::string& conf);
    void fillLeagueInfo();
    void closePanels();
    void GetFocus();
    // This season's first league of that type and region; none without one.
    static DB::Ckyn_league_dataPtr seasonLeague(DB::KYNLeagueType leagueType,
                                                const std::string& conference);
};

}  // namespace ui
