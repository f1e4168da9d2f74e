#pragma once

// The club's night: the clock runs fast through dinner, sleep and breakfast, and when the working
// day begins the day is settled (training, weekly business, recovery, moods, auto-save) before the
// manager goes back to the hub, the week summary, the next-match information or the board's
// rescue that the weekly bills called for.

#include <string>

#include "club/flow/ceo_state_base.h"

namespace club {

class CEOTimerChangedTaskEvent;
class CEONewDayEvent;

class CEOState_TeamSleep : public CEOState_Base {
  public:
    static inline const std::string Name = "CEO_TeamSleep";
    // Set by the summaries' schedule buttons when first-round messages wait; cleared by the
    // start-competition alert.
    static inline bool hasStartCompetition = false;
    // The hour the club wakes up, from the game balance.
    static inline float SleepEndHour = 0;
    static void resetStatics();

    CEOState_TeamSleep();
    ~CEOState_TeamSleep() override;

    void Init() override;
    void Reset() override;
    void InjectValues(const core::BaseEventPtr&) override {}
    void OnEnter() override;
    void OnExit() override;
    void ManageEvent(const core::BaseEventPtr& e) override;
    std::string GetName() const override { return Name; }

    void OnTimerGap(CEOTimerChangedTaskEvent& e);
    void OnNewDayEvent(CEONewDayEvent& e);
    // The day's settlement.
    void ShowResult();
    // The night's closing decision: the board's rescue held back by the settlement, the hub, or
    // the next-match information.
    void CheckNextMatchInfo();

  private:
    void listen(bool on);
    // The start-competition alert when today starts a competition (its answer continues the
    // night); otherwise the next-match check at once.
    void alertOrCheckNextMatch();
    // Back to the hub, or to the held rescue.
    void endNight();
    // The board's rescue asked for while the night settles; it runs once the night has ended.
    core::BaseEventPtr _heldRescue;
    bool _listening = false;
    // The week summary and its finish event both lead to the check: it runs once a night.
    bool _nextMatchChecked = true;
};

}  // namespace club
