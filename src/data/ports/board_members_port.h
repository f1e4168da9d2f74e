#pragma once

// What the ledger needs of the house's characters: the two board members who come to talk about
// the club's money.

#include <memory>

#include "base/ports/port_slot.h"

namespace engine {
class Transform;
}

namespace club {

class BoardMembersPort {
  public:
    virtual ~BoardMembersPort() = default;
    // Spawns board member `number` at the exit, sends it to `destination` offering the financial
    // advice, with its speech bubble when asked and the given walking speed.
    virtual void ShowEchelon(int number, engine::Transform* destination, bool showBubble,
                             float walkSpeed) = 0;
    // Removes both board members from the house.
    virtual void RemoveEcheleonNPCs() = 0;
};

inline BoardMembersPort& boardMembersPort() {
    return base::port<BoardMembersPort>();
}

}  // namespace club
