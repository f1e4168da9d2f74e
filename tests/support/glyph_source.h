#pragma once

// A glyph source that answers with a test's function instead of the resource files.

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "support/stand_in.h"
#include "ui/framework/glyph_source_port.h"

class GlyphsFrom : public ui::GlyphSourcePort {
  public:
    using Load_ = std::function<std::shared_ptr<const engine::ui::Sprite>(const std::string&)>;
    explicit GlyphsFrom(Load_ load) : load_(std::move(load)) {}
    std::shared_ptr<const engine::ui::Sprite> Load(const std::string& path) override {
        return load_(path);
    }

  private:
    Load_ load_;
};

// The glyphs come from `load` until the test ends.
inline void standInGlyphs(GlyphsFrom::Load_ load) {
    standIn<ui::GlyphSourcePort>(std::make_shared<GlyphsFrom>(std::move(load)));
}
