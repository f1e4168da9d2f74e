#pragma once

// What the day timer, the team routines and the departures need of the house characters, the
// task areas, the spawner and the portraits (answered by the members, the spawner and the rig),
// and of the HUD and the manager's flow (answered by the HUD).

#include <memory>
#include <string>

#include "base/club/ceo_types.h"
#include "base/ports/port_slot.h"
#include "data/ports/club_port.h"

namespace club {

class ClubHousePort {
  public:
    virtual ~ClubHousePort() = default;

    // --- a member's behaviour ---
    // The individual task the member will do next; None when none.
    virtual CEOTimerTask storedNextIndividualTask(DB::ClubMember& member) = 0;
    // The name of the member's current behaviour state; empty when none.
    virtual std::string GetCurrentStateName(DB::ClubMember& member) = 0;
    virtual void ClearMoodState(DB::ClubMember& member, DB::ClubMember::MoodState state) = 0;
    virtual void checkEnergyStates(DB::ClubMember& member, float lastTaskEnergy) = 0;
    virtual void RefreshMoodState(DB::ClubMember& member) = 0;
    // The cost of the member's meals of the day.
    virtual float ProcessDiet(DB::ClubMember& member) = 0;
    virtual void checkFoodStatus(DB::ClubMember& member) = 0;
    virtual void SetStressed(DB::ClubMember& member) = 0;
    virtual void SetDepressed(DB::ClubMember& member) = 0;
    virtual void clearDiscussion(DB::ClubMember& member) = 0;
    virtual void GoToIdleArea(DB::ClubMember& member) = 0;
    // Drops the computer parts and the phone the character holds.
    virtual void DetachPCParts(DB::ClubMember& member) = 0;
    virtual void DetachMobile(DB::ClubMember& member) = 0;
    // Frees every character spawn point of the scene's spawner that holds the member.
    virtual void ReleaseNPCSpawnPoint(DB::ClubMember& member) = 0;

    // --- staff and portraits ---
    virtual bool isStaffBusy(DB::ClubStaff& staff) = 0;
    // The gamer's portraits in team shirt (files and memory) are gone.
    virtual void DeletePhotosForGamer(int gamerId);
};

// The HUD and the manager's flow, as the club team reaches them.
class ClubTeamHooksPort {
  public:
    virtual ~ClubTeamHooksPort() = default;
    // When the club HUD is open: rebuilds its team display and refreshes its skill-point,
    // injury and ban notifications.
    virtual void refreshHudTeam() = 0;
    // Moves the manager into the negotiation state to renew the gamer.
    virtual void startRenewalNegotiation(int gamerId) = 0;
};

inline ClubHousePort& clubHousePort() {
    return base::port<ClubHousePort>();
}
inline ClubTeamHooksPort& clubTeamHooks() {
    return base::port<ClubTeamHooksPort>();
}

}  // namespace club
