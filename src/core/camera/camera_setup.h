#pragma once

#include <memory>
#include <string>

#include "base/util/enum_util.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace core {

// What the world camera looks at while it moves to a set-up.
VANTARO_ENUM(CameraTargetType, int, PLAYER = 0, INTERACTING_PROP = 1, CUSTOM = 2, REFOCUS = 3);

// A value copy of a transform: world position and rotation, local scale, taken when made.
class TransformCopy {
  public:
    TransformCopy() = default;
    explicit TransformCopy(const engine::Transform& transform)
        : position(transform.position()),
          rotation(transform.rotation()),
          scale(transform.localScale) {}

    engine::Vec3 position;
    engine::Quat rotation;
    engine::Vec3 scale{1, 1, 1};

    void SetValues(float x, float y, float z) { position = engine::Vec3(x, y, z); }
};
using TransformCopyPtr = std::shared_ptr<TransformCopy>;

// Where the world camera is to go and how it behaves on the way and there.
class CameraSetup {
  public:
    CameraSetup() = default;
    CameraSetup(const CameraSetup& other) = default;
    CameraSetup& operator=(const CameraSetup& other) = default;

    TransformCopyPtr targetTransform;
    CameraTargetType targetType = CameraTargetType::INTERACTING_PROP;
    // 0 or less keeps the current field of view.
    float FOV = -1;
    bool followTarget = false;
    bool lookAtTarget = true;
    float verticalOffset = 0;
    // A post-processing profile by name; none is empty.
    std::string overrideCameraPostprocessing;
    float depthFocusDistance = 0;
    bool horizontalMovementOnly = false;
    engine::Vec3 horizontalMovementOffset{3, 0, 3};
    bool allowOffLimits = false;
};
using CameraSetupPtr = std::shared_ptr<CameraSetup>;

// A marker in the scene whose place and settings give a camera set-up.
class CameraAnchor : public engine::Component {
  public:
    float FOV = 20;
    CameraTargetType targetType = CameraTargetType::CUSTOM;
    bool followTarget = false;
    bool lookAtTarget = false;
    float verticalOffset = 0;
    std::string overrideCameraPostprocessing;
    float depthFocusDistance = 0;
    bool horizontalMovementOnly = true;
    engine::Vec3 horizontalMovementOffset{3, 0, 3};
    bool allowOffLimits = false;

    engine::Transform& targetTransform() const { return transform(); }
    // The anchor's one set-up, refreshed with its current place and settings.
    const CameraSetupPtr& GetSetup();

  private:
    CameraSetupPtr _setup;
};

}  // namespace core
