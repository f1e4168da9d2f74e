#pragma once

// NOT BUILT: the club team component of the club game mode. Operations that need the club mode
// log an error beginning "NOT BUILT:" and give a neutral value; the club mode replaces them.

#include <memory>
#include <vector>

#include "club/ceo_types.h"
#include "data/catalogs/gamer_data.h"
#include "data/ports/club_port.h"
#include "engine/core/object.h"

namespace DB {
class CCeo_Sponsor_State;
class CCeo_Team_Data;
class CCeo_List_Ceo_Experience;
class CCeo_List_Fame_Levels;
class Ckyn_team_data;
}  // namespace DB

namespace house {
class CEOStaffMember;
}  // namespace house

namespace club {

class GameMode_CEOTeam : public engine::Component, public DB::ClubTeam {
  public:
    // The team component beside the current club game mode, or none.
    static GameMode_CEOTeam* Get();

    // A new list of the gamer records of the club's members now in the house, in member order.
    std::vector<DB::CGamer_Data_CeoPtr> getTeamMembersGamerData() override;
    // The club's captain: the member flagged as captain, else the member at team index 1.
    DB::ClubMember* GetCaptain() override;
    // The house member of that gamer, or none.
    DB::ClubMember* GetTeamMemberById(int gamerId) override;
    // The first member whose gamer's current position is `lineup`; none with a warning.
    DB::ClubMember* GetTeamMemberByCurrentPosition(int lineup) override;
    // The fame level of the club row's followers, or none.
    std::shared_ptr<DB::CCeo_List_Fame_Levels> GetFameLevel() override;

    // The club-state row, loaded by "mode_CEO_team_id" on first use (none without one).
    std::shared_ptr<DB::CCeo_Team_Data> CEOTeamData();
    // The id of the club-state row; 0 without one.
    int TeamId() override;

    // The club's own league team row, or none.
    std::shared_ptr<DB::Ckyn_team_data> KynTeam() override;

    // The staff member of that type among the hired staff (or the temporary staff when asked),
    // or none.
    DB::ClubStaff* GetStaffByType(CEOStaffType staffType, bool fetchTemporalStaff) override;
    // The staff in the house; the club mode fills these lists.
    std::vector<engine::Ref<house::CEOStaffMember>> hiredStaff;
    std::vector<engine::Ref<house::CEOStaffMember>> temporalStaff;

    // The manager's level ("ceo_level"; a stored 0 reads as 1 and is stored so) and experience.
    float CEOLevel();
    float CEOExperience();
    // Adds manager experience: at 100 or more, 100 is taken off once and the level rises by 1;
    // raises CEOLevelChangeEvent every time.
    void AddCEOExperience(float amount);
    // The row's experience, once the story block CEO_EXPERIENCE is unlocked; none: nothing.
    void AddCEOExperience(
        const std::shared_ptr<DB::CCeo_List_Ceo_Experience>& experienceRow) override;

    // Active sponsors
    // A new list of the sponsor contracts in force (active 1), by ascending id.
    std::vector<std::shared_ptr<DB::CCeo_Sponsor_State>> GetActiveSponsors();

  private:
    std::shared_ptr<DB::CCeo_Team_Data> ceoTeamData;
};

}  // namespace club
