#include "ui/console/line_up_gamer_box.h"

#include "engine/core/log.h"

void LineUpGamerBox::OnBeginDragFromPad() {
    engine::Log::error("NOT BUILT: UICEOPlayersDraggable.OnBeginDrag");
}

void LineUpGamerBox::OnDropFromPad() {
    engine::Log::error("NOT BUILT: UICEOPlayersDraggable.OnDrop");
}

void LineUpGamerBox::OnEndDragFromPad() {
    engine::Log::error("NOT BUILT: UICEOPlayersDraggable.OnEndDrag");
}

void LineUpGamerBox::OnPointerEnterFromPad() {
    engine::Log::error("NOT BUILT: UICEOPlayersDraggable.OnPointerEnter");
}

void LineUpGamerBox::OnPointerExitFromPad() {
    engine::Log::error("NOT BUILT: UICEOPlayersDraggable.OnPointerExit");
}
