/*
 * Declares three components whose public references are filled by the layout code and whose
 * contents are written by Init and the event handlers. The box holds the match and a reference to
 * the scouting panel, which it sets up from its own Init; the training panel isn't linked to it.
 * Whoever builds the widgets has to bind the references before Init, since unbound ones are
 * skipped without notice.
 */
#pragma once

// The HUD's box about the club's next league match (competition, season and round, the rival's
// place and points, the countdown and how well prepared the club is), the scouting panel of the
// three facts scouting may reveal about the rival, and the training panel.

#include <vector>

#include "data/hub/table_fwd.h"
#include "data/league/scout_reveal_type.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace core {
// Events appear here only as reference parameters, so forward declarations are enough; the source
// file that reads them includes their definitions.
class TimeNewDayEvent;
class TimeTickEvent;
}  // namespace core
namespace club {
class CEOHistoryBlockUnlockedEvent;
class CEOIniciativeLvlChangedEvent;
class CEOScoutingLvlChangeEvent;
class CEOTimerChangedTaskEvent;
class CEOTrainingLvlChangeEvent;
}  // namespace club
namespace house {
class CEOMemberChangedMoodEvent;
}
namespace DB {
class CEOBanInjuryStateEvent;
}

namespace ui {

// Opens the match information screen on the club's next league match.
void showNextMatchInformation();

// Shows for each fact either an empty or a filled object, and plays a timed animation when a fact
// becomes known while the panel is listening. It has no onEnable: listening begins in Init and
// ends on disable or destroy.
class UICEOHUDNextMatchScoutingInfo : public engine::Component {
  public:
    engine::Ref<engine::GameObject> iniciativeEmpty, iniciativeFilled, iniciativeAnimationGO;
    engine::Ref<engine::GameObject> trainingEmpty, trainingFilled, heroesAnimationGO;
    engine::Ref<engine::GameObject> tacticEmpty, tacticFilled, tacticAnimationGO;
    engine::Ref<engine::ui::Text> iniciativeLevel, trainingLevel;
    engine::Ref<engine::ui::Button> matchInfoButton;
    // What the panel currently shows, not a live answer. A level change is compared with these
    // flags to find the facts that are newly revealed.
    bool canSeeIniciative = false;
    bool canSeeTraining = false;
    bool canSeeTactic = false;
    // How long the animation object stays active; the revealed value is already showing during
    // that time.
    static constexpr float kRevealSeconds = 2.3f;

    void Init();
    void onShowMatchInfo();

    void OnHistoryBlockUnlocked(club::CEOHistoryBlockUnlockedEvent& e);
    void OnScoutingLvlChange(club::CEOScoutingLvlChangeEvent& e);
    void onDisable() override;
    void onDestroy() override;

  private:
    // Ties a fact's type to the members that hold its state, so Init and the level handler can
    // loop instead of repeating code for each fact. The pointers name members, not objects, and
    // are applied to a panel with this->*.
    struct Fact {
        DB::ScoutRevealType type;
        bool UICEOHUDNextMatchScoutingInfo::*seen;
        engine::Ref<engine::GameObject> UICEOHUDNextMatchScoutingInfo::*empty;
        engine::Ref<engine::GameObject> UICEOHUDNextMatchScoutingInfo::*filled;
        engine::Ref<engine::GameObject> UICEOHUDNextMatchScoutingInfo::*animation;
    };
    static const std::vector<Fact>& facts();
    void writeValue(DB::ScoutRevealType type);
    void showRevealed(const Fact& fact, bool revealed);
    // Run as a routine on this component; it takes its own copies of the references because it
    // suspends midway.
    engine::Routine reveal(engine::Ref<engine::GameObject> empty,
                           engine::Ref<engine::GameObject> filled,
                           engine::Ref<engine::GameObject> animation);
    void stopListening();
};

// Shows a single training level. Unlike the scouting panel it listens from onEnable on, whether or
// not Init has been called.
class UICEOHUDNextMatchTrainingInfo : public engine::Component {
  public:
    engine::Ref<engine::ui::Text> trainingLevelText;
    engine::Ref<engine::ui::Button> matchInfoButton;

    void Init();
    void onShowMatchInfo();
    static void HideItem(engine::GameObject* emptyGO, engine::GameObject* fillGO);
    engine::Routine waitAndShow(engine::Ref<engine::GameObject> emptyGO,
                                engine::Ref<engine::GameObject> fillGO);

    void OnHistoryBlockUnlocked(club::CEOHistoryBlockUnlockedEvent& e);
    void OnTrainingLvlChange(club::CEOTrainingLvlChangeEvent& e);
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

  private:
    void listen();
    void stopListening();
};

// Keeps one match at a time and redraws from it. The handlers differ in how much they redo: the
// whole box for a new match, the countdown for a tick, the preparation for changes in the club's
// state.
class UICEOHUDNextMatchInfo : public engine::Component {
  public:
    // Null until a next match has been found; the methods that draw from it return early in that
    // case.
    DB::Ckyn_league_match_dataPtr match;
    engine::Ref<engine::ui::Image> tournamentIconImage;
    engine::Ref<engine::ui::Text> competitionNameText;
    engine::Ref<engine::GameObject> leagueInfoGO;
    engine::Ref<engine::ui::Text> rivalPosInLeague, rivalPointsInLeague;
    engine::Ref<engine::ui::Text> seasonText, jornadaText;
    engine::Ref<engine::ui::Text> remainingTimeNumber;
    engine::Ref<engine::ui::Text> matchPreparationText;
    // Takes the place of matchPreparationText when the preparation can't be judged, so the two
    // shouldn't be active together.
    engine::Ref<engine::GameObject> matchPreparationNoScoutingGO;
    // Optional: if it is unbound, the box works without a scouting panel.
    engine::Ref<UICEOHUDNextMatchScoutingInfo> scoutingInfo;

    void Init();
    void UpdateNextMatch();
    void RefreshMatchPreparation();
    // Writes the grade of a win chance in percent.
    void showPreparation(float winChance);
    void initScoutingReqs() {}

    void OnNewDay(core::TimeNewDayEvent& e);
    void OnTimeTick(core::TimeTickEvent& e);
    void OnChangedTask(club::CEOTimerChangedTaskEvent& e);
    void OnHistoryBlockUnlocked(club::CEOHistoryBlockUnlockedEvent& e);
    void OnScoutingLvlChange(club::CEOScoutingLvlChangeEvent& e);
    void OnTrainingLvlChange(club::CEOTrainingLvlChangeEvent& e);
    void OnIniciativeLvlChanged(club::CEOIniciativeLvlChangedEvent& e);
    void OnChangedMood(house::CEOMemberChangedMoodEvent& e);
    void OnBanInjuryState(DB::CEOBanInjuryStateEvent& e);
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

  private:
    void updateCountdown();
    void listen();
    void stopListening();
};

}  // namespace ui
