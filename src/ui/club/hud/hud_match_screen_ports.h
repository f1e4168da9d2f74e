#pragma once

// What the HUD's match panels and day prompts need of two screens: the match information screen
// (ui/club/match/info_match_port.h) and the sponsor event's start panel, which is not built yet.
// The NotBuilt stand-in logs "NOT BUILT: <operation>".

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

class NotBuiltSponsorEventStartPort : public SponsorEventStartPort {
  public:
    void SetData(engine::GameObject& panel, const DB::CCeo_Sponsor_EventPtr& sponsorEvent,
                 const DB::CCeo_Sponsor_StatePtr& sponsorState, bool isFuture) override;
};

}  // namespace ui

template <>
struct base::NotBuiltOf<ui::SponsorEventStartPort> {
    using type = ui::NotBuiltSponsorEventStartPort;
};
