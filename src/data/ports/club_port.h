#pragma once

// What the table rules need of the club mode: its team with the members and staff in the house,
// its day timer and its finances.

#include <memory>
#include <string>
#include <vector>
#include "base/ports/port_slot.h"

#include "base/club/ceo_types.h"
#include "base/events/base_event.h"
#include "base/house/house_types.h"
#include "base/util/enum_util.h"
#include "data/hub/table_fwd.h"

namespace DB {

class CCeo_Team_Data;
class CCeo_List_Ceo_Experience;
class CCeo_List_Fame_Levels;
class Ckyn_team_data;

// A club gamer living in the house.
class ClubMember {
  public:
    VANTARO_NESTED_ENUM(MoodState, int, None = 0, OnFire = 1, Normal = 2, Sad = 3, Depressed = 4,
                        Stressed = 5, Nervous = 6, Angry = 7, Bored = 8, Tired = 9, Sick = 10);

    virtual ~ClubMember() = default;

    // The member's gamer record.
    CGamer_Data_CeoPtr GamerDataCEO;

    // The member's state row: fetched by the gamer's id, cached, created when missing.
    CCeo_My_TeamMembers_StatePtr MyState();
    float Mood_Historial();
    // Stored clamped to 0..100.
    void setMood_Historial(float value);
    // A conflict has started and is not pending.
    bool isInDiscussion();

    // Hands an actor event to the member's behaviour machine.
    virtual void ManageEvent(const core::BaseEventPtr& e) = 0;
    // Enters a special mood unless the priority check refuses it.
    virtual void changeToSpecialMoodState(MoodState state, float value, bool checkForPriority,
                                          const std::string& locale, bool pendingOffice,
                                          bool stopTask) = 0;
    // Shows or removes an icon of the status bubble.
    virtual void ShowWorldStatusInfo(house::GamerStatusInfo info) = 0;
    virtual void RemoveStatusInfo(house::GamerStatusInfo info) = 0;

  private:
    CCeo_My_TeamMembers_StatePtr myState_;
};

// A staff member living in the house.
class ClubStaff {
  public:
    virtual ~ClubStaff() = default;
    club::CEOStaffType staffType = club::CEOStaffType::None;
    // Hands an actor event to the staff member's behaviour machine.
    virtual void ManageEvent(const core::BaseEventPtr& e) = 0;
};

// The club team of the club mode.
class ClubTeam {
  public:
    virtual ~ClubTeam() = default;
    // A new list of the gamer records of the club's members now in the house, in member order.
    virtual std::vector<CGamer_Data_CeoPtr> getTeamMembersGamerData() = 0;
    // The club's captain, or none.
    virtual ClubMember* GetCaptain() = 0;
    // The house member of that gamer, or none.
    virtual ClubMember* GetTeamMemberById(int gamerId) = 0;
    // The first member whose gamer's current position is `lineup`, or none.
    virtual ClubMember* GetTeamMemberByCurrentPosition(int lineup) = 0;
    // The fame level of the club row's followers, or none.
    virtual std::shared_ptr<CCeo_List_Fame_Levels> GetFameLevel() = 0;
    // The id of the club-state row; 0 without one.
    virtual int TeamId() = 0;
    // The club's own league team row, or none.
    virtual std::shared_ptr<Ckyn_team_data> KynTeam() = 0;
    // The staff member of that type, or none.
    virtual ClubStaff* GetStaffByType(club::CEOStaffType staffType, bool fetchTemporalStaff) = 0;
    // Adds the row's manager experience.
    virtual void AddCEOExperience(const std::shared_ptr<CCeo_List_Ceo_Experience>& row) = 0;
};

class ClubPort {
  public:
    virtual ~ClubPort() = default;
    // The club team beside the current club game mode, or none.
    virtual ClubTeam* team() = 0;
    // The day timer switches back to the task of the selected preset; nothing without a timer.
    virtual void restoreTeamPressetTask() = 0;
    // Records one money movement of the club; nothing without the finances.
    virtual void ProcesarMovimientoDeDinero(club::FinancesType type, float amount,
                                            const std::string& related_id, bool setProcessed,
                                            bool checkTutorialHistoryBlock) = 0;
};

}  // namespace DB
