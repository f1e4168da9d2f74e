#pragma once

#include <string_view>

#include "engine/render/draw_list.h"

namespace engine::render {

// Measures text the way the renderer will draw it, so that layout and drawing agree.
class TextMetrics {
  public:
    virtual ~TextMetrics() = default;
    // Horizontal advance of a UTF-8 string on one line.
    virtual float advance(const FontStyle& style, std::string_view utf8) const = 0;
    // Distance from one baseline to the next.
    virtual float lineHeight(const FontStyle& style) const = 0;
    // Height above the baseline.
    virtual float ascent(const FontStyle& style) const = 0;
};

// The metrics in use. Until real fonts are loaded this is a fixed-width estimate.
const TextMetrics& textMetrics();
// Installs other metrics (the font library does at start-up); null restores the estimate.
void setTextMetrics(const TextMetrics* metrics);
// Rises each time other metrics are installed; what was measured before is stale.
unsigned textMetricsGeneration();

}  // namespace engine::render
