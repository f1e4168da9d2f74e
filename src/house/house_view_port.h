#pragma once

// What the house props need of the house view (camera controller, outlines) and of the input,
// which sit above the house (the context menu and the pause screen are the screen service's). Each
// NotBuilt operation logs "NOT BUILT: <Class.Operation>" and gives the neutral value.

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
    virtual bool cameraRotating() = 0;
    virtual bool cameraInTouchPan() = 0;
    virtual void endTouchPan() = 0;

    // --- input ---
    // The player is playing with a gamepad.
    virtual bool inputFromGamepad();
    // A screen that takes the input by itself is open.
    virtual bool IsAutoInputGUIOpen() = 0;

    // --- outlines ---
    virtual void RefreshRenderers(view::OutlineObject& outline) = 0;
    // Makes the outline pulse for that many seconds and switches it on.
    virtual void pulse(view::OutlineObject& outline, float seconds) = 0;
};

class NotBuiltHouseViewPort : public HouseViewPort {
  public:
    bool cameraRotating() override;
    bool cameraInTouchPan() override;
    void endTouchPan() override;
    bool IsAutoInputGUIOpen() override;
    void RefreshRenderers(view::OutlineObject& outline) override;
    void pulse(view::OutlineObject& outline, float seconds) override;
};

}  // namespace house

template <>
struct base::NotBuiltOf<house::HouseViewPort> {
    using type = house::NotBuiltHouseViewPort;
};

namespace house {
// The installed port, or the NotBuilt one; never none.
inline HouseViewPort& houseViewPort() {
    return base::port<HouseViewPort>();
}
}  // namespace house
