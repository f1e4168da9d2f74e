#pragma once

// The visitors at the door, in the office and at the manager's desk, answered by the house: its
// waiting benches, special-visitor anchors, office and desk, the scene's spawner and the manager
// camera.

#include <map>

#include "club/flow/visitor_ports.h"
#include "engine/core/object.h"

namespace house {
class GamePropWaitingOutsideArea_CEO;
}

namespace club {

// The place at the manager's desk (the CEO staff member's director table) where a visiting gamer
// stands: its negotiation anchor, else its start-action anchor; none without the table.
engine::Transform* managerDeskAnchor();

class HouseVisitorsPort : public VisitorsPort {
  public:
    void moveCameraToWaitingArea() override;
    int takeFreeSeat() override;
    bool spawnGamerOnSeat(int gamerId, int seat) override;
    void setUpVisitor(int characterId, const std::vector<VisitorOption>& options,
                      float animatorSpeed, const std::string& animatorController) override;
    bool hasSpecialCharacterAnchors() override;
    int randomAnchorCount() override;
    bool moveCameraToPlace(const VisitorPlace& place) override;
    int spawnSpecialCharacter(const DB::CCeo_List_Special_Characters& character,
                              const VisitorPlace& place, int storyId) override;
    VisitorInfo describe(SocialNPCController* npc) override;
    void moveCameraToOffice() override;
    void seatVisitorInOffice(SocialNPCController* npc) override;
    void defaultLocationAtOnce() override;
    void moveCameraToDaysleepAnchor() override;
    bool spawnAtManagerDesk(int gamerId, float animatorSpeed) override;
    void removeNPC(int gamerId) override;

  private:
    // A registered visitor of that id, or the special visitor spawned last under its handle.
    SocialNPCController* visitorById(int characterId) const;
    // Frees the bench seats whose gamer has left the scene.
    void releaseLeftSeats(house::GamePropWaitingOutsideArea_CEO& area);

    // The gamer this port seated on each bench seat, by seat index.
    std::map<int, int> seatedGamers_;

    // Special visitors are anonymous (no positive id): the port answers for the last one under
    // the handle it gave.
    engine::Ref<SocialNPCController> specialVisitor_;
    int specialHandle_ = 0;
};

}  // namespace club
