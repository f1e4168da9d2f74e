#pragma once

// The screen service on the current game mode's screen manager: plain screens open and close by
// type, and each typed request reaches the handler its screen's folder registered. A request no
// screen handles logs one error naming it.

#include "core/screens/screen_service.h"

namespace ui {

class GUIManagerScreens : public core::ScreenService {
  public:
    using core::ScreenService::open;
    // False without a screen manager.
    bool isOpen(ui::GUIType screen) override;
    // A type with an asset whose screen has its own component or layout; not a bare frame.
    bool canShow(ui::GUIType screen) override;
    void open(ui::GUIType screen) override;
    void submit(const core::ScreenRequest& request) override;
    void close(ui::GUIType screen) override;
    engine::GameObject* focus() override;
    void setFocus(engine::GameObject* element) override;
};

}  // namespace ui
