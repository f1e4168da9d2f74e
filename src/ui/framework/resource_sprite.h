#pragma once

#include <memory>
#include <string>

#include "engine/ui/graphic.h"

namespace ui {

// A sprite file below the resources (".png" or ".jpg"): its path names the sprite, which carries
// the decoded picture; none when there is no such file.
std::shared_ptr<const engine::ui::Sprite> resourceSprite(const std::string& path);

// The sprite a resource path names, with its picture when the file is there (a missing picture
// still names the sprite); none for an empty path.
std::shared_ptr<const engine::ui::Sprite> namedSprite(const std::string& path);

}  // namespace ui
