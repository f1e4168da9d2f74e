/*
 * Stands in for the draggable gamer: a handler passes the name of its operation to base::notBuilt
 * and ignores the box. The NotBuiltOf specialisation in the header ties this class to
 * LineUpDragPort.
 */
#include "ui/console/line_up_drag_port.h"

namespace ui {

void NotBuiltLineUpDragPort::OnBeginDrag(LineUpGamerBox&) {
    base::notBuilt("UICEOPlayersDraggable.OnBeginDrag");
}
void NotBuiltLineUpDragPort::OnDrop(LineUpGamerBox&) {
    base::notBuilt("UICEOPlayersDraggable.OnDrop");
}
void NotBuiltLineUpDragPort::OnEndDrag(LineUpGamerBox&) {
    base::notBuilt("UICEOPlayersDraggable.OnEndDrag");
}
void NotBuiltLineUpDragPort::OnPointerEnter(LineUpGamerBox&) {
    base::notBuilt("UICEOPlayersDraggable.OnPointerEnter");
}
void NotBuiltLineUpDragPort::OnPointerExit(LineUpGamerBox&) {
    base::notBuilt("UICEOPlayersDraggable.OnPointerExit");
}

}  // namespace ui
