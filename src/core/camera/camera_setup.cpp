/*
 * Fills one shared set-up from the anchor on each call. Whoever keeps the returned pointer sees
 * the settings change at the next call, so copy the CameraSetup to freeze them.
 */
#include "core/camera/camera_setup.h"

namespace core {

const CameraSetupPtr& CameraAnchor::GetSetup() {
    if (!_setup) _setup = std::make_shared<CameraSetup>();
    CameraSetup& setup = *_setup;
    // A new copy each time: a TransformCopy taken from an earlier call keeps its old place.
    setup.targetTransform = std::make_shared<TransformCopy>(transform());
    setup.FOV = FOV;
    setup.targetType = targetType;
    setup.followTarget = followTarget;
    setup.lookAtTarget = lookAtTarget;
    setup.verticalOffset = verticalOffset;
    setup.overrideCameraPostprocessing = overrideCameraPostprocessing;
    setup.depthFocusDistance = depthFocusDistance;
    setup.horizontalMovementOnly = horizontalMovementOnly;
    setup.horizontalMovementOffset = horizontalMovementOffset;
    setup.allowOffLimits = allowOffLimits;
    return _setup;
}

}  // namespace core
