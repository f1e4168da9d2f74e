#pragma once

#include "core/camera/camera_holder.h"
#include "engine/core/object.h"

namespace core {

// A scene's marker that looks up the camera manager's active camera when it starts, and
// nothing more.
class CameraCopyMainValues : public engine::Component {
  public:
    void start() override;
    CameraHolder* mainCamera() const { return mainCamera_.get(); }

  private:
    engine::Ref<CameraHolder> mainCamera_;
};

}  // namespace core
