/*
 * Gives the pure virtual handlers bodies that hand the box to the LineUpDragPort, looked up anew
 * on each call. A derived class must still override them, but can call these bodies by qualified
 * name.
 */
#include "ui/console/line_up_gamer_box.h"

#include "ui/console/line_up_drag_port.h"

namespace ui {

void LineUpGamerBox::OnBeginDragFromPad() {
    base::port<LineUpDragPort>().OnBeginDrag(*this);
}

void LineUpGamerBox::OnDropFromPad() {
    base::port<LineUpDragPort>().OnDrop(*this);
}

void LineUpGamerBox::OnEndDragFromPad() {
    base::port<LineUpDragPort>().OnEndDrag(*this);
}

void LineUpGamerBox::OnPointerEnterFromPad() {
    base::port<LineUpDragPort>().OnPointerEnter(*this);
}

void LineUpGamerBox::OnPointerExitFromPad() {
    base::port<LineUpDragPort>().OnPointerExit(*this);
}

}  // namespace ui
