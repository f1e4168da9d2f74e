#pragma once

// What the menus' graphics panels do to the options record they edit, the same in each.

#include <vector>

#include "core/options/game_options.h"

namespace core::graphics_edits {

using Graphics = GameOptions::Graphics;
using Resolution = GameOptions::Resolution;

// Slider positions of a record: the texture slider runs backwards, the interface size in fifths.
float textureSlider(const Graphics& graphics);
float uiSizeSlider(const Graphics& graphics);
// The record's resolution in the list; -1 when it is not there.
int resolutionIndex(const std::vector<Resolution>& resolutions, const Graphics& graphics);

// Takes the quality level, and the level's texture and vsync; false when it was that level.
bool setQuality(Graphics& graphics, float sliderValue);
void setTexture(Graphics& graphics, float sliderValue);
void setUiSize(Graphics& graphics, float sliderValue);
// Takes the resolution at `index` when it is another entry of the list.
void setResolution(Graphics& graphics, const std::vector<Resolution>& resolutions, int index);

// Stores the record as the options, applies them and saves them.
void applyAndSave(const Graphics& graphics);
// The default record, on the screen's best resolution.
Graphics defaults();

}  // namespace core::graphics_edits
