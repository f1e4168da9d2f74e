/*
 * Translates between the sliders and lists of a graphics panel and the Graphics record being
 * edited. Most edits change that record alone and reach the display with applyAndSave, but
 * setQuality goes to the display helper at once.
 */
#include "core/options/graphics_edits.h"

#include "core/options/graphic_options_helper.h"

namespace core::graphics_edits {

namespace {
constexpr float kUiSizeSteps = 5;
}

float textureSlider(const Graphics& graphics) {
    return static_cast<float>(GraphicOptionsHelper::kMaxTexture - graphics.texture);
}

// Size 0.2 stands at (1 - 0.2) * 5 = 4, and setUiSize turns 4 back into 0.2.
float uiSizeSlider(const Graphics& graphics) {
    return (1 - graphics.uiSize) * kUiSizeSteps;
}

int resolutionIndex(const std::vector<Resolution>& resolutions, const Graphics& graphics) {
    for (size_t i = 0; i < resolutions.size(); ++i)
        if (resolutions[i] == graphics.resolution) return static_cast<int>(i);
    return -1;
}

bool setQuality(Graphics& graphics, float sliderValue) {
    const int level = static_cast<int>(sliderValue);
    if (level == graphics.Quality) return false;
    // Stored before the call, because ApplyQuality compares the record's level with the display's.
    graphics.Quality = level;
    GraphicOptionsHelper::ApplyQuality(graphics);
    return true;
}

void setTexture(Graphics& graphics, float sliderValue) {
    graphics.texture = GraphicOptionsHelper::kMaxTexture - static_cast<int>(sliderValue);
}

void setUiSize(Graphics& graphics, float sliderValue) {
    graphics.uiSize = 1 - sliderValue / kUiSizeSteps;
}

void setResolution(Graphics& graphics, const std::vector<Resolution>& resolutions, int index) {
    if (index == resolutionIndex(resolutions, graphics)) return;
    if (index < 0 || index >= static_cast<int>(resolutions.size())) return;
    graphics.resolution = resolutions[static_cast<size_t>(index)];
}

// The order matters: applying reads the stored record and may rewrite its texture and vsync, so
// saving comes last.
void applyAndSave(const Graphics& graphics) {
    GameOptions::SetGraphicsOptions(graphics);
    GameOptions::UpdateGraphicValues();
    GameOptions::Save();
}

Graphics defaults() {
    Graphics graphics;
    graphics.resolution = GraphicOptionsHelper::GetDefaultGoodResolution();
    return graphics;
}

}  // namespace core::graphics_edits
