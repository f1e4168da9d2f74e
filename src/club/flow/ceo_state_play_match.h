#pragma once

// A match of the club played from the house: league, story and friendly matches. It makes the
// match current, decides the computer matches, checks the line-up, draws the sponsor challenge
// and opens the pre-match screen; at the match's end it moves the clock to the evening, lets the
// team celebrate after the result screen and spends the match preparation on exit.

#include <string>

#include "club/flow/ceo_flow_state_events.h"
#include "club/flow/ceo_state_base.h"
#include "data/hub/table_fwd.h"
#include "match/ceo_match_data.h"
#include "match/match_records.h"

namespace match {
class CEOMatchFinished;
}  // namespace match

namespace club {

class CEOState_PlayMatch : public CEOState_Base {
  public:
    static inline const std::string Name = "CEO_PlayMatch";
    // The club's bonus points for the match being played, shared with the match screens.
    static inline match::MatchBonusPoints bonusPoints;

    CEOState_PlayMatch();
    ~CEOState_PlayMatch() override;
    std::string GetName() const override { return Name; }

    void InjectValues(const core::BaseEventPtr& e) override;
    void OnEnter() override;
    void OnUpdate(float dt) override;
    void ManageEvent(const core::BaseEventPtr&) override {}
    void OnExit() override;

    void prepareChallenge();
    void OnMatchfinish(match::CEOMatchFinished&);
    void OnCloseMatchResult(CEOCloseMatchResultEvent&);
    // Moves the clock to one tick before 22:00 of the current day.
    static void jumpTimeToEndMatch();
    // The minutes from `now` to 22:00 of its day minus the tick, in single-precision game days.
    static int MinutesToEndMatch(const core::GameDate& now, int tickMinutes);

    static void resetStatics() { bonusPoints = match::MatchBonusPoints(); }

    match::CEOMatchDataPtr matchData;
    DB::CCeo_List_Sponsor_ChallengesPtr challenge;
    bool counting = false;
    float timeCounter = 0.0f;
    float aftermatchTime = 0.0f;

  private:
    void lineUpCanChange();
    void lineUpCannotChange();
    void listen(bool on);
    bool listening_ = false;
    // The five-gamer alert is open; its answer counts only while the match day lasts.
    bool awaitingLineUp_ = false;
};

}  // namespace club
