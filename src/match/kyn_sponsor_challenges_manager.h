#pragma once

// The sponsor challenge of the club's match: drawn when the match begins, counted from the
// occurrences the match reports, completed or failed during the match, at each round's end and
// at its end. Completion is not reported to the screens and no reward is paid.

#include "data/catalogs/sponsor_challenge_type.h"
#include "data/hub/table_fwd.h"
#include "engine/core/object.h"

namespace match {

class KYNSponsorChallengesManager : public engine::Component {
  public:
    using SponsorChallengeType = DB::SponsorChallengeType;

    // The manager of the scene, or a new object "KYNSponsorChallengesManager" holding it.
    static KYNSponsorChallengesManager* Instance();

    DB::CCeo_List_Sponsor_ChallengesPtr currentChallenge;
    SponsorChallengeType type = SponsorChallengeType::NONE;
    int amountCounter = 0;
    bool isCompleted = false;
    bool isFailed = false;

    // A challenge of the rows with rival echelon 0, at a random index; the teams are not used.
    // With no such row there is no challenge (and nothing is counted), with a warning.
    DB::CCeo_List_Sponsor_ChallengesPtr generateChallenge(int myTeamId, int rivalTeamId);
    // Counts one occurrence of the challenge's type; false when not counted.
    bool OnChallengeEvent(SponsorChallengeType occurrence);
    void checkCompletionFailed();
    void CheckClearRoundResults();
    // True when the match's end completed the challenge now.
    bool CheckEndMatchResults();

    int getCurrentAmount() const { return amountCounter; }
    // Reporting is switched off: always false.
    bool getIsCompleted() const { return false; }
    bool getIsFailed() const { return isFailed; }
    const DB::CCeo_List_Sponsor_ChallengesPtr& getChallenge() const { return currentChallenge; }

    // The reward raised by the hired staff's sponsor challenge bonus (percent).
    static float GetRealReward(const DB::CCeo_List_Sponsor_Challenges& challenge);
    // Works out the reward and pays nothing.
    void receiveReward();

    void onDestroy() override;

  private:
    int amountRequired() const;
    // The types that fail on reaching the amount.
    bool isAvoidType() const;
};

}  // namespace match
