#include "engine/ui/text.h"

#include <algorithm>
#include <cmath>

#include "engine/render/text_metrics.h"
#include "engine/render/utf8.h"
#include "engine/ui/utf8_case.h"

namespace engine::ui {

namespace {

constexpr const char* kEllipsis = "\xE2\x80\xA6";
// Room for rounding when a laid-out size is held against its box.
constexpr float kTolerance = 0.01f;

struct Placement {
    HorizontalAlign horizontal;
    VerticalAlign vertical;
    float lineSpacing;
};

// The spans laid out in a box of that size, wrapped to its width or not.
TextLayout place(const std::vector<TextSpan>& spans, const Placement& placement, float width,
                 float height, bool wrapped) {
    TextLayoutSettings settings;
    settings.maxWidth = wrapped ? width : 0;
    settings.horizontal = placement.horizontal;
    settings.vertical = placement.vertical;
    settings.boxHeight = height;
    settings.lineSpacing = placement.lineSpacing;
    TextLayout laid = layoutText(spans, settings);
    if (!wrapped && placement.horizontal != HorizontalAlign::Left) {
        // Without wrapping the lines align within the box width.
        float shift = placement.horizontal == HorizontalAlign::Center ? (width - laid.width) / 2
                                                                      : width - laid.width;
        for (auto& run : laid.runs)
            run.x += shift;
    }
    return laid;
}

bool fitsBox(const TextLayout& laid, float width, float height) {
    return laid.width <= width + kTolerance && (height <= 0 || laid.height <= height + kTolerance);
}

size_t codePoints(const std::vector<TextSpan>& spans) {
    size_t count = 0;
    for (const TextSpan& span : spans)
        count += render::countUtf8Points(span.text);
    return count;
}

// The first `keep` code points, without trailing spaces, ending in the ellipsis.
std::vector<TextSpan> cutWithEllipsis(const std::vector<TextSpan>& spans, size_t keep) {
    std::vector<TextSpan> out;
    for (const TextSpan& span : spans) {
        if (keep == 0 && !out.empty()) break;
        TextSpan piece = span;
        piece.text.clear();
        size_t at = 0;
        while (at < span.text.size() && keep > 0) {
            size_t start = at;
            render::decodeUtf8(span.text, at);
            piece.text.append(span.text, start, at - start);
            --keep;
        }
        out.push_back(std::move(piece));
    }
    while (out.size() > 1 && out.back().text.find_first_not_of(' ') == std::string::npos)
        out.pop_back();
    if (out.empty()) return out;
    std::string& last = out.back().text;
    last.erase(last.find_last_not_of(' ') + 1);
    last += kEllipsis;
    return out;
}

// The spans up to the first line break; `cut` tells whether anything followed it.
std::vector<TextSpan> firstLine(const std::vector<TextSpan>& spans, bool& cut) {
    std::vector<TextSpan> out;
    cut = false;
    for (const TextSpan& span : spans) {
        size_t end = span.text.find('\n');
        out.push_back(span);
        if (end != std::string::npos) {
            out.back().text.erase(end);
            cut = true;
            break;
        }
    }
    return out;
}

// The most code points that still fit with the ellipsis after them (in the width, and in the
// height when wrapped); none when even the ellipsis alone does not fit.
TextLayout cutToFit(const std::vector<TextSpan>& spans, size_t most, const Placement& placement,
                    float width, float height, bool wrapped) {
    auto attempt = [&](size_t keep) {
        return place(cutWithEllipsis(spans, keep), placement, width, height, wrapped);
    };
    auto fits = [&](const TextLayout& laid) { return fitsBox(laid, width, wrapped ? height : 0); };
    TextLayout best = attempt(0);
    if (!fits(best)) return {};
    size_t low = 0, high = most;  // `low` fits
    while (low < high) {
        size_t middle = (low + high + 1) / 2;
        TextLayout laid = attempt(middle);
        if (fits(laid)) {
            low = middle;
            best = std::move(laid);
        } else {
            high = middle - 1;
        }
    }
    return best;
}

// One line; cut with the ellipsis where it is wider than the box.
TextLayout ellipsis(const std::vector<TextSpan>& spans, const Placement& placement, float width,
                    float height) {
    bool cut = false;
    std::vector<TextSpan> line = firstLine(spans, cut);
    TextLayout whole = place(line, placement, width, height, false);
    if (!cut && whole.width <= width + kTolerance) return whole;
    size_t count = codePoints(line);
    return cutToFit(line, cut ? count : count - 1, placement, width, height, false);
}

float g_measureScale = 1;

// The smallest size in pixels a text is drawn at on a canvas drawn smaller than its units; a
// text set smaller than that in canvas units keeps its own size, and on a very small canvas a
// text grows by half its scaled size at most, so that its layout still holds it.
constexpr float kLegiblePixels = 11;
constexpr float kMostGrowth = 1.5f;

// The spans at the pixel size they are drawn at on a canvas of that scale.
std::vector<TextSpan> atPixels(std::vector<TextSpan> spans, float scale) {
    for (TextSpan& span : spans) {
        const float scaled = span.style.pixelSize * scale;
        const float legible =
            std::min({kLegiblePixels, span.style.pixelSize, scaled * kMostGrowth});
        span.style.pixelSize = std::max(scaled, legible);
    }
    return spans;
}

std::vector<TextSpan> scaledBy(std::vector<TextSpan> spans, float factor) {
    for (TextSpan& span : spans)
        span.style.pixelSize *= factor;
    return spans;
}

// The spans (in canvas units) laid out at the pixel size they are drawn at on a canvas of that
// scale, in a box of pixels, as the label's fit says. Best fit steps one canvas unit at a time
// from the label's size down to its smallest, each step kept legible as a set size is.
TextLayout fitText(const Text& text, const std::vector<TextSpan>& spans, float scale, float width,
                   float height) {
    Placement placement{text.horizontalAlignment, text.verticalAlignment, text.lineSpacing};
    switch (text.fit) {
        case TextFit::Wrap:
        case TextFit::Clip:
            return place(atPixels(spans, scale), placement, width, height, text.wrap);
        case TextFit::Ellipsis:
            return ellipsis(atPixels(spans, scale), placement, width, height);
        case TextFit::BestFit:
            break;
    }
    float top = std::isfinite(text.fontSize) ? std::clamp(text.fontSize, 1.f, 512.f) : 1.f;
    float bottom = std::isfinite(text.minFontSize) ? std::clamp(text.minFontSize, 1.f, top) : top;
    int steps = static_cast<int>(std::floor(top - bottom));
    auto sizeAt = [&](int step) { return step >= steps ? bottom : top - static_cast<float>(step); };
    auto spansAt = [&](int step) { return atPixels(scaledBy(spans, sizeAt(step) / top), scale); };
    auto attempt = [&](int step) {
        return place(spansAt(step), placement, width, height, text.wrap);
    };
    TextLayout laid = attempt(0);
    if (fitsBox(laid, width, height)) return laid;
    // The largest size that fits is the first step that fits.
    int low = 1, high = steps;
    bool found = false;
    while (low <= high) {
        int middle = (low + high) / 2;
        TextLayout trial = attempt(middle);
        if (fitsBox(trial, width, height)) {
            laid = std::move(trial);
            found = true;
            high = middle - 1;
        } else {
            low = middle + 1;
        }
    }
    if (found) return laid;
    // Not even the smallest size fits: it is cut there.
    std::vector<TextSpan> smallest = spansAt(steps);
    size_t count = codePoints(smallest);
    if (text.wrap && height > 0 && count > 0) {
        TextLayout cut = cutToFit(smallest, count - 1, placement, width, height, true);
        if (cut.lineCount > 0) return cut;
    }
    return ellipsis(smallest, placement, width, height);
}

}  // namespace

std::vector<TextSpan> Text::spans() const {
    render::FontStyle style;
    style.pixelSize = std::isfinite(fontSize) ? std::clamp(fontSize, 1.f, 512.f) : 1.f;
    style.bold = bold;
    style.italic = italic;
    std::vector<TextSpan> out = parseRichText(text_, style, color, richText);
    if (upperCase)
        for (TextSpan& span : out)
            span.text = toUpperInvariant(span.text);
    return out;
}

TextLayout Text::layout(float width, float height) const {
    return fitText(*this, spans(), 1, width, height);
}

void Text::checkMeasured() const {
    Measured now;
    now.fontSize = fontSize;
    now.minFontSize = minFontSize;
    now.lineSpacing = lineSpacing;
    now.bold = bold;
    now.italic = italic;
    now.richText = richText;
    now.wrap = wrap;
    now.upperCase = upperCase;
    now.horizontal = horizontalAlignment;
    now.vertical = verticalAlignment;
    now.fit = fit;
    now.metrics = render::textMetricsGeneration();
    if (measuredValid_ && now == measured_ && measuredText_ == text_) return;
    measured_ = now;
    measuredText_ = text_;
    measuredValid_ = true;
    hasWidth_ = false;
    heightCount_ = 0;
    hasDrawn_ = false;
}

float Text::preferredWidth() const {
    checkMeasured();
    const float scale = g_measureScale;
    if (hasWidth_ && widthScale_ == scale) return width_;
    TextLayoutSettings settings;
    std::vector<TextSpan> shown = atPixels(spans(), scale);
    bool cut = false;
    width_ = layoutText(fit == TextFit::Ellipsis ? firstLine(shown, cut) : shown, settings).width /
             scale;
    widthScale_ = scale;
    hasWidth_ = true;
    return width_;
}

float Text::preferredHeight(float width) const {
    checkMeasured();
    const float scale = g_measureScale;
    for (int i = 0; i < heightCount_; ++i)
        if (heights_[i].width == width && heights_[i].scale == scale) return heights_[i].height;
    float height = fitText(*this, spans(), scale, width * scale, 0).height / scale;
    // The newest first; the oldest of two drops out.
    heights_[1] = heights_[0];
    heights_[0] = {width, scale, height};
    heightCount_ = std::min(heightCount_ + 1, 2);
    return height;
}

TextMeasureScale::TextMeasureScale(float pixelsPerUnit) : previous_(g_measureScale) {
    if (std::isfinite(pixelsPerUnit) && pixelsPerUnit > 0) g_measureScale = pixelsPerUnit;
}

TextMeasureScale::~TextMeasureScale() {
    g_measureScale = previous_;
}

std::string Text::shownText() const {
    std::string out;
    for (const TextSpan& span : spans())
        out += span.text;
    return out;
}

void Text::populate(DrawContext& context) const {
    if (text_.empty()) return;
    checkMeasured();
    Drawn now{color,         stateTint,          context.alpha,
              context.scale, context.rect.width, context.rect.height};
    if (!hasDrawn_ || !(now == drawnFor_)) {
        // Laid out at the drawn pixel size, so that measuring and drawing use the same font
        // size.
        std::vector<TextSpan> tinted = spans();
        // A selectable's state tints the label too.
        for (TextSpan& span : tinted) {
            span.color = {span.color.r * stateTint.r, span.color.g * stateTint.g,
                          span.color.b * stateTint.b, span.color.a * stateTint.a * context.alpha};
        }
        drawn_ = fitText(*this, tinted, context.scale, context.rect.width, context.rect.height);
        drawnFor_ = now;
        hasDrawn_ = true;
    }
    render::Clip clip = context.clip;
    if (fit == TextFit::Clip) {
        clip.rect = clip.enabled ? intersect(clip.rect, context.rect) : context.rect;
        clip.enabled = true;
    }
    for (const render::TextRun& laid : drawn_.runs) {
        if (laid.text.find_first_not_of(' ') == std::string::npos) continue;
        render::TextRun run = laid;
        run.x += context.rect.x - scrollX * context.scale;
        run.baseline += context.rect.y;
        run.clip = clip;
        context.list.commands.emplace_back(std::move(run));
    }
}

}  // namespace engine::ui
