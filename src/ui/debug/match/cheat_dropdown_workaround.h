#pragma once

// On the list canvas of a cheat screen's dropdown: the opened list draws above the cheat screen
// and its neighbours.

#include "engine/core/object.h"

namespace ui {

class CheatDropdownWorkaround : public engine::Component {
  public:
    void onEnable() override;
};

}  // namespace ui
