#pragma once

// The house view and the screen manager's click questions are not built yet: a test that needs
// them stands in for the house's view port. The test runner puts the production wiring back
// before every test.

#include <memory>
#include <string>
#include <vector>

#include "base/view/context_menu_builder.h"
#include "house/house_view_port.h"

class StandInHouseView : public house::NotBuiltHouseViewPort {
  public:
    static StandInHouseView* install() {
        auto port = std::make_shared<StandInHouseView>();
        house::installHouseViewPort(port);
        return port.get();
    }

    bool rotating = false;
    bool touchPan = false;
    bool gamepad = false;
    bool autoInputScreen = false;
    bool pauseOpen = false;
    // Menus opened, by their title.
    std::vector<std::string> menus;
    int refreshes = 0;

    bool cameraRotating() override { return rotating; }
    bool cameraInTouchPan() override { return touchPan; }
    void endTouchPan() override { touchPan = false; }
    bool inputFromGamepad() override { return gamepad; }
    bool IsAutoInputGUIOpen() override { return autoInputScreen; }
    bool pauseScreenOpen() override { return pauseOpen; }
    void ShowContextualMenu(ContextMenuBuilder& builder, engine::Transform&, engine::Vec3,
                            int) override {
        menus.push_back(builder.title());
    }
    void RefreshRenderers(OutlineObject&) override { ++refreshes; }
};
