#pragma once

// NOT BUILT: the club team component of the club game mode. Operations that need the club mode
// log an error beginning "NOT BUILT:" and give a neutral value; the club mode replaces them.

#include <memory>
#include <vector>

#include "club/ceo_types.h"
#include "data/catalogs/gamer_data.h"
#include "data/ports/club_port.h"
#include "data/store/player_history_sheet.h"
#include "engine/core/object.h"

namespace DB {
class CCeo_Team_Data;
class CCeo_List_Ceo_Experience;
class CCeo_List_Fame_Levels;
class Ckyn_team_data;
class Ckyn_league_match_data;
class CCeo_List_Gamer_State_History;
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

    // Followers, fame levels and the members' mood history
    // The club row's followers (0 without the row).
    int TeamFollowers();
    // Stores the followers clamped to 0..the house's cap, reports them to the challenges, the
    // story and the HUD, sends the cap mail in a house and sets the week's fame difference.
    void TeamFollowers(int value);
    float LastDeltaFollowers() const { return _lastDeltaFollowers; }
    // Followers_Max of the fame level the house allows, plus 1.
    int GetMaxFollowers();
    // The cap mail, at most once per house.
    void checkSendMaxFollowersMail();
    // The followers a match brings before the staff, captain and relation factors.
    int calculeBaseFollowersMatch(const DB::Ckyn_league_match_data& match, bool iWon,
                                  bool withMaxHype);
    int GetFollowersMatch(const DB::Ckyn_league_match_data& match, bool iWon);
    // Adds the match's followers and keeps them in the match row.
    void AddFollowersMatch(DB::Ckyn_league_match_data& match, bool iWon);
    // The followers reach the fame level the next division asks for this season (never in the
    // top division).
    bool IsCurrentFameLevelOkToPromote();
    // Followers_Min of that level; 0 when there is no such level.
    int MinFollowersToPromote();
    // Adds the row's experience to every house member's mood history; none: nothing.
    void AddTeamMembersExperience(
        const std::shared_ptr<DB::CCeo_List_Gamer_State_History>& historytype);

  private:
    std::shared_ptr<DB::CCeo_Team_Data> ceoTeamData;

    // Followers, fame levels and the manager's experience
    // The fame level the next division asks for this season; none when there is none.
    std::shared_ptr<DB::CCeo_List_Fame_Levels> fameLevelToPromote();
    float _lastDeltaFollowers = 0;
    DB::Cplayer_history_sheetPtr ceoLevel;
    DB::Cplayer_history_sheetPtr ceoExperience;
};

}  // namespace club
