#include "engine/render/text_metrics.h"

namespace engine::render {

namespace {

// Counts UTF-8 code points and gives each half the font size.
class EstimatedMetrics : public TextMetrics {
  public:
    float advance(const FontStyle& style, std::string_view utf8) const override {
        int points = 0;
        for (unsigned char c : utf8)
            if ((c & 0xC0) != 0x80) ++points;
        return static_cast<float>(points) * style.pixelSize * 0.5f;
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
    current = metrics ? metrics : &estimated;
    ++generation;
}

unsigned textMetricsGeneration() {
    return generation;
}

}  // namespace engine::render
