#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/draw_list.h"

namespace engine::ui {

// A piece of text of one style, as the mark-up gives it.
struct TextSpan {
    std::string text;
    render::FontStyle style;
    Color color = Color::white();
    bool strikethrough = false;
    bool underline = false;
};

// Splits rich text into styled spans. Tags: <color=#RRGGBB[AA]> or <color=name>, <b>, <i>,
// <s>, <u>, <size=N>, <size=N%>, <size=+N>/<size=-N>, each closed by its </...> tag, and
// <noparse>...</noparse> for literal text. Anything else that looks like a tag stays text.
// Without `richText` the whole text is one literal span.
std::vector<TextSpan> parseRichText(std::string_view markup, const render::FontStyle& base,
                                    Color color, bool richText = true);

// Text that shows exactly as given inside rich text: no tag in it takes effect.
std::string escapeRichText(std::string_view text);
// The text a reader sees: the mark-up without its tags.
std::string plainText(std::string_view markup);

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextLayoutSettings {
    float maxWidth = 0;  // 0 or less: no wrapping
    HorizontalAlign horizontal = HorizontalAlign::Left;
    VerticalAlign vertical = VerticalAlign::Top;
    float boxHeight = 0;  // for vertical alignment
    float lineSpacing = 1;
};

// Lines of runs placed relative to the top-left of the text box (baselines in the same units).
struct TextLayout {
    std::vector<render::TextRun> runs;
    float width = 0;   // the widest line
    float height = 0;  // all lines
    int lineCount = 0;
};

// Lays spans out in lines, wrapping at spaces and after inner hyphens (or inside a word longer
// than a line) and at line breaks, measured with the installed text metrics.
TextLayout layoutText(const std::vector<TextSpan>& spans, const TextLayoutSettings& settings);

}  // namespace engine::ui
