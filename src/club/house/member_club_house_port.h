#pragma once

// The club's house port answered by the club members themselves, the staff and the portrait rig.

#include <string>

#include "data/ports/club_house_port.h"

namespace house {

class MemberClubHousePort : public club::ClubHousePort {
  public:
    club::CEOTimerTask storedNextIndividualTask(DB::ClubMember& member) override;
    std::string GetCurrentStateName(DB::ClubMember& member) override;
    void ClearMoodState(DB::ClubMember& member, DB::ClubMember::MoodState state) override;
    void checkEnergyStates(DB::ClubMember& member, float lastTaskEnergy) override;
    void RefreshMoodState(DB::ClubMember& member) override;
    float ProcessDiet(DB::ClubMember& member) override;
    void checkFoodStatus(DB::ClubMember& member) override;
    void SetStressed(DB::ClubMember& member) override;
    void SetDepressed(DB::ClubMember& member) override;
    void clearDiscussion(DB::ClubMember& member) override;
    void GoToIdleArea(DB::ClubMember& member) override;

    // --- The staff members ---
    bool isStaffBusy(DB::ClubStaff& staff) override;
    // --- The hand props of the member's presence ---
    void DetachPCParts(DB::ClubMember& member) override;
    void DetachMobile(DB::ClubMember& member) override;
    // --- The scene's spawner ---
    void ReleaseNPCSpawnPoint(DB::ClubMember& member) override;
};

}  // namespace house
