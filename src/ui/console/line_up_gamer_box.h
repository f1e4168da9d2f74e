#pragma once

// A gamer box of the club's line-up panel as the line-up pad drives it: its drag, drop and
// pointer handlers, called without pointer data. The roster's draggable gamer box derives from
// this.

#include "engine/core/object.h"

namespace ui {

class LineUpGamerBox : public engine::Component {
  public:
    // The box is lifted above the others and its gamer selected.
    virtual void OnBeginDragFromPad() = 0;
    // The line-up swaps the gamer being moved with this box's.
    virtual void OnDropFromPad() = 0;
    // The box returns to its place.
    virtual void OnEndDragFromPad() = 0;
    // Highlighted as the drop target.
    virtual void OnPointerEnterFromPad() = 0;
    virtual void OnPointerExitFromPad() = 0;
};

}  // namespace ui
