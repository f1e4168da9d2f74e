#pragma once

#include <vector>

#include "engine/render/draw_list.h"

namespace engine::render {

// One corner of a triangle of the canvas pass: target pixels, texture coordinates, the
// premultiplied tint and whether it is textured (above 0: the renderer sets the texture's slot).
struct CanvasVertex {
    float x, y, u, v;
    float r, g, b, a;
    float textured;
};

// The premultiplied form of a colour (channels clamped to 0..1).
Color premultiplied(const Color& color);

// Appends the triangles of a quad, cut down to its fill (nothing for an amount of 0 or less).
void appendQuad(std::vector<CanvasVertex>& out, const Quad& quad);

// Appends the nine parts of a nine-slice image whose texture is `textureWidth` x `textureHeight`;
// borders too wide for the rectangle shrink in proportion.
void appendNineSlice(std::vector<CanvasVertex>& out, const NineSlice& image, int textureWidth,
                     int textureHeight);

// Appends the triangles of a polygon: nothing for fewer than three points or a point that is
// not finite.
void appendPolygon(std::vector<CanvasVertex>& out, const Polygon& polygon);

// Appends one axis-aligned rectangle with its texture coordinates.
void appendRect(std::vector<CanvasVertex>& out, const Rect& rect, const Rect& uv, const Color& tint,
                bool textured);

}  // namespace engine::render
