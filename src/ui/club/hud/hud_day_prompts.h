/*
 * Declares the two prompt components and the holder that switches between them. The prompts keep
 * what their Init last worked out, such as the energy figures or the chosen matches, and their
 * other methods rely on it. The holder refers to each prompt both as a component and as an object,
 * so it can activate the object first and then call Init.
 */
#pragma once

// The HUD's day prompts: the end-of-day prompt from dinner to the morning's team task with the
// energy the night will restore, the play-match prompt that starts a match day, and the sponsor
// event's start panel; a holder shows at most one of them.

#include <string>
#include <vector>

#include "base/club/ceo_types.h"
#include "data/hub/table_fwd.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/ui/ui_event.h"

namespace engine {
// Names are enough here, since the classes below only hold Refs to these types.
class Animator;
namespace ui {
class Button;
class Image;
class Slider;
class Text;
}  // namespace ui
}  // namespace engine

namespace core {
class TimeTickEvent;
}
namespace club {
class CEOSponsorEventStartEvent;
class CEOTimerChangedTaskEvent;
class CEOTutorialClosed;
}  // namespace club

namespace ui {

// Init has to run at dinner time before the energy methods have meaningful values; update then
// moves timeSlider from initEnergy to finalEnergy.
class UICEOHUD_PressetsEndDay : public engine::Component {
  public:
    engine::Ref<engine::ui::Text> currentTaskText;
    engine::Ref<engine::ui::Slider> timeSlider;
    engine::Ref<engine::ui::Slider> finalEnergySlider;
    engine::Ref<engine::Animator> endDayAnimator;
    float initEnergy = 0;
    float finalEnergy = 0;
    float currentEnergy = 0;
    // The distance from initEnergy to finalEnergy, kept at 0 or above.
    float incrementEnergy = 0;
    float totalTime = 0.5f;
    // Game time, in days, at which the rise is complete; totalTime is the span that leads up to
    // it.
    float endTime = 0;
    // Seconds of real time the bar takes to fill, unlike totalTime, which is in game days.
    static constexpr float TIME_DURATION = 3.5f;
    float ENERGY_PER_SECOND = 0;
    bool counting = false;
    // Set only while the delayed freeze is waiting; 0 means there is nothing to stop.
    engine::RoutineHandle stopAnim;

    void Init(club::CEOTimerTask newTask);
    void VisualMaxBarChange();
    void calculeCurrentEnergy(int currentHour, int currentMinutes);

    void OnNextGap(club::CEOTimerChangedTaskEvent& e);
    void OnTutorialClosed(club::CEOTutorialClosed& e);
    void OnTimeTick(core::TimeTickEvent&) {}
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    void update() override;

  private:
    void setLabelKey(const char* key);
    engine::Routine stopAnimationLater();
    void stopListening();
};

class UICEOHUD_PressetsPlayMatch : public engine::Component {
  public:
    engine::Ref<engine::ui::Button> playMatchButton;
    engine::Ref<engine::ui::Image> myTeamIcon, rivalTeamIcon, leagueIcon;
    engine::Ref<engine::ui::Text> leagueName, jornadaText, myTeamName, rivalTeamName;
    // Found by Init for display; onPlayMatch looks the matches up again.
    DB::Ckyn_league_match_dataPtr match;
    DB::Ckyn_friendly_match_dataPtr friendlyMatch;

    void Init();
    // The button's handler, which leads to onPlayMatch by way of releaseThenPlay.
    void onPlayMatchUnloader();
    void onPlayMatch();

  private:
    void showFriendlyTitle();
    engine::Routine releaseThenPlay();
};

class UICEOHUD_PressetsParent : public engine::Component {
  public:
    engine::Ref<engine::GameObject> EndDayPressetGO;
    engine::Ref<engine::GameObject> PlayMatchPressetGO;
    // The sponsor event's start panel, filled through its port.
    engine::Ref<engine::GameObject> startEventPanel;
    engine::Ref<UICEOHUD_PressetsPlayMatch> pressetPlayMatch;
    engine::Ref<UICEOHUD_PressetsEndDay> pressetEndDay;
    // Entering one of these from a task outside the list closes the prompts. Eating, sleeping and
    // playing a match are left out because they have prompts of their own.
    std::vector<club::CEOTimerTask> teamTasks = {
        club::CEOTimerTask::TeamRest, club::CEOTimerTask::TeamScouting,
        club::CEOTimerTask::TeamTraining, club::CEOTimerTask::TeamHype,
        club::CEOTimerTask::TeamIniciative};
    // Carries true just before a prompt is activated and false after all have been hidden.
    engine::ui::UIEvent<bool> OnOpenedPresset;

    bool IsOpenedAnyPresset() const;
    void Init();
    void disableAll();
    void showSponsorEvent();

    void onNextGapEvent(club::CEOTimerChangedTaskEvent& e);
    void onSponsorEvent(club::CEOSponsorEventStartEvent& e);
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

  private:
    bool isTeamTask(club::CEOTimerTask task) const;
    void openEndDay(club::CEOTimerTask task);
    void openPlayMatch();
    void openSponsorPanel(const DB::CCeo_Sponsor_EventPtr& sponsorEvent,
                          const DB::CCeo_Sponsor_StatePtr& sponsorState);
    void stopListening();
};

}  // namespace ui
