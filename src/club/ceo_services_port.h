#pragma once

// What the club mode's services and the wardrobe mode need of screens that are not built yet: the
// HUD and the wardrobe's look-loading screen.
// The cameras are the game mode's (club_cameras_port.h), the bulk portraits the portrait rig's
// (club_portraits.h).

#include "base/ports/port_slot.h"

namespace club {

class CeoServicesPort {
  public:
    virtual ~CeoServicesPort() = default;
    // The club HUD refreshes its special-character bonus display.
    virtual void refreshSpecialCharacterBonus() = 0;
    // The character generator's look-loading screen fills its data.
    virtual void fillWardrobeLoader() = 0;
};

class NotBuiltCeoServicesPort : public CeoServicesPort {
  public:
    void refreshSpecialCharacterBonus() override;
    void fillWardrobeLoader() override;
};

}  // namespace club

template <>
struct base::NotBuiltOf<club::CeoServicesPort> {
    using type = club::NotBuiltCeoServicesPort;
};

namespace club {

inline CeoServicesPort& ceoServicesPort() {
    return base::port<CeoServicesPort>();
}

}  // namespace club
