#pragma once

// What a line-up gamer box asks of the line-up screen's draggable gamer, which is not built yet.

#include "base/ports/port_slot.h"

namespace ui {

class LineUpGamerBox;

class LineUpDragPort {
  public:
    virtual ~LineUpDragPort() = default;
    virtual void OnBeginDrag(LineUpGamerBox& box) = 0;
    virtual void OnDrop(LineUpGamerBox& box) = 0;
    virtual void OnEndDrag(LineUpGamerBox& box) = 0;
    virtual void OnPointerEnter(LineUpGamerBox& box) = 0;
    virtual void OnPointerExit(LineUpGamerBox& box) = 0;
};

class NotBuiltLineUpDragPort : public LineUpDragPort {
  public:
    void OnBeginDrag(LineUpGamerBox& box) override;
    void OnDrop(LineUpGamerBox& box) override;
    void OnEndDrag(LineUpGamerBox& box) override;
    void OnPointerEnter(LineUpGamerBox& box) override;
    void OnPointerExit(LineUpGamerBox& box) override;
};

}  // namespace ui

template <>
struct base::NotBuiltOf<ui::LineUpDragPort> {
    using type = ui::NotBuiltLineUpDragPort;
};
