#pragma once

// The HUD's match panels fill the match information screen with the club's next league match.

#include "ui/club/hud/hud_match_screen_ports.h"

namespace ui {

class InfoMatchScreen : public MatchInfoScreenPort {
  public:
    void showNextLeagueMatch() override;
};

}  // namespace ui
