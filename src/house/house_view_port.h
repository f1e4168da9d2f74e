#pragma once

// What the house props need of the house view (camera controller, outlines, context menu) and of
// the screen manager, which sit above the house. Each NotBuilt operation logs
// "NOT BUILT: <Class.Operation>" and gives the neutral value.

#include <memory>

#include "engine/core/math.h"

class ContextMenuBuilder;
class OutlineObject;
namespace engine {
class Transform;
}  // namespace engine

namespace house {

class HouseViewPort {
  public:
    virtual ~HouseViewPort() = default;

    // --- the house camera controller ---
    // A horizontal or vertical rotation is in progress.
    virtual bool cameraRotating() = 0;
    virtual bool cameraInTouchPan() = 0;
    virtual void endTouchPan() = 0;

    // --- screens ---
    // The player is playing with a gamepad.
    virtual bool inputFromGamepad();
    virtual bool IsAutoInputGUIOpen() = 0;
    // A screen manager exists and the pause screen is open.
    virtual bool pauseScreenOpen() = 0;
    virtual void ShowContextualMenu(ContextMenuBuilder& builder, engine::Transform& prop,
                                    engine::Vec3 pointerPosition, int npcId) = 0;

    // --- outlines ---
    virtual void RefreshRenderers(OutlineObject& outline) = 0;
    // Makes the outline pulse for that many seconds and switches it on.
    virtual void pulse(OutlineObject& outline, float seconds) = 0;
};

class NotBuiltHouseViewPort : public HouseViewPort {
  public:
    bool cameraRotating() override;
    bool cameraInTouchPan() override;
    void endTouchPan() override;
    bool IsAutoInputGUIOpen() override;
    bool pauseScreenOpen() override;
    void ShowContextualMenu(ContextMenuBuilder& builder, engine::Transform& prop,
                            engine::Vec3 pointerPosition, int npcId) override;
    void RefreshRenderers(OutlineObject& outline) override;
    void pulse(OutlineObject& outline, float seconds) override;
};

// The installed port, or the NotBuilt one; never none.
HouseViewPort& houseViewPort();
// None puts the NotBuilt implementation back.
void installHouseViewPort(std::shared_ptr<HouseViewPort> port);

}  // namespace house
