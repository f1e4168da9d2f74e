/*
 * Answers a request to fill the sponsor event's start panel by reporting the call's name to
 * base::notBuilt.
 */
#include "ui/club/hud/hud_match_screen_ports.h"

namespace ui {

void NotBuiltSponsorEventStartPort::SetData(engine::GameObject&, const DB::CCeo_Sponsor_EventPtr&,
                                            const DB::CCeo_Sponsor_StatePtr&, bool) {
    base::notBuilt("UICEOSponsorEventStart.SetData");
}

}  // namespace ui
