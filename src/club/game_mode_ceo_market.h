#pragma once

// The transfer-market manager of the club mode; the start-up finds it on the mode's object and
// starts it.

#include <memory>
#include <vector>

#include "base/club/ceo_types.h"
#include "data/catalogs/market_types.h"
#include "data/catalogs/negotiation_types.h"
#include "data/hub/table_fwd.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace core {
class CalendarEvent;
class SeasonCalendarsGeneratedEvent;
class TimeNewWeekEvent;
}  // namespace core

namespace DB {
class CCeo_List_HousesTeams;
class Ckyn_team_data;
}  // namespace DB

namespace club {

class CEONewDayEvent;

class GameMode_CEOMarket : public engine::Component {
  public:
    // Staff market

    // Gives every free staff row of a new world its type, quality, bonuses and salary.
    static void GenerateFreeStaff();
    // The row's salary for its type and quality, raised by the bonus total.
    static void GenerateSalary(DB::CCeo_Staff_State& staffState, int skillTotal);
    // At most 6 free rows of the type, shuffled, within the quality the house allows (any up to
    // 100 without a house); rows without a biography get a new one.
    static std::vector<DB::CCeo_Staff_StatePtr> GetFreeStaff(
        CEOStaffType type, const std::shared_ptr<DB::CCeo_List_HousesTeams>& house);
    // A free staff row for a computer team taken over by the player, or none.
    static DB::CCeo_Staff_StatePtr EmployeeForIATeam(
        const std::shared_ptr<DB::Ckyn_team_data>& team, CEOStaffType type);

    // The transfer register and pending negotiations

    // The market beside the current club game mode, or none.
    static GameMode_CEOMarket* Get();
    // Appends one move to the transfer register, dated now.
    void GenerateTransferenceRegister(int gamerId, int team1, int team2,
                                      DB::MarketTransferType type, float price, float salary,
                                      float clausule, int years);
    // The market rows in state Requested, in table order.
    std::vector<DB::CGamer_Market_DataPtr> getPendingNegotiations();
    // Queues a pre-season renewal negotiation with the club gamer, without checks.
    void SetRenewNegotiationPreseason(const DB::CGamer_Data_CeoPtr& gamer);

    // Free agents and negotiations
    int TEAM_MAX_GAMERS = 10;
    int TEAM_MAX_GAMERS_POSITION = 2;
    // Read and cleared by the day hub: a due gamer's wish was resolved, whether he was let in,
    // whether the player accepted the announcement, and the gamer.
    bool isPendingNegotiationAlert = false;
    bool isPendingNegotiationAlertSuccess = false;
    bool isNegotiationMinigamePending = false;
    int pendingNegotiationIdGamer = 0;

    // Listens to the new week, the calendar and the season's calendars; ends on its next resume.
    engine::Routine Init();
    void onDestroy() override;
    // The gamer's row, made in state None and saved when missing.
    static DB::CGamer_Market_DataPtr GetGamerMarketData(int gamerId);
    // Levels, favourite heroes and positions of a new world's free agents.
    static void GenerateFreeAgents();
    // Whether the player may ask the gamer to negotiate; a refusal shows its reason.
    bool CanNegotiateWith(int gamerId);
    // Asks the gamer to come and negotiate; `immediateMode` has no effect.
    void RequestNewNegotiation(int gamerId, bool immediateMode = false);
    // Requested rows due today or earlier (`time` is not used).
    std::vector<DB::CGamer_Market_DataPtr> getPendingNegotiationsForDay(float time = 0);
    bool hasAnyNegotiationToday();
    // Lets a due gamer in when the club has room for him, and records the announcement.
    bool ResolveGamerWantsToNegotiate(const DB::CGamer_Market_DataPtr& row);
    void ShowNegotiationGamer(const DB::CGamer_Market_DataPtr& row);
    void PlayerStartBlock(int gamerId, float days);
    void PlayerEndBlock(int gamerId);
    // Every Requested row goes back to None.
    void ResetPendingPlayers();
    // At the club's new day: ends the blocks that ended before now.
    void OnNewDay();
    void OnNewDay(CEONewDayEvent& e);

    // Negotiation outcomes and the transfer register
    // A closed signing; a transfer price of -1 is the gamer's release clause.
    void PlayerEndNegotiation_Success(int teamId, int gamerId, float salary, float clausule,
                                      int years, DB::TeamRoleType contractRole, float transferPrice,
                                      bool generateRegister);
    // A failed negotiation: between seasons a club gamer is released; the gamer is blocked.
    void PlayerEndNegotiation_Fail(int gamerId);
    void PlayerEndRenew_Success(int gamerId, float salary, float clausule, int years);
    std::vector<DB::CGamer_Market_TransfersPtr> GetGamerTransferenceRegisters(int gamerId);
    std::vector<DB::CGamer_Market_TransfersPtr> GetTeamTransferenceRegisters(int teamId);

    // Gamers who want to leave, and offers for the club's gamers
    void OnNewWeek(core::TimeNewWeekEvent& e);
    void OnCalendarEvent(core::CalendarEvent& e);
    void OnSeasonCalendarsGenerated(core::SeasonCalendarsGeneratedEvent& e);
    void CheckGamersWantToLeaveWeek();
    void CheckGamersWantToLeaveSeason();
    // The gamer is claimed by a team of similar level and announces what would keep him.
    void MakeGamerLookForanotherTeam(const DB::CCeo_My_TeamMembers_StatePtr& memberState);
    void ResolveLeavingGamer_LeaveTeam(int gamerId);
    void ResolveLeavingGamer_StayInTeam(int gamerId);
    // The league teams whose relation with the club is above 50, in relation order.
    static std::vector<std::shared_ptr<DB::Ckyn_team_data>> GetSellingPlayerTeamCandidates(
        const DB::CGamer_Data_CeoPtr& gamer = nullptr);
    // Percent chance that the team buys, by relation and division distance to the club.
    static float CalculateSellingPlayerChance(const DB::Ckyn_team_data& team,
                                              const DB::CGamer_Data_CeoPtr& gamer = nullptr);
    // Percent of the release clause the team pays, by relation.
    static float CalculateSellingPlayerPricePercentage(
        const DB::Ckyn_team_data& team, const DB::CGamer_Data_CeoPtr& gamer = nullptr);
    static DB::Cceo_gamer_team_sell_attemptPtr getGamerSellAttempt(int gamerId, int teamId);
    static void updateGamerSellAttempt(int gamerId, int teamId, float time);

  private:
    // Free agents and negotiations
    bool _listening = false;
};

}  // namespace club
