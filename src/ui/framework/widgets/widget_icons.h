#pragma once

// Small helpers the club widgets share: icons from the resources, interface colours, texts.

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/color.h"

namespace engine {
class Component;
namespace ui {
struct Sprite;
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace widgets {

// Puts the icon of `path` into the image, when there is an image.
void setIcon(engine::ui::Image* image, const std::string& path);
// The interface colour of a key; white for an unknown key.
engine::Color interfaceColor(const std::string& key);
// From the negative to the positive colour by value / 100.
engine::Color lerpColor(float value);
// Sets a label's text, when there is a label.
void setLabel(engine::ui::Text* label, std::string_view text);

}  // namespace widgets
