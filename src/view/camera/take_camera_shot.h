#pragma once

#include <string>

#include "engine/core/object.h"

namespace engine {
class Camera;
}

namespace view {

// Renders one camera's view, through a spare camera, into the 1024 by 512 picture the CEO's
// hiring screen shows ("screen_presentacion_CEO.png" in the persistent data folder).
class TakeCameraShot : public engine::Component {
  public:
    static constexpr int kWidth = 1024, kHeight = 512;
    // The hiring screen reads the same name.
    static constexpr const char* kShotFileName = "screen_presentacion_CEO.png";

    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::Camera> auxCamera;

    void TakeShot();
    static std::string shotPath();
};

}  // namespace view
