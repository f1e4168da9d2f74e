#pragma once

// The pre-match command bar: play (the hero draft, or the scripted first match with the
// engine's picks) and auto-resolve, each usable as the club's first story missions allow.

#include <vector>

#include "data/hub/table_fwd.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "match/ceo_match_data.h"
#include "match/match_records.h"
#include "ui/framework/ui_screen_base.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace ui {

// The scripted first match's sides: starters by position, the engine's picks given out by hero
// position, and each side's initiative.
struct FirstMatchLineUp {
    std::vector<DB::CGamer_Data_CeoPtr> myGamers, rivalGamers;
    std::vector<match::HeroPick> myHeroes, rivalHeroes;
    int myInitiative = 0;
    int rivalInitiative = 0;
};

class UICEOPrematchButtons : public UIScreenBase {
  public:
    // Why the story holds a command back: playing before the first tournament is done, and
    // auto-resolving while the match to direct is still to be played.
    static constexpr const char* kPlayLockReason = "_ui_ceo_prematch_locked_play";
    static constexpr const char* kAutoResolveLockReason = "_ui_ceo_prematch_locked_autoresolve";
    // Why both wait while a tutorial step holds the screen.
    static constexpr const char* kTutorialLockReason = "_ui_ceo_prematch_locked_tutorial";

    engine::Ref<engine::ui::Button> autoResolveButton;
    engine::Ref<engine::ui::Button> playGameButton;
    engine::Ref<engine::GameObject> prematchMission;
    // Placed on the bar; no operation drives them.
    engine::Ref<engine::GameObject> myGamersPanel;
    engine::Ref<engine::GameObject> prematchButtons;
    engine::Ref<engine::ui::Image> challengeIcon;
    engine::Ref<engine::ui::Text> challengeTitle;
    engine::Ref<engine::ui::Text> challengeDescription;
    engine::Ref<engine::ui::Text> challengeReward;

    match::CEOMatchDataPtr matchData;

    void Open() override;
    void FillData() override {}
    void ShowData() override {}
    void CloseScreen() override { UIScreenBase::CloseScreen(true); }
    void CloseScreen(bool raiseCloseEvent) override;

    void setPrematch(match::CEOMatchDataPtr _matchData);
    // None: the club's next league match as a league match.
    void SetMatchData(match::CEOMatchDataPtr _matchData = nullptr);
    void onPlayGame();
    void onAutoResolve();
    static FirstMatchLineUp firstMatchLineUp(const match::CEOMatchData* data);

    // Follows a tutorial step starting or ending over the bar.
    void update() override;

  private:
    // Draws each command usable, or disabled with its reason.
    void showUsableCommands();
    engine::Routine waitForFocus();
    void handToConsole();
    void stopFocusWait();
    engine::RoutineHandle focusWait_;
    bool autoUsable_ = true;
    bool playUsable_ = false;
    bool shownUnderTutorial_ = false;
};

}  // namespace ui
