#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture.h"

namespace engine::render {

// A rectangle in target pixels: origin top-left, y grows downwards.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    bool operator==(const Rect&) const = default;
};

// How an image is partly drawn (a progress bar, a radial timer).
enum class FillMethod : std::uint8_t { None, Horizontal, Vertical, Radial360 };

// Where a fill starts: for Horizontal 0 = left, 1 = right; for Vertical 0 = bottom, 1 = top;
// for Radial360 0 = bottom, 1 = right, 2 = top, 3 = left (clockwise).
struct Fill {
    FillMethod method = FillMethod::None;
    int origin = 0;
    float amount = 1;
    bool clockwise = true;
};

// An optional clip rectangle (scroll views); commands outside it are cut.
struct Clip {
    bool enabled = false;
    Rect rect;
};

// A tinted quad; with a texture, `uv` (0..1, top-left origin) selects the part drawn.
// Without a texture it is a solid colour. A render texture, when set, is drawn instead of the
// texture.
struct Quad {
    Rect rect;
    Color color = Color::white();
    std::shared_ptr<const Texture> texture;
    Rect uv{0, 0, 1, 1};
    Fill fill;
    Clip clip;
    std::shared_ptr<const RenderTexture> renderTexture;
};

// A nine-slice image: borders in texture pixels stay unscaled (times `borderScale`), the middle
// stretches.
struct NineSlice {
    Rect rect;
    Color color = Color::white();
    std::shared_ptr<const Texture> texture;
    float left = 0, top = 0, right = 0, bottom = 0;
    float borderScale = 1;
    Clip clip;
};

// Font face and size of a text run.
struct FontStyle {
    float pixelSize = 16;
    bool bold = false;
    bool italic = false;
    bool operator==(const FontStyle&) const = default;
};

// One line of text of one style, already laid out: `x` is the left edge, `baseline` the line's
// base in target pixels. UTF-8.
struct TextRun {
    float x = 0, baseline = 0;
    std::string text;
    FontStyle style;
    Color color = Color::white();
    bool strikethrough = false;
    bool underline = false;
    Clip clip;
};

// A point in target pixels.
struct Point {
    float x = 0, y = 0;
    bool operator==(const Point&) const = default;
};

// A solid polygon whose outline is seen whole from `centre` (a convex or star-shaped outline):
// filled as a fan from the centre, or with `band` above 0 only the band of that width inside
// the outline, measured from each corner towards the centre.
struct Polygon {
    std::vector<Point> outline;
    Point centre;
    float band = 0;
    Color color = Color::white();
    Clip clip;
};

using DrawCommand = std::variant<Quad, NineSlice, TextRun, Polygon>;

// What the canvas pass hands to the renderer: commands drawn in order, back to front.
struct DrawList {
    std::vector<DrawCommand> commands;
    void clear() { commands.clear(); }
};

}  // namespace engine::render
