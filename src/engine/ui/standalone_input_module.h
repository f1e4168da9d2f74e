#pragma once

#include <string>

#include "engine/core/object.h"

namespace engine::ui {

class EventSystem;

// Feeds the event system on its object from the devices each frame: the pointer's moves,
// presses, releases and wheel, typed text and editing keys (to the selected object first), Tab
// and Shift+Tab through the reading order, the arrows, the pad's D-pad and left stick along the
// navigation, and the submit and cancel axes. Only the current event system's module acts, so two
// event systems never both take one click.
class StandaloneInputModule : public Component {
  public:
    std::string submitButton = "Submit";
    std::string cancelButton = "Cancel";
    // Tab and the arrows move the focus.
    bool keyboardNavigation = true;
    // The D-pad and the left stick move the focus: once on the push, again after `repeatDelay`
    // seconds held, then `actionsPerSecond` times a second.
    bool padNavigation = true;
    float repeatDelay = 0.5f;
    float actionsPerSecond = 10;
    // How far the stick leans before it counts.
    float stickThreshold = 0.5f;

    void update() override;

  private:
    void navigateByPad(EventSystem& events);

    int heldDirection_ = -1;
    double nextMoveAt_ = 0;
};

}  // namespace engine::ui
