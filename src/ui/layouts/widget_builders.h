#pragma once

// Builders of the shared widgets that screen layouts are made of. Each creates its object under
// a parent, places it and returns the widget; rectangles are in canvas units from the parent's
// top-left corner unless a builder says otherwise.

#include <string>

#include "engine/core/color.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "ui/framework/locale_text.h"

namespace layout {

using engine::Color;
using engine::GameObject;
using engine::ui::Rect;

// Colours of the game's screens.
namespace palette {
constexpr Color backdrop{0, 0, 0, 0.55f};
constexpr Color panel{0.09f, 0.1f, 0.14f, 0.96f};
constexpr Color bar{0.13f, 0.15f, 0.2f, 1};
constexpr Color accent{0.77f, 0.23f, 0.19f, 1};
constexpr Color button{0.2f, 0.23f, 0.3f, 1};
constexpr Color text{0.95f, 0.95f, 0.97f, 1};
constexpr Color muted{0.65f, 0.68f, 0.75f, 1};
}  // namespace palette

// An empty object under the parent, covering it (insets left, top, right, bottom).
GameObject& node(GameObject& parent, const std::string& name, float left = 0, float top = 0,
                 float right = 0, float bottom = 0);
// An empty object at a fixed rectangle.
GameObject& box(GameObject& parent, const std::string& name, Rect rect);
// A solid panel covering the parent with insets.
engine::ui::Image& fill(GameObject& parent, const std::string& name, Color color, float left = 0,
                        float top = 0, float right = 0, float bottom = 0);
// A solid panel at a fixed rectangle.
engine::ui::Image& panel(GameObject& parent, const std::string& name, Rect rect, Color color);
// A self-localising label (its key shows as it is when it is no key).
ui::TextZanth& label(GameObject& parent, const std::string& name, Rect rect, const std::string& key,
                     float fontSize = 28,
                     engine::ui::HorizontalAlign align = engine::ui::HorizontalAlign::Left);
// A button with a background and a centred label.
engine::ui::Button& button(GameObject& parent, const std::string& name, Rect rect,
                           const std::string& key, Color color = palette::button);
// A vertical list that grows with its content.
engine::ui::VerticalLayoutGroup& column(GameObject& parent, const std::string& name, Rect rect,
                                        float spacing = 8);
// A row of children side by side.
engine::ui::HorizontalLayoutGroup& row(GameObject& parent, const std::string& name, Rect rect,
                                       float spacing = 8);

}  // namespace layout
