#pragma once

// Interface sprites of the resource paths the tables and the match engine hand out.

#include <memory>
#include <string>

#include "engine/ui/graphic.h"

namespace match {
struct SheetSprite;
}

namespace widgets {

// One image of a sheet of images side by side (icon first, portrait second).
std::shared_ptr<const engine::ui::Sprite> sheetSprite(const match::SheetSprite& sheet);

}  // namespace widgets
