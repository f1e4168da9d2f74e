#pragma once

// What the door, the office and the manager's desk need of the house, the spawner and the
// cameras (answered by the house: house_visitors_port.h): seats at the waiting area, visitors and
// their context options, the special characters' anchors and the office's gamer anchor.

#include <memory>
#include <string>
#include <vector>

#include "base/ports/port_slot.h"

#include "base/util/enum_util.h"
#include "club/flow/ceo_flow_state_events.h"
#include "core/data_manager/game_mode_data_manager.h"
#include "data/hub/table_fwd.h"

namespace house {
class CEOTeamMember;
class SocialNPCController;
}  // namespace house

namespace club {

// The visiting character of the house.
using house::SocialNPCController;

// The context options a visitor offers the player.
VANTARO_ENUM(VisitorOption, int, CEO_NEGOTIATE = 0, CEO_RENEW_GAMER = 1, CEO_NEGOTIATE_KICK = 2,
             CEO_SPECIAL_CHARACTER_TALK = 3);

// Where a special character appears: the door anchor, or one of the random anchors.
struct VisitorPlace {
    bool atDoor = true;
    int randomIndex = 0;
};

// What the flow reads of a house character.
struct VisitorInfo {
    int characterId = 0;
    bool isSpecialCharacter = false;
    int specialCharacterStoryId = 0;
};

class VisitorsPort {
  public:
    virtual ~VisitorsPort() = default;

    // The waiting area: its camera, its next free seat (-1 for none) and a gamer spawned on a
    // seat (false when no character was made).
    virtual void moveCameraToWaitingArea() = 0;
    virtual int takeFreeSeat() = 0;
    virtual bool spawnGamerOnSeat(int gamerId, int seat) = 0;
    // A spawned visitor's only context options, its bubble, its animator speed and controller
    // (an empty controller keeps the one it has).
    virtual void setUpVisitor(int characterId, const std::vector<VisitorOption>& options,
                              float animatorSpeed, const std::string& animatorController) = 0;

    // The scene's special-character anchors: whether the set exists, how many random anchors
    // it has, the camera moved to a place's camera anchor (false without one), and the
    // character spawned at a place's character anchor (its character id, 0 when none was made).
    virtual bool hasSpecialCharacterAnchors() = 0;
    virtual int randomAnchorCount() = 0;
    virtual bool moveCameraToPlace(const VisitorPlace& place) = 0;
    virtual int spawnSpecialCharacter(const DB::CCeo_List_Special_Characters& character,
                                      const VisitorPlace& place, int storyId) = 0;
    virtual VisitorInfo describe(SocialNPCController* npc) = 0;

    // The office: its camera, and the visitor warped to its gamer anchor with the anchor's
    // pauses.
    virtual void moveCameraToOffice() = 0;
    virtual void seatVisitorInOffice(SocialNPCController* npc) = 0;
    // The manager camera back to its default place at once.
    virtual void defaultLocationAtOnce() = 0;

    // The manager's desk: the camera to the day-sleep anchor; the gamer spawned at the desk's
    // negotiation anchor (else its start-action anchor), tied to it at the avatar speed (false
    // when no character was made); and that character removed again.
    virtual void moveCameraToDaysleepAnchor() = 0;
    virtual bool spawnAtManagerDesk(int gamerId, float animatorSpeed) = 0;
    virtual void removeNPC(int gamerId) = 0;
};

inline VisitorsPort& visitorsPort() {
    return base::port<VisitorsPort>();
}

}  // namespace club
