#pragma once

// What the HUD's match panels and day prompts need of two screens: the match information screen
// (ui/club/match/info_match_port.h) and the sponsor event's start panel
// (ui/club/sponsors/ui_ceo_sponsor_event.h).

#include "base/ports/port_slot.h"
#include "data/hub/table_fwd.h"

namespace engine {
class GameObject;
}

namespace ui {

class MatchInfoScreenPort {
  public:
    virtual ~MatchInfoScreenPort() = default;
    // The open match information screen shows the club's next league match.
    virtual void showNextLeagueMatch() = 0;
};

class SponsorEventStartPort {
  public:
    virtual ~SponsorEventStartPort() = default;
    // Fills the start panel under `panel` with the event of the sponsor; `isFuture` false: it
    // is happening now.
    virtual void SetData(engine::GameObject& panel, const DB::CCeo_Sponsor_EventPtr& sponsorEvent,
                         const DB::CCeo_Sponsor_StatePtr& sponsorState, bool isFuture) = 0;
};

}  // namespace ui
