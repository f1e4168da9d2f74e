#pragma once

#include <functional>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/widget_template.h"

namespace toolkit {

// The rows of a scroll list, copies of its row template under its content.
class ScrollListRows : public engine::Component {
  public:
    engine::ui::WidgetTemplate row;
    engine::Ref<engine::GameObject> content;

    using RowFill = std::function<void(engine::GameObject& row, int index)>;
    // Shows `count` rows, making those it lacks and hiding the rest, and fills each.
    void fill(int count, const RowFill& fillRow = {});
    // The rows shown, in order.
    std::vector<engine::GameObject*> rows() const;
};

}  // namespace toolkit
