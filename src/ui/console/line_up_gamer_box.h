#pragma once

// A gamer box of the club's line-up panel as the line-up pad drives it: its drag, drop and
// pointer handlers, called without pointer data. The line-up screen's gamer box derives from
// this; until that screen exists the handlers ask its draggable gamer's port.

#include "engine/core/object.h"

namespace ui {

class LineUpGamerBox : public engine::Component {
  public:
    // The box is lifted above the others and its gamer selected.
    virtual void OnBeginDragFromPad();
    // The line-up swaps the gamer being moved with this box's.
    virtual void OnDropFromPad();
    // The box returns to its place.
    virtual void OnEndDragFromPad();
    // Highlighted as the drop target.
    virtual void OnPointerEnterFromPad();
    virtual void OnPointerExitFromPad();
};

}  // namespace ui
