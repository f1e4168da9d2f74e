/*
 * Declares the result screen together with two of its parts, the sponsor box and the timed
 * statistics panel. The screen owns the match state and the step objects, while the panels it
 * refers to are filled through their own Init calls. One of the two Init methods has to run before
 * the screen is enabled, as they decide whether onEnable opens the statistics. From then on the
 * button handlers move the steps forward, and the routines do the waiting between them.
 */
#pragma once

// The match result screen that closes every club match: the score, both line-ups, the MVP and
// the sponsors' win bonuses, then the gamers' experience, the payment, the round's results and
// the league table; finishing trains the gamers and closes the match day.

#include <memory>
#include <vector>

#include "data/hub/table_fwd.h"
#include "engine/core/object.h"
#include "ui/framework/ui_screen_base.h"

namespace DB {
// The declarations below use these types only through pointers, references and Refs, so naming
// them is enough here.
class Ckyn_gamer_match_result;
using Ckyn_gamer_match_resultPtr = std::shared_ptr<Ckyn_gamer_match_result>;
class CCeo_Sponsor_State;
}  // namespace DB

namespace match {
class CEOMatchData;
class MatchCEOResult;
}  // namespace match

namespace engine {
class Animator;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace ui {

class UICEOMatchResultGamer;
class UICEOMatchResultLevelUp;
class UICEOMatchResultPaymentEffects;
class UICEOMatchResultLeagueResults;
class UICEOMatchResultLeagueTableEffects;
class UICEOMatchResult;

// Shows either the available or the unavailable box, and each Init method sets both so that they
// never appear together.
class UICEOMatchResultSponsor : public engine::Component {
  public:
    engine::Ref<engine::GameObject> availableBox;
    engine::Ref<engine::GameObject> unavailableBox;
    engine::Ref<engine::ui::Image> sponsorImage;
    engine::Ref<engine::ui::Text> sponsorText;

    void Init(const DB::CCeo_Sponsor_State& state, bool win);
    void InitEmpty();
};

// Enabling the component starts the reveal and disabling it stops the routine, so it is replayed
// by switching its object off and on.
class UICEOMatchResultStatisticsEffects : public engine::Component {
  public:
    // Asked to show the MVP when that box appears; if null, the box opens without this refresh.
    engine::Ref<UICEOMatchResult> parent;
    engine::Ref<engine::GameObject> resultBox;
    engine::Ref<engine::GameObject> blueTeamBox;
    engine::Ref<engine::GameObject> redTeamBox;
    engine::Ref<engine::GameObject> mvpBox;
    engine::Ref<engine::ui::Button> nextButton;
    engine::Ref<engine::ui::Button> fastForwardButton;

    void onEnable() override;
    void onDisable() override;

  private:
    engine::Routine reveal();
};

class UICEOMatchResult : public UIScreenBase {
  public:
    engine::Ref<engine::ui::Button> nextButton;
    engine::Ref<engine::ui::Button> next2Button;
    engine::Ref<engine::ui::Button> expNextButton;
    engine::Ref<engine::ui::Button> scheduleNextButton;
    engine::Ref<engine::ui::Button> leaguetableNextButton;
    engine::Ref<engine::ui::Text> resultText;
    engine::Ref<engine::ui::Image> leftTeamImage;
    engine::Ref<engine::ui::Text> leftTeamNameText;
    engine::Ref<engine::ui::Text> leftTeamPositiontext;
    engine::Ref<engine::ui::Text> leftTeamScoreText;
    engine::Ref<engine::ui::Image> rightTeamImage;
    engine::Ref<engine::ui::Text> rightTeamNameText;
    engine::Ref<engine::ui::Text> rightTeamPositiontext;
    engine::Ref<engine::ui::Text> rightTeamScoreText;
    // The index is the line-up position minus one: element 0 holds the gamer at position 1. The
    // right side follows the same rule.
    std::vector<engine::Ref<UICEOMatchResultGamer>> leftGamersBox;
    std::vector<engine::Ref<UICEOMatchResultGamer>> rightGamersBox;
    engine::Ref<engine::ui::Image> mvpGamerImage;
    engine::Ref<engine::ui::Text> mvpGamerNameText;
    engine::Ref<engine::ui::Text> mvpGamerLevelText;
    engine::Ref<engine::ui::Image> mvpRolImage;
    engine::Ref<engine::ui::Text> mvpGamerCountryText;
    engine::Ref<engine::ui::Text> mvpGamerKillsText;
    engine::Ref<engine::ui::Text> mvpGamerAssistsText;
    engine::Ref<engine::ui::Text> mvpGamerDeathsText;
    engine::Ref<engine::ui::Text> mvpGamerRatingText;
    std::vector<engine::Ref<UICEOMatchResultSponsor>> sponsorsBox;
    // Hidden as a whole while the SALARIES block is locked.
    engine::Ref<engine::GameObject> sponsorRoot;
    // The steps follow in the order of these five fields, but a match may finish early after the
    // second or the payment step.
    engine::Ref<engine::GameObject> step1GO;
    engine::Ref<engine::GameObject> step2GO;
    engine::Ref<engine::GameObject> stepMatchpaymentPanel;
    engine::Ref<engine::GameObject> stepSchedulePanel;
    engine::Ref<engine::GameObject> stepLeagueTablePanel;
    engine::Ref<UICEOMatchResultLevelUp> levelUpPanel;
    engine::Ref<UICEOMatchResultPaymentEffects> paymentPanel;
    engine::Ref<UICEOMatchResultLeagueResults> leagueResultsPanel;
    engine::Ref<UICEOMatchResultLeagueTableEffects> leagueTablePanel;

    DB::Ckyn_team_dataPtr myTeam;
    DB::Ckyn_team_dataPtr rivalTeam;
    // The stored results of this match, empty for a friendly one. Don't rely on the order, since
    // GetMVPGamerMatchResult may sort the list.
    std::vector<DB::Ckyn_gamer_match_resultPtr> results;
    bool weWin = false;
    // True from the moment an MVP is found until the screen is disabled; it guards the portrait
    // callback.
    bool isActive = false;
    std::shared_ptr<match::MatchCEOResult> matchResult;
    std::shared_ptr<match::CEOMatchData> matchData;
    // Id of the friendly or league match, depending on the type, or 0 if there is none.
    int idMatch = 0;
    bool hasToShowStatistics = false;
    // True while a step change is waiting; onClickContinue ignores clicks meanwhile.
    bool CR_DelayActiveExpPanel_running = false;
    // Set by the first finish; a finish asked again does nothing.
    bool finished = false;

    // Both overrides stay empty because Init does the filling and the step routines do the
    // showing.
    void FillData() override {}
    void ShowData() override {}
    void Init(const match::MatchCEOResult& result);
    void InitDirectToLeague();
    void onClickContinue();
    void onClickFinish();
    // More than a getter: when no result is flagged it logs an error and sorts results. Returns
    // null if the list is empty.
    DB::Ckyn_gamer_match_resultPtr GetMVPGamerMatchResult();
    void ShowMVPData();
    void Highlight(UICEOMatchResultGamer* row);

    void onEnable() override;
    void onDisable() override;

  private:
    void hideSteps();
    void bindButtons();
    void fillSponsors();
    void fillSide(const DB::Ckyn_team_dataPtr& team, bool club);
    engine::Routine delayedStatistics();
    engine::Routine DelayActiveExpPanel();
    engine::Routine unloader();
};

}  // namespace ui
