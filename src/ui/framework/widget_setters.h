#pragma once

// Null-safe setters for the widgets a layout may leave out.

#include <string>

#include "engine/core/object.h"
#include "engine/ui/text.h"

namespace ui {

inline void setShown(engine::GameObject* object, bool shown) {
    if (object) object->setActive(shown);
}
inline void setShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    setShown(object.get(), shown);
}
inline void setShown(engine::Component* widget, bool shown) {
    if (widget) widget->gameObject().setActive(shown);
}
inline void setText(const engine::Ref<engine::ui::Text>& label, const std::string& text) {
    if (label) label->setText(text);
}

}  // namespace ui
