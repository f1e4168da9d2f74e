/*
 * Turns mark-up into positioned runs of text in two stages. parseRichText scans for tags, keeps
 * the current style in a State and cuts a span whenever a tag is applied. layoutText then passes
 * the spans through the layout cache to layOut, which splits them into measured pieces, gathers
 * these into lines, and places each line by alignment and baseline. Pieces refer to their span by
 * index, so the span list must stay unchanged during layout.
 */
#include "engine/ui/rich_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "engine/render/text_metrics.h"
#include "engine/render/utf8.h"
#include "engine/ui/text_layout_cache.h"
#include "engine/ui/utf8_case.h"

namespace engine::ui {

namespace {

// Sizes a tag may ask for, in canvas units; content asking for more gets this.
constexpr float kMaxTextSize = 512;

std::optional<Color> namedColor(std::string_view name) {
    struct Named {
        const char* name;
        Color color;
    };
    static constexpr Named table[] = {
        {"red", {1, 0, 0, 1}},           {"green", {0, 1, 0, 1}},
        {"blue", {0, 0, 1, 1}},          {"white", {1, 1, 1, 1}},
        {"black", {0, 0, 0, 1}},         {"yellow", {1, 0.92f, 0.016f, 1}},
        {"orange", {1, 0.5f, 0, 1}},     {"grey", {0.5f, 0.5f, 0.5f, 1}},
        {"gray", {0.5f, 0.5f, 0.5f, 1}}, {"cyan", {0, 1, 1, 1}},
        {"magenta", {1, 0, 1, 1}},       {"purple", {0.63f, 0.13f, 0.94f, 1}}};
    for (const Named& n : table)
        if (name == n.name) return n.color;
    return std::nullopt;
}

// The whole text must be a number: "12px" and an empty string both give nothing.
std::optional<float> parseNumber(std::string_view text) {
    float value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Colours and sizes are stacks whose bottom entry is the base style; parseRichText must push both
// before any tag is applied, since applyTag and flush read the top. The other styles are depths,
// so nested <b> tags need as many closings.
struct State {
    std::vector<Color> colors;
    std::vector<float> sizes;
    int bold = 0, italic = 0, strike = 0, underline = 0;
};

// Applies a tag to the state; false when the text is no tag this parser knows.
bool applyTag(std::string_view tag, State& state, float baseSize) {
    // The base entry is never popped. A closing tag without an opening one changes nothing but
    // still counts as a tag, so it does not appear in the text.
    auto pop = [](auto& stack) {
        if (stack.size() > 1) stack.pop_back();
        return true;
    };
    auto close = [](int& depth) {
        if (depth > 0) --depth;
        return true;
    };
    if (tag == "b") return ++state.bold, true;
    if (tag == "/b") return close(state.bold);
    if (tag == "i") return ++state.italic, true;
    if (tag == "/i") return close(state.italic);
    if (tag == "s") return ++state.strike, true;
    if (tag == "/s") return close(state.strike);
    if (tag == "u") return ++state.underline, true;
    if (tag == "/u") return close(state.underline);
    if (tag == "/color") return pop(state.colors);
    if (tag == "/size") return pop(state.sizes);
    if (tag.starts_with("color=")) {
        std::string_view value = tag.substr(6);
        // Quotes around the value are optional: color="red" and color=red are the same.
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        Color color;
        if (value.starts_with("#")) {
            if (!tryParseHtmlColor(value, color)) return false;
        } else if (auto named = namedColor(value)) {
            color = *named;
        } else {
            return false;
        }
        state.colors.push_back(color);
        return true;
    }
    if (tag.starts_with("size=")) {
        std::string_view value = tag.substr(5);
        float current = state.sizes.back();
        float size;
        if (value.ends_with("%")) {
            auto n = parseNumber(value.substr(0, value.size() - 1));
            if (!n) return false;
            // Percentages are of the base size, not the size in force: with a base of 20, 50%
            // gives 10 even inside a <size=40>.
            size = baseSize * *n / 100;
        } else if (value.starts_with("+") || value.starts_with("-")) {
            // The sign makes the number relative to the size in force, so -4 inside size 20 gives
            // 16. It is cut off first because from_chars does not accept a leading plus.
            auto n = parseNumber(value.substr(1));
            if (!n) return false;
            size = current + (value[0] == '-' ? -*n : *n);
        } else {
            auto n = parseNumber(value);
            if (!n) return false;
            size = *n;
        }
        // from_chars also reads "inf" and "nan", and the sums above can overflow. Such a tag is
        // refused and stays as text.
        if (!std::isfinite(size)) return false;
        state.sizes.push_back(std::clamp(size, 1.f, kMaxTextSize));
        return true;
    }
    return false;
}

}  // namespace

std::vector<TextSpan> parseRichText(std::string_view markup, const render::FontStyle& base,
                                    Color color, bool richText) {
    std::vector<TextSpan> spans;
    if (!richText) {
        spans.push_back({std::string(markup), base, color});
        return spans;
    }
    State state;
    state.colors.push_back(color);
    state.sizes.push_back(base.pixelSize);
    std::string pending;
    // Ends the current span with the style now in state. With nothing pending it adds no span, so
    // tags in a row leave no empty ones.
    auto flush = [&] {
        if (pending.empty()) return;
        TextSpan span;
        span.text = std::move(pending);
        span.style = base;
        span.style.pixelSize = state.sizes.back();
        span.style.bold = base.bold || state.bold > 0;
        span.style.italic = base.italic || state.italic > 0;
        span.color = state.colors.back();
        span.strikethrough = state.strike > 0;
        span.underline = state.underline > 0;
        spans.push_back(std::move(span));
        // A moved-from string has no guaranteed content, so it is cleared before it collects the
        // next span.
        pending.clear();
    };
    size_t at = 0;
    while (at < markup.size()) {
        char c = markup[at];
        if (c == '<') {
            size_t end = markup.find('>', at);
            if (end != std::string_view::npos) {
                std::string_view tag = markup.substr(at + 1, end - at - 1);
                if (tag == "noparse") {
                    // Searched for directly, so tags in between are kept as text. Without a
                    // closing tag the rest of the mark-up is literal.
                    size_t close = markup.find("</noparse>", end + 1);
                    size_t stop = close == std::string_view::npos ? markup.size() : close;
                    pending.append(markup.substr(end + 1, stop - end - 1));
                    at = close == std::string_view::npos ? markup.size() : close + 10;
                    continue;
                }
                // applyTag changes the state in place, but the pending text needs the old one. The
                // copy is swapped in for flush and the new state is swapped back after it.
                State before = state;
                if (applyTag(tag, state, base.pixelSize)) {
                    // The style changes from here on: what came before keeps the old one.
                    std::swap(state, before);
                    flush();
                    std::swap(state, before);
                    at = end + 1;
                    continue;
                }
            }
        }
        // An unknown tag adds only its '<' and the scan goes on at the next character, so in
        // "<<b>" the first '<' is text and <b> still works.
        pending += c;
        ++at;
    }
    flush();
    return spans;
}

std::string escapeRichText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '<')
            out += "<noparse><</noparse>";
        else
            out += c;
    }
    return out;
}

std::string plainText(std::string_view markup) {
    std::string out;
    for (const TextSpan& span : parseRichText(markup, {}, Color::white()))
        out += span.text;
    return out;
}

namespace {

// The unit of wrapping: a line break can fall between pieces, and inside one only when breakWord
// cuts it. The span index gives its style.
struct Piece {
    std::string text;
    size_t span = 0;
    float width = 0;
    bool space = false;
    bool newline = false;
};

// Words (cut after inner hyphens), runs of spaces and line breaks, each within one span.
std::vector<Piece> splitPieces(const std::vector<TextSpan>& spans) {
    const render::TextMetrics& metrics = render::textMetrics();
    std::vector<Piece> pieces;
    for (size_t s = 0; s < spans.size(); ++s) {
        const std::string& text = spans[s].text;
        size_t at = 0;
        while (at < text.size()) {
            if (text[at] == '\n') {
                pieces.push_back({"", s, 0, false, true});
                ++at;
                continue;
            }
            bool space = text[at] == ' ';
            size_t end = at;
            while (end < text.size() && text[end] != '\n' && (text[end] == ' ') == space) {
                // "well-known" becomes "well-" and "known", while "-5" stays whole because its
                // hyphen is the piece's first character. Cutting at single bytes cannot split a
                // UTF-8 character, as these separators are ASCII.
                ++end;
                // A word may wrap after an inner hyphen; a leading one stays with its number.
                if (!space && text[end - 1] == '-' && end - at > 1) break;
            }
            Piece piece{text.substr(at, end - at), s, 0, space, false};
            piece.width = metrics.advance(spans[s].style, piece.text);
            pieces.push_back(std::move(piece));
            at = end;
        }
    }
    return pieces;
}

// Cuts a word that is wider than a line into parts that fit (at least one code point each).
std::vector<Piece> breakWord(const Piece& word, const TextSpan& span, float maxWidth) {
    const render::TextMetrics& metrics = render::textMetrics();
    std::vector<Piece> parts;
    std::string current;
    size_t at = 0;
    while (at < word.text.size()) {
        size_t start = at;
        render::decodeUtf8(word.text, at);
        std::string candidate = current + word.text.substr(start, at - start);
        // An empty part takes its first code point whatever the width, so a very narrow box still
        // makes progress. The joined text is measured anew each time instead of adding up
        // character widths.
        if (!current.empty() && metrics.advance(span.style, candidate) > maxWidth) {
            parts.push_back({current, word.span, metrics.advance(span.style, current)});
            current = word.text.substr(start, at - start);
        } else {
            current = std::move(candidate);
        }
    }
    if (!current.empty())
        parts.push_back({current, word.span, metrics.advance(span.style, current)});
    return parts;
}

// Works in three passes: fill the lines, measure them, then place the runs. Placement has to wait
// because vertical alignment needs the total height, and horizontal alignment without wrapping
// needs the widest line.
TextLayout layOut(const std::vector<TextSpan>& spans, const TextLayoutSettings& settings) {
    const render::TextMetrics& metrics = render::textMetrics();
    std::vector<std::vector<Piece>> lines(1);
    float x = 0;
    bool wrap = settings.maxWidth > 0;
    for (Piece& piece : splitPieces(spans)) {
        if (piece.newline) {
            lines.emplace_back();
            x = 0;
            continue;
        }
        // Spaces never start a new line themselves. With a limit of 100 and x at 70, a word of 40
        // does.
        if (wrap && !piece.space && x + piece.width > settings.maxWidth) {
            // At x 0 the line is still free, so an overlong word starts there instead of leaving a
            // blank line above it.
            if (x > 0) {
                // Spaces before the wrap are dropped so that they do not count in the line's width
                // and shift centred or right-aligned text.
                while (!lines.back().empty() && lines.back().back().space)
                    lines.back().pop_back();
                lines.emplace_back();
                x = 0;
            }
            if (piece.width > settings.maxWidth) {
                auto parts = breakWord(piece, spans[piece.span], settings.maxWidth);
                for (size_t i = 0; i < parts.size(); ++i) {
                    if (i > 0) lines.emplace_back();
                    // x ends as the last part's width, so the text that follows continues on that
                    // line.
                    x = parts[i].width;
                    lines.back().push_back(std::move(parts[i]));
                }
                continue;
            }
        }
        // The first line keeps its leading spaces; later lines lose them when wrapping is on, even
        // after an explicit line break.
        if (piece.space && x == 0 && lines.size() > 1 && wrap) continue;  // no leading space
        x += piece.width;
        lines.back().push_back(std::move(piece));
    }

    TextLayout layout;
    layout.lineCount = static_cast<int>(lines.size());
    struct Measured {
        float width = 0, ascent = 0, height = 0;
    };
    std::vector<Measured> sizes;
    // Empty lines hold no piece to measure, so they take the first span's height. With no spans at
    // all the layout still has one line, in the default style.
    render::FontStyle fallback = spans.empty() ? render::FontStyle{} : spans.front().style;
    for (const auto& line : lines) {
        Measured m;
        for (const Piece& p : line) {
            const render::FontStyle& style = spans[p.span].style;
            m.width += p.width;
            // The tallest ascent on the line sets its one baseline, so pieces of different sizes
            // stand on the same level.
            m.ascent = std::max(m.ascent, metrics.ascent(style));
            m.height = std::max(m.height, metrics.lineHeight(style));
        }
        if (line.empty()) {
            m.ascent = metrics.ascent(fallback);
            m.height = metrics.lineHeight(fallback);
        }
        // Only the height is scaled, not the ascent, so the extra space falls below the text: a
        // line of 20 at spacing 1.5 takes 30.
        m.height *= settings.lineSpacing;
        layout.width = std::max(layout.width, m.width);
        layout.height += m.height;
        sizes.push_back(m);
    }
    float top = 0;
    // Text taller than its box gets a negative top and overflows evenly: 60 in a box of 40 starts
    // at -10.
    if (settings.vertical == VerticalAlign::Middle) top = (settings.boxHeight - layout.height) / 2;
    if (settings.vertical == VerticalAlign::Bottom) top = settings.boxHeight - layout.height;
    // Without wrapping, lines are aligned against the widest of them. With a limit of 200, a
    // centred line of 150 starts at 25.
    float boxWidth = wrap ? settings.maxWidth : layout.width;
    for (size_t l = 0; l < lines.size(); ++l) {
        const Measured& m = sizes[l];
        float left = 0;
        if (settings.horizontal == HorizontalAlign::Center) left = (boxWidth - m.width) / 2;
        if (settings.horizontal == HorizontalAlign::Right) left = boxWidth - m.width;
        float baseline = top + m.ascent;
        float cursor = left;
        for (const Piece& p : lines[l]) {
            const TextSpan& span = spans[p.span];
            // Neighbouring pieces that look alike join into one run, even from different spans.
            // cursor > left makes the first piece of a line start its own run, and comparing
            // baselines exactly works because pieces of one line share the same value.
            bool merge =
                !layout.runs.empty() && cursor > left && layout.runs.back().baseline == baseline &&
                layout.runs.back().style == span.style && layout.runs.back().color == span.color &&
                layout.runs.back().strikethrough == span.strikethrough &&
                layout.runs.back().underline == span.underline;
            if (merge) {
                layout.runs.back().text += p.text;
            } else {
                render::TextRun run;
                run.x = cursor;
                run.baseline = baseline;
                run.text = p.text;
                run.style = span.style;
                run.color = span.color;
                run.strikethrough = span.strikethrough;
                run.underline = span.underline;
                layout.runs.push_back(std::move(run));
            }
            cursor += p.width;
        }
        top += m.height;
    }
    return layout;
}

}  // namespace

TextLayout layoutText(const std::vector<TextSpan>& spans, const TextLayoutSettings& settings) {
    // The lambda holds references to the arguments, so it must not be kept beyond this call.
    return TextLayoutCache::find(spans, settings, [&] { return layOut(spans, settings); });
}

}  // namespace engine::ui
