#pragma once

// What the pre-match command bar needs of the auto-resolve screen: it is handed the match
// set-up and opened over the bar.

#include "base/ports/port_slot.h"
#include "match/ceo_match_data.h"

namespace ui {

class PrematchAutoresolvePort {
  public:
    virtual ~PrematchAutoresolvePort() = default;
    // UICEOPrematchAutoresolve.Init, then the screen CEO_PREMATCH_AUTORESOLVE opens.
    virtual void openAutoresolve(const match::CEOMatchDataPtr& matchData) = 0;
};

// The auto-resolve screen the screen manager holds.
class ScreenPrematchAutoresolve : public PrematchAutoresolvePort {
  public:
    void openAutoresolve(const match::CEOMatchDataPtr& matchData) override;
};

}  // namespace ui
