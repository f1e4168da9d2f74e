#pragma once

// The transfer-market manager of the club mode; the start-up finds it on the mode's object and
// starts it through the start-up port. NOT BUILT beyond the staff market.

#include <memory>
#include <vector>

#include "club/ceo_types.h"
#include "data/catalogs/gamer_data.h"
#include "data/catalogs/market.h"
#include "data/catalogs/market_types.h"
#include "data/club/staff_state.h"
#include "engine/core/object.h"

namespace DB {
class CCeo_List_HousesTeams;
class Ckyn_team_data;
}  // namespace DB

namespace club {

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
    void GenerateTransferenceRegister(int gamerId, int team1, int team2, MarketTransferType type,
                                      float price, float salary, float clausule, int years);
    // The market rows in state Requested, in table order.
    std::vector<DB::CGamer_Market_DataPtr> getPendingNegotiations();
    // A pre-season renewal negotiation for the gamer (NOT BUILT: the gamer market).
    void SetRenewNegotiationPreseason(const DB::CGamer_Data_CeoPtr& gamer);
};

}  // namespace club
