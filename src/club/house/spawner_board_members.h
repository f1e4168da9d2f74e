#pragma once

// The club's board members are the current scene's financial advisers.

#include "data/ports/board_members_port.h"

namespace house {

class SpawnerBoardMembersPort : public club::BoardMembersPort {
  public:
    void ShowEchelon(int number, engine::Transform* destination, bool showBubble,
                     float walkSpeed) override;
    void RemoveEcheleonNPCs() override;
};

}  // namespace house
