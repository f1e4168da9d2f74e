#pragma once

// What the club mode's services, the venue's cut-scene and the portrait and wardrobe modes need
// of neighbours that are not built yet: the manager's controller, the HUD, the market's free
// agents, the cameras, the portraits' loading screen and the wardrobe's look-loading screen. The
// bulk portraits are the portrait rig's own.

#include <memory>
#include <utility>

#include "base/club/ceo_types.h"
#include "engine/core/math.h"

namespace club {

class CeoServicesPort {
  public:
    virtual ~CeoServicesPort() = default;
    // The club HUD refreshes its special-character bonus display.
    virtual void refreshSpecialCharacterBonus() = 0;
    // Cameras: the main camera's pose, and switching the main camera and the screen camera root.
    virtual std::pair<engine::Vec3, engine::Quat> mainCameraPose() = 0;
    virtual void setMainCameraEnabled(bool enabled) = 0;
    virtual void setScreenCameraEnabled(bool enabled) = 0;
    // Portraits: their loading screen and the rendering of every team's portraits, which ends
    // with PhotocallFinishedEvent on the bus.
    virtual void showPhotocallLoading() = 0;
    virtual void hidePhotocallLoading() = 0;
    virtual void generateAllTeamsPhotos();
    // The character generator's look-loading screen fills its data.
    virtual void fillWardrobeLoader() = 0;
};

class NotBuiltCeoServicesPort : public CeoServicesPort {
  public:
    void refreshSpecialCharacterBonus() override;
    std::pair<engine::Vec3, engine::Quat> mainCameraPose() override;
    void setMainCameraEnabled(bool enabled) override;
    void setScreenCameraEnabled(bool enabled) override;
    void showPhotocallLoading() override;
    void hidePhotocallLoading() override;
    void fillWardrobeLoader() override;
};

// The installed port, or the NotBuilt one; never none.
CeoServicesPort& ceoServicesPort();
// None puts the NotBuilt implementation back.
void installCeoServicesPort(std::shared_ptr<CeoServicesPort> port);

}  // namespace club
