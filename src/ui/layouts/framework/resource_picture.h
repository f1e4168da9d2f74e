#pragma once

// An image that shows a sprite of the game's resources from the moment it is built.

#include <string>

#include "ui/toolkit/layout_tree.h"

namespace layout {

toolkit::ImagePart ResourcePicture(const std::string& name, const std::string& path, float width,
                                   float height);

inline toolkit::ImagePart ResourcePicture(const std::string& name, const std::string& path,
                                          float size) {
    return ResourcePicture(name, path, size, size);
}

}  // namespace layout
