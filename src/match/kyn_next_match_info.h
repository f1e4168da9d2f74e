#pragma once

// The computer rival's preparation for the club's next league match (initiative, training
// level, tactic), kept in the one saved next-match row; what the club's scouting reveals of it;
// and the relative training bonus both sides' gamers receive in the match.

#include <map>
#include <optional>

#include "data/hub/table_fwd.h"
#include "data/league/kyn_league_type.h"
#include "data/league/scout_reveal_type.h"
#include "engine/core/object.h"

namespace match {

class KYNNextMatchInfo : public engine::Component {
  public:
    using ScoutRevealType = DB::ScoutRevealType;
    VANTARO_NESTED_ENUM(TrainingRevealType, int, BONUS_1 = 0, BONUS_2 = 1, BONUS_3 = 2,
                        BONUS_4 = 3);

    // The club's current next-match row; it outlives the component.
    static inline DB::CCeo_Next_Match_InfoPtr nextMatchInfo;

    // The component of the scene; a new one ("KYNNextMatchInfo") loads the saved row, repairs
    // it, or makes one when the club has a next match.
    static KYNNextMatchInfo* Instance();

    // A new saved row for the club's next match, with the rival prepared and the reminder four
    // hours before the match; none, with a warning, when the club has no next match.
    static DB::CCeo_Next_Match_InfoPtr generateNextMatchInfo();
    // Deletes the saved row, then makes one for the next match when there is one.
    void clearNextMatchInfo();
    static void assingIniciativeTrainingForRival(DB::CCeo_Next_Match_Info& row);
    static int calculeScoreForRival();
    // None, with a warning, when the tactic table is empty.
    static DB::CCeo_Tactics_QorPtr calculeRivalTactic(const DB::Ckyn_team_dataPtr& rival);

    // The rival's tactic id; 0, with an error, without a row.
    int rivalTacticId();
    static DB::Ckyn_team_dataPtr GetRivalTeamData();
    int getRivalTrainingLevel();
    int getCeoRivalIniciative();
    int GetTrainingLevel(bool getRivalSkills);
    int GetUnlockedStatBonus(bool getRivalBonus) { return GetTrainingLevel(getRivalBonus); }
    // The side's share (0 to 16) of the training bonus.
    int getRelativeStatBonus(bool getRivalBonus);
    bool canSeeMatchRival(ScoutRevealType type);

    // The rival's preparation score by division, from the balance on first use.
    const std::map<DB::KYNLeagueType, int>& ScorePerLeague();

    void onDestroy() override;

  private:
    void loadSavedRow();
    std::optional<std::map<DB::KYNLeagueType, int>> scorePerLeague_;
};

}  // namespace match
