#pragma once

#include <string>

#include "data/catalogs/mission_types.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "engine/world/camera.h"
#include "view/camera/camera_move_touch.h"

namespace core {
class LockCameraEvent;
class UnlockCameraEvent;
}  // namespace core

namespace view {

class OutlineObject;

// Keyboard and mouse: the middle button drags the floor point, keys pan, the wheel zooms.
class CameraMoveStandAlone_CEO : public CameraMoveStandAlone_Base {
  public:
    float InputKeysMovement_Speed = 1;
    engine::Vec3 mousePosition, mouseDelta;

    void GetInputValues() override;
    void UpdateHorizontalPan() override;
    void UpdateRotation() override {}
    void UpdateZoom() override;
    Device device() const override { return Device::Keys; }
    void Resume() override;

  protected:
    // The pointer's move since the last frame (none under the HUD block).
    void readMouse(bool blocked);
    bool blocked_ = false;
};

// The story mode's keyboard variant: pans by frame time and rotates with the mouse or keys.
class CameraMoveStandAlone_Marvek : public CameraMoveStandAlone_CEO {
  public:
    void GetInputValues() override;
    void UpdateHorizontalPan() override;
    void UpdateRotation() override;
    void UpdateZoom() override;
};

// The pad family: sticks give the values; the right stick's quadrant locks one rotation.
class CameraMoveGamepad_Base : public CameraMoveBase {
  public:
    enum class Quadrant { none = 0, right = 1, up = 2, left = 3, down = 4 };

    engine::Vec2 rightStickPoint;
    float rightStickAngle = 0;
    engine::Vec3 rightStickCrossProduct;
    Quadrant rightStickQuadrant = Quadrant::none;
    engine::Ref<OutlineObject> outlinedObject, previousOutlinedObject;
    engine::Ray screenCenterRay;
    int screenCenterRayHitAmount = 0;

    void onEnable() override;
    void GetInputValues() override {}
    void RayFromScreenCenter() override;
    void OnPlayerRequestFocus() override;
    Device device() const override { return Device::Pad; }
    virtual void UpdatePan() = 0;
    virtual void UpdateTilt() = 0;
    virtual void UpdateZoom() = 0;
    virtual void Updaterotation() = 0;

    // Right, up, left or down by the angle in degrees; none at exactly 0. Logs
    // "invalid angle: " for a value that fits none (not a number).
    static Quadrant QuadrantOf(float angle);
    void QuadrantLock();
};

class CameraMoveGamepad_CEO : public CameraMoveGamepad_Base {
  public:
    static constexpr float TIME_TO_RESTORE_LOCK = 1.0f / 3.0f;
    float timescalePower = 1;
    bool _wasLocked = false;

    void onEnable() override;
    void onDisable() override;
    void GetInputValues() override;
    void UpdatePan() override;
    void UpdateTilt() override {}
    void UpdateZoom() override;
    void Updaterotation() override {}
    void OnPlayerRequestFocus() override {}

    void OnLockCamera(core::LockCameraEvent& e);
    void OnUnlockCamera(core::UnlockCameraEvent& e);

  private:
    engine::Routine restoreLock();
    engine::RoutineHandle _coroutineLock = 0;
};

class CameraMoveGamepad_Marvek : public CameraMoveGamepad_Base {
  public:
    float timescalePower = 1;

    void GetInputValues() override;
    void UpdatePan() override;
    void UpdateTilt() override;
    void UpdateZoom() override {}
    void Updaterotation() override;
};

}  // namespace view
