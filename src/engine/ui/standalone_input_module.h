#pragma once

#include <string>

#include "engine/core/object.h"

namespace engine::ui {

class EventSystem;

// Feeds the event system on its object from the devices each frame: the pointer's moves,
// presses, releases and wheel, typed text and editing keys (to the selected object first), Tab
// and Shift+Tab through the reading order, the arrows along the navigation, and the submit and
// cancel axes. Only the current event system's module acts, so two event systems never both
// take one click.
class StandaloneInputModule : public Component {
  public:
    std::string submitButton = "Submit";
    std::string cancelButton = "Cancel";
    // Tab and the arrows move the focus.
    bool keyboardNavigation = true;

    void update() override;
};

}  // namespace engine::ui
