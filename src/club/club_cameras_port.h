#pragma once

// What the venue's cut-scene needs of the running game mode's cameras: the main camera's pose,
// and switching the main camera and the screen camera root.

#include <utility>

#include "base/ports/port_slot.h"
#include "engine/core/math.h"

namespace club {

class ClubCamerasPort {
  public:
    virtual ~ClubCamerasPort() = default;
    // None without a main camera.
    virtual std::pair<engine::Vec3, engine::Quat> mainCameraPose() = 0;
    virtual void setMainCameraEnabled(bool enabled) = 0;
    virtual void setScreenCameraEnabled(bool enabled) = 0;
};

// The cameras of the running game mode's camera manager; nothing without one.
class GameModeClubCameras : public ClubCamerasPort {
  public:
    std::pair<engine::Vec3, engine::Quat> mainCameraPose() override;
    void setMainCameraEnabled(bool enabled) override;
    void setScreenCameraEnabled(bool enabled) override;
};

inline ClubCamerasPort& clubCameras() {
    return base::port<ClubCamerasPort>();
}

}  // namespace club
