#include "engine/ui/text.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/utf8_case.h"

namespace engine::ui {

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
    TextLayoutSettings settings;
    settings.maxWidth = wrap ? width : 0;
    settings.horizontal = horizontalAlignment;
    settings.vertical = verticalAlignment;
    settings.boxHeight = height;
    settings.lineSpacing = lineSpacing;
    TextLayout laid = layoutText(spans(), settings);
    if (!wrap && horizontalAlignment != HorizontalAlign::Left) {
        // Without wrapping the lines align within the box width.
        float shift = horizontalAlignment == HorizontalAlign::Center ? (width - laid.width) / 2
                                                                     : width - laid.width;
        for (auto& run : laid.runs)
            run.x += shift;
    }
    return laid;
}

float Text::preferredWidth() const {
    TextLayoutSettings settings;
    return layoutText(spans(), settings).width;
}

float Text::preferredHeight(float width) const {
    return layout(width).height;
}

std::string Text::shownText() const {
    std::string out;
    for (const TextSpan& span : spans())
        out += span.text;
    return out;
}

void Text::populate(DrawContext& context) const {
    if (text_.empty()) return;
    // Laid out at the drawn pixel size, so that measuring and drawing use the same font size.
    std::vector<TextSpan> scaledSpans = spans();
    for (TextSpan& span : scaledSpans) {
        span.style.pixelSize *= context.scale;
        span.color.a *= context.alpha;
    }
    TextLayoutSettings settings;
    settings.maxWidth = wrap ? context.rect.width : 0;
    settings.horizontal = horizontalAlignment;
    settings.vertical = verticalAlignment;
    settings.boxHeight = context.rect.height;
    settings.lineSpacing = lineSpacing;
    TextLayout laid = layoutText(scaledSpans, settings);
    float shift = 0;
    if (!wrap && horizontalAlignment == HorizontalAlign::Center)
        shift = (context.rect.width - laid.width) / 2;
    if (!wrap && horizontalAlignment == HorizontalAlign::Right)
        shift = context.rect.width - laid.width;
    for (render::TextRun& run : laid.runs) {
        if (run.text.find_first_not_of(' ') == std::string::npos) continue;
        run.x += context.rect.x + shift;
        run.baseline += context.rect.y;
        run.clip = context.clip;
        context.list.commands.emplace_back(std::move(run));
    }
}

}  // namespace engine::ui
