/*
 * Keeps one process-wide pointer to the text metrics in use, which starts at a built-in estimate
 * and is never null.
 */
#include "engine/render/text_metrics.h"

#include "engine/render/utf8.h"

namespace engine::render {

namespace {

// Counts UTF-8 code points and gives each half the font size.
class EstimatedMetrics : public TextMetrics {
  public:
    float advance(const FontStyle& style, std::string_view utf8) const override {
        // Code points, not bytes: three points at pixel size 20 give 30, even if one takes two
        // bytes.
        return static_cast<float>(countUtf8Points(utf8)) * style.pixelSize * 0.5f;
    }
    float lineHeight(const FontStyle& style) const override { return style.pixelSize * 1.2f; }
    float ascent(const FontStyle& style) const override { return style.pixelSize * 0.8f; }
};

const EstimatedMetrics estimated;
const TextMetrics* current = &estimated;
unsigned generation = 0;

}  // namespace

const TextMetrics& textMetrics() {
    return *current;
}

void setTextMetrics(const TextMetrics* metrics) {
    // The pointer is borrowed, so the metrics must outlive their use here.
    current = metrics ? metrics : &estimated;
    ++generation;
}

unsigned textMetricsGeneration() {
    return generation;
}

}  // namespace engine::render
