/*
 * Turns rectangles, partly filled quads, nine-slice images and polygons into plain triangle lists,
 * appended to the caller's vertex vector. Colours are premultiplied once per shape and then copied
 * to each vertex. Rectangular shapes are described in fractions of their rectangle, and the same
 * fractions pick position and uv, so a partial fill uncovers the image instead of squeezing it.
 * Input that is not finite is replaced by a harmless number or, for polygon points, drops the
 * shape.
 */
#include "engine/render/canvas_geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::render {

namespace {

struct UnitPoint {
    float s, t;  // 0..1 across the rectangle, t downwards
};

void appendTriangle(std::vector<CanvasVertex>& out, const Rect& rect, const Rect& uv,
                    const Color& tint, float textured, UnitPoint a, UnitPoint b, UnitPoint c) {
    for (UnitPoint p : {a, b, c})
        out.push_back({rect.x + p.s * rect.width, rect.y + p.t * rect.height, uv.x + p.s * uv.width,
                       uv.y + p.t * uv.height, tint.r, tint.g, tint.b, tint.a, textured});
}

// Two triangles that share the diagonal from (s0, t0) to (s1, t1), with the same winding. No
// vertex is shared, so a span adds six.
void appendSpan(std::vector<CanvasVertex>& out, const Rect& rect, const Rect& uv, const Color& tint,
                float textured, float s0, float t0, float s1, float t1) {
    appendTriangle(out, rect, uv, tint, textured, {s0, t0}, {s1, t0}, {s1, t1});
    appendTriangle(out, rect, uv, tint, textured, {s0, t0}, {s1, t1}, {s0, t1});
}

// Where a ray from the middle at `angle` (radians, y downwards, so growing angles turn
// clockwise on screen) leaves the unit square.
UnitPoint edgePoint(double angle) {
    double c = std::cos(angle), s = std::sin(angle);
    // Dividing by the larger component stretches the direction until it touches a side: 0 degrees
    // gives (1, 0.5) and 45 degrees gives (1, 1), the bottom right corner. The larger one is at
    // least about 0.7, so there is no division by zero.
    double reach = std::max(std::abs(c), std::abs(s));
    return {static_cast<float>(0.5 + 0.5 * c / reach), static_cast<float>(0.5 + 0.5 * s / reach)};
}

// Draws a fan around the middle. appendQuad() passes only amounts between 0 and 1, both excluded,
// so the sweep is never empty or a full turn.
void appendRadial(std::vector<CanvasVertex>& out, const Rect& rect, const Rect& uv,
                  const Color& tint, float textured, const Fill& fill) {
    constexpr double pi = std::numbers::pi;
    // Start directions: bottom, right, top, left.
    static constexpr double kStart[] = {pi / 2, 0, -pi / 2, pi};
    double start = kStart[std::clamp(fill.origin, 0, 3)];
    double sweep = 2 * pi * fill.amount * (fill.clockwise ? 1 : -1);
    double end = start + sweep;
    // The square's corners lie at 45 degrees plus quarter turns; each one passed is a vertex.
    std::vector<double> angles{start};
    double step = pi / 2, firstCorner = pi / 4;
    if (sweep > 0) {
        // The first corner strictly after the start. From 90 degrees, floor(45 / 90) + 1 = 1 gives
        // 45 + 90 = 135.
        double k = std::floor((start - firstCorner) / step) + 1;
        for (double a = firstCorner + k * step; a < end; a += step)
            angles.push_back(a);
    } else {
        // The same search turning the other way: from 90 degrees, ceil(45 / 90) - 1 = 0 gives the
        // corner at 45.
        double k = std::ceil((start - firstCorner) / step) - 1;
        for (double a = firstCorner + k * step; a > end; a -= step)
            angles.push_back(a);
    }
    angles.push_back(end);
    UnitPoint middle{0.5f, 0.5f};
    for (std::size_t i = 0; i + 1 < angles.size(); ++i)
        appendTriangle(out, rect, uv, tint, textured, middle, edgePoint(angles[i]),
                       edgePoint(angles[i + 1]));
}

}  // namespace

Color premultiplied(const Color& color) {
    // NaN and infinities become 0, so a broken alpha makes the colour fully transparent. (1, 0.5,
    // 0) at alpha 0.5 comes out as (0.5, 0.25, 0, 0.5).
    auto unit = [](float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f; };
    float a = unit(color.a);
    return {unit(color.r) * a, unit(color.g) * a, unit(color.b) * a, a};
}

// Writes the tint as given, so the caller premultiplies it first.
void appendRect(std::vector<CanvasVertex>& out, const Rect& rect, const Rect& uv, const Color& tint,
                bool textured) {
    appendSpan(out, rect, uv, tint, textured ? 1.0f : 0.0f, 0, 0, 1, 1);
}

void appendQuad(std::vector<CanvasVertex>& out, const Quad& quad) {
    Color tint = premultiplied(quad.color);
    float textured = quad.texture && !quad.texture->empty() ? 1.0f : 0.0f;
    const Fill& fill = quad.fill;
    float amount = std::isfinite(fill.amount) ? std::clamp(fill.amount, 0.0f, 1.0f) : 0.0f;
    // Without a fill method the amount is not looked at, and even 0 draws the whole quad.
    if (fill.method == FillMethod::None || amount >= 1) {
        appendSpan(out, quad.rect, quad.uv, tint, textured, 0, 0, 1, 1);
        return;
    }
    if (amount <= 0) return;
    switch (fill.method) {
        case FillMethod::Horizontal:
            // Origin 1 fills from the right edge: an amount of 0.25 covers 0.75 to 1. Other
            // origins fill from the left.
            if (fill.origin == 1)
                appendSpan(out, quad.rect, quad.uv, tint, textured, 1 - amount, 0, 1, 1);
            else
                appendSpan(out, quad.rect, quad.uv, tint, textured, 0, 0, amount, 1);
            break;
        case FillMethod::Vertical:
            // t grows downwards, so origin 1 fills from the top and other origins from the bottom.
            if (fill.origin == 1)
                appendSpan(out, quad.rect, quad.uv, tint, textured, 0, 0, 1, amount);
            else
                appendSpan(out, quad.rect, quad.uv, tint, textured, 0, 1 - amount, 1, 1);
            break;
        case FillMethod::Radial360: {
            Fill clamped = fill;
            clamped.amount = amount;
            appendRadial(out, quad.rect, quad.uv, tint, textured, clamped);
            break;
        }
        case FillMethod::None:
            break;
    }
}

void appendNineSlice(std::vector<CanvasVertex>& out, const NineSlice& image, int textureWidth,
                     int textureHeight) {
    Color tint = premultiplied(image.color);
    // Borders are measured in texture pixels, so without a texture size there is nothing to slice
    // and a solid rectangle is drawn.
    if (textureWidth <= 0 || textureHeight <= 0) {
        appendRect(out, image.rect, {0, 0, 1, 1}, tint, false);
        return;
    }
    auto border = [](float v, int limit) {
        return std::isfinite(v) ? std::clamp(v, 0.0f, static_cast<float>(limit)) : 0.0f;
    };
    float tw = static_cast<float>(textureWidth), th = static_cast<float>(textureHeight);
    float left = border(image.left, textureWidth), right = border(image.right, textureWidth);
    float top = border(image.top, textureHeight), bottom = border(image.bottom, textureHeight);
    // Borders that overlap in the texture are trimmed on the right and at the bottom, so the uv
    // columns and rows never run backwards.
    if (left + right > tw) right = tw - left;
    if (top + bottom > th) bottom = th - top;

    float scale = std::isfinite(image.borderScale) && image.borderScale > 0 ? image.borderScale : 1;
    const Rect& r = image.rect;
    float dl = left * scale, dr = right * scale, dt = top * scale, db = bottom * scale;
    // Borders too wide for the rectangle shrink in proportion until they meet. Two of 20 in a
    // width of 20 are halved to 10 each, and the middle column is left with no width.
    if (dl + dr > r.width && dl + dr > 0) {
        float shrink = std::max(r.width, 0.0f) / (dl + dr);
        dl *= shrink;
        dr *= shrink;
    }
    if (dt + db > r.height && dt + db > 0) {
        float shrink = std::max(r.height, 0.0f) / (dt + db);
        dt *= shrink;
        db *= shrink;
    }
    const float xs[] = {r.x, r.x + dl, r.x + r.width - dr, r.x + r.width};
    const float ys[] = {r.y, r.y + dt, r.y + r.height - db, r.y + r.height};
    // Texture fractions use the unscaled borders: in a texture 30 wide with borders of 10, the
    // cuts fall at 1/3 and 2/3 whatever the drawn size.
    const float us[] = {0, left / tw, 1 - right / tw, 1};
    const float vs[] = {0, top / th, 1 - bottom / th, 1};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            Rect part{xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
            // Skips the cells of a zero border or of a middle that was squeezed away.
            if (part.width <= 0 || part.height <= 0) continue;
            Rect uv{us[column], vs[row], us[column + 1] - us[column], vs[row + 1] - vs[row]};
            appendRect(out, part, uv, tint, true);
        }
}

void appendPolygon(std::vector<CanvasVertex>& out, const Polygon& polygon) {
    const std::vector<Point>& outer = polygon.outline;
    if (outer.size() < 3) return;
    auto finite = [](Point p) { return std::isfinite(p.x) && std::isfinite(p.y); };
    // One bad point drops the whole polygon.
    if (!finite(polygon.centre) || !std::all_of(outer.begin(), outer.end(), finite)) return;
    Color tint = premultiplied(polygon.color);
    auto corner = [&](Point p) {
        out.push_back({p.x, p.y, 0, 0, tint.r, tint.g, tint.b, tint.a, 0});
    };
    Point c = polygon.centre;
    float band = std::isfinite(polygon.band) ? polygon.band : 0;
    // The inner edge of the band: each corner moved towards the centre, never past it.
    auto inward = [&](Point p) {
        float dx = c.x - p.x, dy = c.y - p.y;
        float length = std::sqrt(dx * dx + dy * dy);
        // Also covers a corner lying on the centre, where the division below would be by zero. The
        // band is measured along the line to the centre: with a band of 2, a corner 10 away moves
        // a fifth of the way.
        if (length <= band) return c;
        float t = band / length;
        return Point{p.x + dx * t, p.y + dy * t};
    };
    std::size_t n = outer.size();
    for (std::size_t i = 0; i < n; ++i) {
        // The remainder joins the last corner to the first, so the outline need not repeat its
        // first point.
        Point a = outer[i], b = outer[(i + 1) % n];
        // No band means a filled shape, one triangle per edge around the centre.
        if (band <= 0) {
            corner(c);
            corner(a);
            corner(b);
            continue;
        }
        // With a band, each edge becomes a four-sided strip of two triangles, and the inside stays
        // open.
        Point ia = inward(a), ib = inward(b);
        corner(a);
        corner(b);
        corner(ib);
        corner(a);
        corner(ib);
        corner(ia);
    }
}

}  // namespace engine::render
