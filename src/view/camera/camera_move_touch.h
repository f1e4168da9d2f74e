#pragma once

#include "base/ports/port_slot.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/input/input_types.h"

namespace core {
class CameraMoveCommon;
}

namespace view {

// Whether the club HUD's radial task panel or its player-groups panel is open; the HUD sits
// above the house view.
class CameraHudPort {
  public:
    virtual ~CameraHudPort() = default;
    virtual bool hudPanelOpen() { return false; }
};

// The base of the camera's input sources: control values and mode switches the orbit camera
// reads each frame.
class CameraMoveBase : public engine::Component {
  public:
    // What a player works a source with.
    enum class Device { None, Touch, Keys, Pad };

    float xPanSpeed = 0.5f, yPanSpeed = 0.5f;
    float xRotationSpeed = 120, yRotationSpeed = 120;
    float zoomSpeed = 0.5f;
    float controlX = 0, controlY = 0;
    float unclampedControlX = 0, unclampedControlY = 0;
    float controlXPan = 0, controlYPan = 0;
    float controlZoom = 0;
    bool lockXRotation = false, lockYRotation = false;

    core::CameraMoveCommon* CameraMoveCommon() const { return cameraMoveCommon_; }
    // The orbit camera, when it comes onto the object after the source.
    void setCameraMoveCommon(core::CameraMoveCommon* camera) { cameraMoveCommon_ = camera; }

    void onEnable() override;
    void onDisable() override {}
    virtual void GetInputValues();
    virtual void RayFromScreenCenter() {}
    virtual void OnPlayerRequestFocus() {}
    void ClampInput();

    virtual Device device() const { return Device::None; }
    // The source becomes the camera's current one: it forgets what it measured while another
    // source served.
    virtual void Resume() {}
    // The device the player works the camera with in this frame; none when the camera is left
    // alone.
    static Device DeviceInUse();

    // A gamepad controls the game and a HUD panel that takes the pad is open.
    static bool HudBlock();
    // Reports a tutorial camera objective while the camera mission is open.
    static void ReportTutorial(int objective, float wait);

  protected:
    core::CameraMoveCommon* cameraMoveCommon_ = nullptr;
};

// The keyboard family's base: its own refresh does nothing.
class CameraMoveStandAlone_Base : public CameraMoveBase {
  public:
    void GetInputValues() override {}
    void OnPlayerRequestFocus() override;
    virtual void UpdateHorizontalPan() = 0;
    virtual void UpdateRotation() = 0;
    virtual void UpdateZoom() = 0;
};

// One finger drags the floor point, two fingers pinch the zoom.
class CameraMoveTouch_CEO : public CameraMoveStandAlone_Base {
  public:
    float zoomlastdist = 0, zoomnewdist = 0;
    engine::Vec2 mousePosition, mouseDelta;

    void GetInputValues() override;
    void UpdateHorizontalPan() override;
    void UpdateRotation() override {}
    void UpdateZoom() override;
    Device device() const override { return Device::Touch; }
    void Resume() override {
        pinching_ = false;
        dragTravel_ = 0;
        onScreen_ = false;
    }

  private:
    // The finger went down on a screen: until it is lifted it works that screen, not the house.
    bool onScreen_ = false;
    // The last frame had two fingers down.
    bool pinching_ = false;
    // Pixels the finger has dragged since it went down.
    float dragTravel_ = 0;
};

// A mobile source that reports nothing.
class MobileCameraMove : public CameraMoveBase {
  public:
    void onEnable() override;
    void onDisable() override;
    void GetInputValues() override {}
};

class HumanCameraMoveController : public engine::Component {};

}  // namespace view
