#pragma once

// A test that sets the house view's answers and records the screen manager's click questions
// stands in for the house's view port and for the screens (the context menus and the pause
// screen). The test runner puts the production wiring back before every test.

#include <memory>
#include <string>
#include <vector>

#include "base/ui/gui_type.h"
#include "base/view/context_menu_builder.h"
#include "club/house/house_view_port.h"
#include "core/screens/house_requests.h"
#include "core/screens/screen_service.h"
#include "support/stand_in.h"

class StandInHouseView : public house::HouseViewPort, public core::ScreenService {
  public:
    static StandInHouseView* install() { return install(std::make_shared<StandInHouseView>()); }
    template <class View>
    static View* install(const std::shared_ptr<View>& view) {
        standIn<house::HouseViewPort>(view);
        standIn<core::ScreenService>(view);
        return view.get();
    }

    bool rotating = false;
    bool touchPan = false;
    bool gamepad = false;
    bool autoInputScreen = false;
    bool pauseOpen = false;
    // Menus opened, by their title.
    std::vector<std::string> menus;
    // The hover information of house characters: the character when it opens, none when closed.
    std::vector<engine::Component*> tooltips;
    int refreshes = 0;

    bool cameraRotating() override { return rotating; }
    bool cameraInTouchPan() override { return touchPan; }
    void endTouchPan() override { touchPan = false; }
    bool inputFromGamepad() override { return gamepad; }
    bool IsAutoInputGUIOpen() override { return autoInputScreen; }
    void RefreshRenderers(view::OutlineObject&) override { ++refreshes; }

    bool isOpen(ui::GUIType screen) override { return screen == ui::GUIType::PAUSE && pauseOpen; }
    void open(ui::GUIType) override {}
    void submit(const core::ScreenRequest& request) override {
        if (auto* menu = request.as<core::ContextMenuRequest>(); menu && menu->builder)
            menus.push_back(menu->builder->menuTitle);
        if (auto* hover = request.as<core::TeamMemberHoverRequest>())
            tooltips.push_back(hover->member);
        if (auto* hover = request.as<core::StaffMemberHoverRequest>())
            tooltips.push_back(hover->member);
    }
    void close(ui::GUIType screen) override {
        if (screen == ui::GUIType::CEO_CONTEXTUAL_INFO ||
            screen == ui::GUIType::CEO_CONTEXTUAL_STAFF_INFO)
            tooltips.push_back(nullptr);
    }
};
