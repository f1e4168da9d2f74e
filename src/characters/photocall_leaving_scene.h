#pragma once

// A change of scene stops the portrait rig's work.

#include "characters/photocall.h"
#include "core/scene/leaving_scene_port.h"

namespace characters {

class PhotocallLeavingScene : public core::LeavingScenePort {
  public:
    void OnLeavingScene() override { Photocall::StopProcesses(); }
};

}  // namespace characters
