#pragma once

// A match of the club at the tournament venue: the match made current, the sponsor challenge
// with its panel, and on exit the clock moved to the match's date.

#include <string>

#include "club/flow/ceo_flow_state_events.h"
#include "club/flow/ceo_state_base.h"
#include "data/hub/table_fwd.h"
#include "match/ceo_match_data.h"

namespace match {
class CEOMatchFinished;
class CEOSponsorChallengeEnableUIEvent;
}  // namespace match

namespace club {

class CEOState_PlayMatchTournament : public CEOState_Base {
  public:
    static inline const std::string Name = "CEO_PlayMatchTournament";

    CEOState_PlayMatchTournament() : CEOState_Base(false, 1) {}
    ~CEOState_PlayMatchTournament() override;
    std::string GetName() const override { return Name; }

    void InjectValues(const core::BaseEventPtr& e) override;
    void OnEnter() override;
    void ManageEvent(const core::BaseEventPtr& e) override;
    void OnExit() override;

    void prepareChallenge();
    void OnMatchfinish(match::CEOMatchFinished&);
    void OnChallengePanel(match::CEOSponsorChallengeEnableUIEvent& e);

    match::CEOMatchDataPtr matchData;
    DB::CCeo_List_Sponsor_ChallengesPtr challenge;
    // Whether the sponsor challenge panel is shown.
    bool uiChallenge = false;

  private:
    void listen(bool on);
    bool listening_ = false;
};

}  // namespace club
