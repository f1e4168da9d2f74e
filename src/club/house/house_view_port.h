#pragma once

// What the house props need of the house view (camera controller, outlines) and of the input,
// which sit above the house (the context menu and the pause screen are the screen service's).

#include "base/ports/port_slot.h"

namespace view {
class OutlineObject;
}  // namespace view

namespace house {

class HouseViewPort {
  public:
    virtual ~HouseViewPort() = default;

    // --- the house camera controller ---
    // A horizontal or vertical rotation is in progress.
    virtual bool cameraRotating() { return false; }
    virtual bool cameraInTouchPan() { return false; }
    virtual void endTouchPan() {}

    // --- input ---
    // The player is playing with a gamepad.
    virtual bool inputFromGamepad();
    // A screen that takes the input by itself is open.
    virtual bool IsAutoInputGUIOpen() { return false; }

    // --- outlines ---
    virtual void RefreshRenderers(view::OutlineObject&) {}
    // Makes the outline pulse for that many seconds and switches it on.
    virtual void pulse(view::OutlineObject&, float) {}
};

// The installed port, or its neutral answers; never none.
inline HouseViewPort& houseViewPort() {
    return base::port<HouseViewPort>();
}
}  // namespace house
