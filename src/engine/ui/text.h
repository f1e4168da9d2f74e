#pragma once

#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/rich_text.h"

namespace engine::ui {

// How a label fits its rectangle.
enum class TextFit {
    Wrap,      // wrapped to the width; what does not fit below is still drawn
    BestFit,   // the largest size from fontSize down to minFontSize that fits, then ellipsis
    Ellipsis,  // one line, cut with "…" where it runs out of width
    Clip,      // drawn at its size, cut at the rectangle's edges
};

// A label of rich text, wrapped to its rectangle.
class Text : public Graphic {
  public:
    Text() { raycastTarget = false; }

    const std::string& text() const { return text_; }
    virtual void setText(std::string text) { text_ = std::move(text); }
    // Shows player-typed text as it is: its tags do not take effect.
    void setPlainText(std::string_view text) {
        setText(richText ? escapeRichText(text) : std::string(text));
    }

    float fontSize = 32;
    bool bold = false;
    bool italic = false;
    bool richText = true;
    bool wrap = true;
    // Shows every letter upper case (tags are not touched).
    bool upperCase = false;
    HorizontalAlign horizontalAlignment = HorizontalAlign::Left;
    VerticalAlign verticalAlignment = VerticalAlign::Middle;
    float lineSpacing = 1;
    TextFit fit = TextFit::Wrap;
    // The smallest size best fit may shrink to.
    float minFontSize = 14;
    // Canvas units the lines are drawn moved left (an input field keeps its caret in view).
    float scrollX = 0;

    // The spans as shown (case applied), in canvas units.
    std::vector<TextSpan> spans() const;
    // The laid-out lines for a box of that size, fitted, in canvas units; a height of 0 or less
    // leaves the height free.
    TextLayout layout(float width, float height = 0) const;
    // The size the text needs on one line per line break (no wrapping); an ellipsis label's
    // first line.
    float preferredWidth() const;
    // The height the fitted text needs at that width.
    float preferredHeight(float width) const;
    // Both are measured with the font at the pixel size it is drawn at (see TextMeasureScale)
    // and given back in canvas units: whole-pixel glyphs of a scaled canvas are relatively wider
    // than the canvas-unit font, and a label sized by the smaller measure is cut when drawn.
    // What a reader sees (no tags).
    std::string shownText() const;

    void populate(DrawContext& context) const override;

  private:
    // What sizes depend on; the sizes measured are kept while it stays the same.
    struct Measured {
        float fontSize = 0, minFontSize = 0, lineSpacing = 0;
        bool bold = false, italic = false, richText = false, wrap = false, upperCase = false;
        HorizontalAlign horizontal = HorizontalAlign::Left;
        VerticalAlign vertical = VerticalAlign::Top;
        TextFit fit = TextFit::Wrap;
        unsigned metrics = 0;
        bool operator==(const Measured&) const = default;
    };
    // Forgets the kept sizes when anything they depend on changed.
    void checkMeasured() const;

    std::string text_;
    mutable Measured measured_;
    mutable std::string measuredText_;
    mutable bool measuredValid_ = false;
    mutable bool hasWidth_ = false;
    mutable float width_ = 0;
    mutable float widthScale_ = 1;  // the measure scale width_ was taken at
    // The last heights asked for, by width.
    struct Height {
        float width = 0, scale = 1, height = 0;
    };
    mutable Height heights_[2];
    mutable int heightCount_ = 0;
    // The lines last drawn, and what they were drawn for.
    struct Drawn {
        Color color, tint;
        float alpha = 0, scale = 0, width = 0, height = 0;
        bool operator==(const Drawn&) const = default;
    };
    mutable Drawn drawnFor_;
    mutable bool hasDrawn_ = false;
    mutable TextLayout drawn_;
};

// While it lives, texts measure themselves at this many pixels per canvas unit: the canvas
// pass sets each canvas's scale for its layout.
class TextMeasureScale {
  public:
    explicit TextMeasureScale(float pixelsPerUnit);
    ~TextMeasureScale();
    TextMeasureScale(const TextMeasureScale&) = delete;
    TextMeasureScale& operator=(const TextMeasureScale&) = delete;

  private:
    float previous_;
};

}  // namespace engine::ui
