#pragma once

#include <type_traits>
#include <vector>

#include "base/util/enum_util.h"
#include "data/hub/table_fwd.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace core {

// The catalogue's challenges; a value's name is its achievement id.
VANTARO_ENUM(ChallengeType, int, ACH_WELCOME = 0, ACH_BRONZE_CHAMPIONSHIP, ACH_SILVER_CHAMPIONSHIP,
             ACH_GOLD_CHAMPIONSHIP, ACH_PLATINUM_CHAMPIONSHIP, ACH_DIAMOND_CHAMPIONSHIP,
             ACH_PRO_CHAMPIONSHIP, ACH_PERFECT_LEAGUE, ACH_1K_SUSCRIBERS, ACH_1M_SUSCRIBERS,
             ACH_SIGN_PLAYER, ACH_FULL_TEAM, ACH_MVP_10, ACH_MATCH_WIN, ACH_MATCH_WIN_50,
             ACH_MATCH_WIN_100, ACH_MOVE_APARTMENT, ACH_MOVE_LUXURY_APARTMENT, ACH_MOVE_MANSION,
             ACH_MOVE_SPACE_MANSION, ACH_MONEY_100K, ACH_MONEY_1M, ACH_FIRST_PLAY_MATCH_WIN,
             ACH_PLAYER_90, ACH_HEROE_5_STARS, ACH_HIRE_COACH, ACH_HIRE_MKT, ACH_HIRE_PSICHOLOGYST,
             ACH_FULL_EQUIP, ACH_OBJECTIVE_SPONSORS);

// Completes the club mode's challenges, each at most once per save: the unlock goes to the
// achievement service and a completed-challenge row is stored (and saved with the game).
class GameMode_Challenges : public engine::Component {
  public:
    // League type values of the six divisions.
    static constexpr int kLeagueBronze = 100;
    static constexpr int kLeagueChallenger = 105;

    // The completed rows of the current save, then the rows completed since.
    std::vector<DB::CCompleted_Challenges_MarvekPtr> completedChallenges;

    // Takes the completed table's rows, then waits one frame.
    engine::Routine Init();

    // Completes the challenge unless it is already; answers false in every case.
    bool CompleteChallenge(const DB::CList_Challenges_MarvekPtr& challenge);
    // Championship of the league type with that value (LeagueBronze 100 to LeagueChallenger 105).
    void CompleteWinLeague(int leagueType);
    template <class E>
    requires std::is_enum_v<E>
    void CompleteWinLeague(E leagueType) { CompleteWinLeague(static_cast<int>(leagueType)); }
    void checkFollowerChallenges(int followers);
    void checkWinsChallenges(int wins);
    void checkMoneyChallenges(int money);
    void checkHouseChallenges(const DB::CCeo_List_HousesTeams* house);
    void checkHouseChallenges(const std::shared_ptr<DB::CCeo_List_HousesTeams>& house) {
        checkHouseChallenges(house.get());
    }
    bool IsCompleted(const DB::CList_Challenges_MarvekPtr&) const { return false; }
    void ShowCurrentChallenge() {}

  private:
    // Completes the challenge when its threshold is reached.
    void checkThreshold(const DB::CList_Challenges_MarvekPtr& challenge, int amount);
};

}  // namespace core
