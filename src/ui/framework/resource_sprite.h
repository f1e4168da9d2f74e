#pragma once

#include <memory>
#include <string>

#include "engine/ui/graphic.h"

namespace ui {

// A sprite file below the resources (".png" or ".jpg"): its path names the sprite; none when
// there is no such file.
std::shared_ptr<const engine::ui::Sprite> resourceSprite(const std::string& path);

}  // namespace ui
