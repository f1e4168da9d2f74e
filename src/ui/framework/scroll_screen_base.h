#pragma once

#include <vector>

#include "ui/framework/ui_screen_base.h"

namespace ui {

// A box of a scroll list that can take the gamepad focus.
class IScrollPositionerElement {
  public:
    virtual ~IScrollPositionerElement() = default;
    // Selects the box's button; false when the box cannot take the focus.
    virtual bool SetButtonActive() = 0;
};

// A screen that selects, under gamepad control, the first or the nearest usable box of its
// scroll list.
class ScrollScreenBase : public UIScreenBase {
  public:
    std::vector<IScrollPositionerElement*> scrollBoxes;

    void FindAndSelectFirstButton();
    // The box itself, else the next ones down the list, else (from the third box on) the ones
    // above it, else the first that can.
    void FindAndSelectNearButton(IScrollPositionerElement* currentBox);
};

}  // namespace ui
