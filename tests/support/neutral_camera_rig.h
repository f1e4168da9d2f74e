/*
 * Answers camera calls with empty bodies and fixed results, so a test can derive from it and
 * override just the calls it wants to observe. Lookups return null, the floor-point question
 * returns false, and commands leave their arguments untouched. The class keeps no state, so no
 * command changes a later answer.
 */
#pragma once

// A camera rig that does nothing and answers neutrally; tests override what they record.

#include <string>

#include "core/camera/camera_rig_port.h"

class NeutralCameraRig : public core::CameraRigPort {
  public:
    // Null comes back for whichever object is passed, so a test that needs a mover has to override
    // this.
    core::CameraMoveCommon* moverOf(engine::GameObject&) override { return nullptr; }
    engine::Transform* moverTransform(core::CameraMoveCommon&) override { return nullptr; }
    void TransformCameraTo(core::CameraMoveCommon&, const core::CameraSetupPtr&, bool) override {}
    void TransformCameraToFloorPoint(core::CameraMoveCommon&, engine::Transform*, bool) override {}
    // Stays false even right after TransformCameraToFloorPoint, which records nothing; a test that
    // waits for arrival needs its own answer here.
    bool IsCameraOnFloorPoint(core::CameraMoveCommon&, engine::Transform*) override {
        return false;
    }
    void DefaultLocation(core::CameraMoveCommon&, bool) override {}
    void DefaultLocation3rdPerson(core::CameraMoveCommon&, bool) override {}
    void DefaultLocationManager(core::CameraMoveCommon&, bool) override {}
    void StartCameraFadeOutIn(core::CameraMoveCommon&, float) override {}
    void SetcurrentCameraProfile(core::CameraMoveCommon&, const std::string&, bool) override {}
    core::CameraIntroHouseController* introOf(engine::GameObject&) override { return nullptr; }
    void DisableCamera(core::CameraIntroHouseController&) override {}
    void EnableCamera(core::CameraIntroHouseController&) override {}
    void DestroyCamera(core::CameraIntroHouseController&) override {}
    void setMoverEnabled(core::CameraMoveCommon&, bool) override {}
    engine::Component* freeCameraOf(engine::GameObject&) override { return nullptr; }
};
