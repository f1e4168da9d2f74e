#pragma once

// Where the pad's button glyphs come from: the resource files.

#include <memory>
#include <string>

#include "engine/ui/graphic.h"

namespace ui {

class GlyphSourcePort {
  public:
    virtual ~GlyphSourcePort() = default;
    // The glyph at `path` under the resources; none when there is no such file.
    virtual std::shared_ptr<const engine::ui::Sprite> Load(const std::string& path) = 0;
};

class ResourceGlyphSource : public GlyphSourcePort {
  public:
    std::shared_ptr<const engine::ui::Sprite> Load(const std::string& path) override;
};

}  // namespace ui
