#pragma once

// The club screen answering the shared widgets: the sponsor card's way to its staff tab.

#include "ui/framework/widgets/club_team_screen_port.h"

namespace ui {

class ClubTeamScreen : public ClubTeamScreenPort {
  public:
    void ShowStaffTab() override;
};

}  // namespace ui
