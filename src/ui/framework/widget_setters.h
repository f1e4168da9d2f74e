#pragma once

// Null-safe setters for the widgets a layout may leave out.

#include <concepts>
#include <string>

#include "engine/core/object.h"
#include "engine/ui/slider.h"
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
template <class Widget>
requires std::derived_from<Widget, engine::Component>
void setShown(const engine::Ref<Widget>& widget, bool shown) {
    setShown(widget.get(), shown);
}
inline void setText(const engine::Ref<engine::ui::Text>& label, const std::string& text) {
    if (label) label->setText(text);
}
// Text that is never read as markup (names, numbers).
inline void setPlainText(engine::ui::Text* label, const std::string& text) {
    if (label) label->setPlainText(text);
}
inline void setPlainText(const engine::Ref<engine::ui::Text>& label, const std::string& text) {
    setPlainText(label.get(), text);
}
// Sets the slider's maximum, keeping its minimum, then its value.
inline void setSliderMaximum(engine::ui::Slider* slider, float maximum, float value) {
    if (!slider) return;
    slider->setRange(slider->minValue(), maximum);
    slider->setValue(value);
}

}  // namespace ui
