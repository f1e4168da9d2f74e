/*
 * Walks a draw list from the last command to the first and removes work that opaque rectangles
 * drawn later would cover. Each command gets bounds from boundsOf, cut to its clip, and goes when
 * a single remembered occluder holds them whole. An opaque solid quad that stays becomes an
 * occluder for the commands before it, while other solid quads that are covered enough are
 * replaced by the pieces around one occluder. Bounds that are unknown or not finite keep the
 * command, so doubt costs drawing time and not picture content. wholePixelsInside then turns a
 * rectangle into the pixels it covers completely.
 */
#include "engine/render/canvas_occlusion.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/render/font_library.h"
#include "engine/render/utf8.h"

namespace engine::render {
namespace {

// Few and large: small ones save little and each costs a test per command.
constexpr std::size_t kMostOccluders = 12;
// Both sides must reach this: a 200 x 20 bar is drawn as usual but never hides anything.
constexpr float kSmallestSide = 24;

float right(const Rect& r) {
    return r.x + r.width;
}
float bottom(const Rect& r) {
    return r.y + r.height;
}
// Shared edges count as inside, so a command of exactly the occluder's size is hidden.
bool inside(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && right(inner) <= right(outer) &&
           bottom(inner) <= bottom(outer);
}
// Rectangles that only touch give 0, as do those apart on both axes, where two negative sides
// would otherwise multiply to a positive area.
float overlapArea(const Rect& a, const Rect& b) {
    const float w = std::min(right(a), right(b)) - std::max(a.x, b.x);
    const float h = std::min(bottom(a), bottom(b)) - std::max(a.y, b.y);
    return w > 0 && h > 0 ? w * h : 0;
}
Rect clipped(const Rect& rect, const Clip& clip) {
    if (!clip.enabled) return rect;
    const float x = std::max(rect.x, clip.rect.x), y = std::max(rect.y, clip.rect.y);
    // A rectangle wholly outside the clip gets a side of 0 rather than a negative one, which
    // finite would refuse.
    return {x, y, std::max(0.0f, std::min(right(rect), right(clip.rect)) - x),
            std::max(0.0f, std::min(bottom(rect), bottom(clip.rect)) - y)};
}
// Negative sides fail too: the cutting below clamps between a rectangle's near and far edges and
// needs them in order.
bool finite(const Rect& r) {
    return std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.width) &&
           std::isfinite(r.height) && r.width >= 0 && r.height >= 0;
}

// A quad of one colour: its pixels are that colour wherever it is cut.
bool solid(const Quad& quad) {
    return !quad.texture && !quad.renderTexture && quad.fill.method == FillMethod::None;
}
// The whole rectangle must be painted at full alpha. A clip would leave part of it unpainted, so a
// clipped quad does not count even when its clip is large.
bool occludes(const Quad& quad) {
    return solid(quad) && quad.color.a >= 1 && !quad.clip.enabled && finite(quad.rect) &&
           quad.rect.width >= kSmallestSide && quad.rect.height >= kSmallestSide;
}

// Where a text run may draw: its glyph boxes and its lines, with a pixel to spare.
std::optional<Rect> textBounds(const TextRun& run, FontLibrary& fonts) {
    if (!std::isfinite(run.x) || !std::isfinite(run.baseline)) return std::nullopt;
    const float size = static_cast<float>(FontLibrary::pixelSizeOf(run.style));
    float penX = std::round(run.x);
    const float baseline = std::round(run.baseline);
    // The height starts from the font size, so that lines drawn with the text fit as well as
    // glyphs: size 16 on baseline 100 spans 76 to 112 before any glyph is looked at. Glyphs can
    // only widen it.
    float left = penX, rightEdge = penX, top = baseline - size * 1.5f,
          bottomEdge = baseline + size * 0.75f;
    char32_t previous = 0;
    for (char32_t point : decodeUtf8(run.text)) {
        // Kerning belongs between two glyphs, so the first one, with previous still 0, gets none,
        // and the pen moves before the glyph's box is placed.
        if (previous) penX += static_cast<float>(fonts.kerning(run.style, previous, point));
        previous = point;
        const Glyph& glyph = fonts.glyph(run.style, point);
        const float x = penX + static_cast<float>(glyph.left);
        const float y = baseline - static_cast<float>(glyph.top);
        left = std::min(left, x);
        rightEdge = std::max({rightEdge, x + static_cast<float>(glyph.width), penX});
        top = std::min(top, y);
        bottomEdge = std::max(bottomEdge, y + static_cast<float>(glyph.height));
        penX += static_cast<float>(glyph.advance);
    }
    // The last advance counts too: a trailing space has a pen step but may have no box.
    rightEdge = std::max(rightEdge, penX);
    return clipped({left - 1, top - 1, rightEdge - left + 2, bottomEdge - top + 2}, run.clip);
}

// The area a command can touch, or none when it cannot be told; the caller then keeps the command.
// Text needs an available font library to be measured.
std::optional<Rect> boundsOf(const DrawCommand& command, FontLibrary* fonts) {
    if (const auto* quad = std::get_if<Quad>(&command)) return clipped(quad->rect, quad->clip);
    if (const auto* image = std::get_if<NineSlice>(&command))
        return clipped(image->rect, image->clip);
    if (const auto* run = std::get_if<TextRun>(&command))
        return fonts && fonts->available() ? textBounds(*run, *fonts) : std::nullopt;
    if (const auto* polygon = std::get_if<Polygon>(&command)) {
        if (polygon->outline.empty()) return std::nullopt;
        float x0 = polygon->outline[0].x, y0 = polygon->outline[0].y, x1 = x0, y1 = y0;
        for (const Point& p : polygon->outline) {
            x0 = std::min(x0, p.x);
            y0 = std::min(y0, p.y);
            x1 = std::max(x1, p.x);
            y1 = std::max(y1, p.y);
        }
        // One pixel is added on each side for edges that reach past the corner points.
        return clipped({x0 - 1, y0 - 1, x1 - x0 + 2, y1 - y0 + 2}, polygon->clip);
    }
    return std::nullopt;
}

// `quad` less `hole`, as up to four quads that share its edges exactly.
void appendPiecesAround(const Quad& quad, const Rect& hole, std::vector<DrawCommand>& out) {
    const Rect& r = quad.rect;
    auto within = [](float v, float low, float high) { return std::clamp(v, low, high); };
    // Clamping the hole into the quad lets it stick out on any side. A quad 0,0 to 100,100 with a
    // hole 50,-10 to 110,50 gives top 0, foot 50, left 50 and rightEdge 100: the upper and right
    // pieces are empty, leaving 50 x 50 at the left and 100 x 50 below.
    const float top = within(hole.y, r.y, bottom(r)), foot = within(bottom(hole), top, bottom(r));
    const float left = within(hole.x, r.x, right(r)),
                rightEdge = within(right(hole), left, right(r));
    auto piece = [&](float x, float y, float x1, float y1) {
        if (x1 <= x || y1 <= y) return;
        // The copy carries the colour and clip over. Only solid quads come here, so no texture
        // coordinates or fill need adjusting.
        Quad part = quad;
        part.rect = {x, y, x1 - x, y1 - y};
        out.emplace_back(part);
    };
    piece(r.x, r.y, right(r), top);
    piece(r.x, top, left, foot);
    piece(rightEdge, top, right(r), foot);
    piece(r.x, foot, right(r), bottom(r));
}

float areaOf(const Rect& r) {
    return r.width * r.height;
}

// Adds `rect` while there is room, else in the place of the smallest when it is bigger.
void keepBiggest(std::vector<Rect>& occluders, const Rect& rect) {
    if (occluders.size() < kMostOccluders) {
        occluders.push_back(rect);
        return;
    }
    auto smallest =
        std::min_element(occluders.begin(), occluders.end(),
                         [](const Rect& a, const Rect& b) { return areaOf(a) < areaOf(b); });
    if (areaOf(*smallest) < areaOf(rect)) *smallest = rect;
}

}  // namespace

std::vector<Rect> dropHiddenCommands(DrawList& list, FontLibrary* fonts) {
    std::vector<Rect> occluders;  // of the commands after the one looked at
    std::vector<DrawCommand> kept;
    kept.reserve(list.commands.size());
    // Back to front: a command is hidden by what is drawn after it.
    for (auto command = list.commands.rbegin(); command != list.commands.rend(); ++command) {
        const std::optional<Rect> bounds = boundsOf(*command, fonts);
        // One occluder must hold the bounds alone; two that cover them only together do not hide
        // the command.
        const bool hidden = bounds && finite(*bounds) &&
                            std::any_of(occluders.begin(), occluders.end(),
                                        [&](const Rect& o) { return inside(*bounds, o); });
        if (hidden) continue;
        const auto* quad = std::get_if<Quad>(&*command);
        if (quad && occludes(*quad)) {
            // The quad goes in uncut, so the remembered rectangle is painted whole. Its rect is
            // still readable after the move: the variant keeps its alternative and a Rect is plain
            // floats.
            kept.emplace_back(std::move(*command));
            keepBiggest(occluders, quad->rect);
            continue;
        }
        // A solid quad mostly under one: only the part around it is drawn.
        const Rect* most = nullptr;
        // Translucent solid quads qualify as well, since what lies under an opaque one cannot
        // show.
        if (quad && solid(*quad) && finite(quad->rect)) {
            const float area = areaOf(quad->rect);
            float mostArea = 0;
            // An overlap of at least a quarter of the quad is needed, as cutting can turn one
            // command into four: a 100 x 100 quad is cut from 2500 covered pixels on. The largest
            // overlap wins, and the quad is cut around that one only.
            for (const Rect& o : occluders)
                if (const float overlap = overlapArea(quad->rect, o);
                    overlap > 0 && overlap * 4 >= area && overlap > mostArea) {
                    most = &o;
                    mostArea = overlap;
                }
        }
        if (most) {
            std::vector<DrawCommand> pieces;
            appendPiecesAround(*quad, *most, pieces);
            // Drawn in any order: the pieces do not overlap. Reversed with the rest below.
            for (auto& p : pieces)
                kept.emplace_back(std::move(p));
        } else {
            kept.emplace_back(std::move(*command));
        }
    }
    std::reverse(kept.begin(), kept.end());
    // The old list holds moved-from commands by now, so it is replaced as a whole.
    list.commands = std::move(kept);
    std::sort(occluders.begin(), occluders.end(),
              [](const Rect& a, const Rect& b) { return areaOf(a) > areaOf(b); });
    return occluders;
}

// Near edges round up and far edges down, so a partly covered pixel is left out: x 10.3 with width
// 20 ends at 30.3 and gives columns 11 to 29, a width of 19. The result is also cut to the target.
PixelRect wholePixelsInside(const Rect& rect, int targetWidth, int targetHeight) {
    const int x0 = std::max(0, static_cast<int>(std::ceil(rect.x)));
    const int y0 = std::max(0, static_cast<int>(std::ceil(rect.y)));
    const int x1 = std::min(targetWidth, static_cast<int>(std::floor(right(rect))));
    const int y1 = std::min(targetHeight, static_cast<int>(std::floor(bottom(rect))));
    if (x1 <= x0 || y1 <= y0) return {};
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace engine::render
