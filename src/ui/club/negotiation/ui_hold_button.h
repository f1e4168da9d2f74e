#pragma once

// Tells when its button starts and stops being held down by the pointer.

#include <functional>

#include "engine/core/object.h"

namespace ui {

class UIHoldButton : public engine::Component {
  public:
    std::function<void(bool pressed)> onHold;

    void update() override;
    void onDisable() override;

  private:
    bool held_ = false;
};

}  // namespace ui
