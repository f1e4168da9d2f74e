#pragma once

// What the canvas pass would draw under a solid, fully opaque rectangle drawn after it cannot
// show: such commands are dropped and solid rectangles are cut around it, and the world pass
// leaves the pixels under it alone. The frame's picture is the same.

#include <vector>

#include "engine/render/draw_list.h"

namespace engine::render {

class FontLibrary;

// Drops the commands that lie wholly under an opaque solid quad drawn after them and trims the
// solid quads partly under one; the opaque rectangles that cover the most, biggest first.
// `fonts` measures text; without them text is kept.
std::vector<Rect> dropHiddenCommands(DrawList& list, FontLibrary* fonts);

// The whole pixels inside `rect` (x, y, width, height, top row first); empty when none.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
};
PixelRect wholePixelsInside(const Rect& rect, int targetWidth, int targetHeight);

}  // namespace engine::render
