#pragma once

// The screen service on the current game mode's screen manager. Screens whose set-up is not
// built yet log "NOT BUILT: <operation>" for the values they are opened with.

#include "core/screens/screen_service.h"

namespace ui {

class GUIManagerScreens : public core::ScreenService {
  public:
    // False without a screen manager.
    bool isOpen(ui::GUIType screen) override;
    // A type with an asset whose screen has its own component or layout; not a bare frame.
    bool canShow(ui::GUIType screen) override;
    void open(ui::GUIType screen, const core::ScreenValues& values = {}) override;
    void close(ui::GUIType screen) override;
    engine::GameObject* focus() override;
    void setFocus(engine::GameObject* element) override;
};

}  // namespace ui
