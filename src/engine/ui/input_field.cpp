/*
 * Implements a one-line text field: editing, selection, clipboard, input method text and the
 * caret. The committed text is valid UTF-8 in text_, while caret_ and anchor_ count code points,
 * so offsetOf has to convert them before the string is cut. Typing, deleting and pasting go
 * through replaceSelection to set, which stores the text, refreshes the label and notifies.
 * Pending input method text stays apart in composition_ and is only merged in for display. Focus
 * starts in activateInputField and ends in deactivateInputField; lateUpdate scrolls the label to
 * the caret, and InputFieldCaret draws caret and selection from the same line geometry.
 */
#include "engine/ui/input_field.h"

#include <algorithm>
#include <cmath>

#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/platform/clipboard.h"
#include "engine/render/text_metrics.h"
#include "engine/render/utf8.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/utf8_case.h"

namespace engine::ui {

namespace {

// Valid UTF-8 of at most `limit` code points (0: no limit), without control characters.
std::string sanitise(std::string_view text, int limit) {
    // Dropped control characters do not count towards the limit: with a limit of 2, a tab followed
    // by "abc" gives "ab".
    std::string out;
    size_t at = 0;
    int count = 0;
    while (at < text.size() && (limit <= 0 || count < limit)) {
        char32_t point = render::decodeUtf8(text, at);
        if (point < 0x20 || point == 0x7F) continue;
        render::appendUtf8(out, point);
        ++count;
    }
    return out;
}

std::string withoutRefused(std::string_view text, std::u32string_view refused) {
    // Only a shortcut for the usual case; the loop would copy the text unchanged.
    if (refused.empty()) return std::string(text);
    std::string out;
    size_t at = 0;
    while (at < text.size()) {
        char32_t point = render::decodeUtf8(text, at);
        if (refused.find(point) == std::u32string_view::npos) render::appendUtf8(out, point);
    }
    return out;
}

// Line breaks and tabs as single spaces: pasted lines join into one.
std::string oneLine(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        // The pair "\r\n" must give one space, so the '\r' is skipped and the '\n' after it
        // becomes the space.
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        out += c == '\r' || c == '\n' || c == '\t' ? ' ' : c;
    }
    return out;
}

// Counts code points, the unit of caret and selection positions; size() would count bytes and
// differ for letters outside ASCII.
int lengthOf(std::string_view text) {
    return static_cast<int>(render::decodeUtf8(text).size());
}

// The byte offset of a code point position (text that is valid UTF-8).
size_t offsetOf(std::string_view text, int position) {
    size_t at = 0;
    for (int i = 0; i < position && at < text.size(); ++i)
        render::decodeUtf8(text, at);
    return at;
}

// Takes code point positions with from no greater than to, which is why callers pass the minimum
// and maximum of anchor and caret.
std::string slice(std::string_view text, int from, int to) {
    size_t start = offsetOf(text, from);
    return std::string(text.substr(start, offsetOf(text, to) - start));
}

// The label's one line as it places it in a box of that size, in canvas units.
struct LineGeometry {
    render::FontStyle style;
    std::string shown;
    float left = 0, top = 0, width = 0, lineHeight = 0;
    // The left edge of the letter at that code point position.
    float xAt(int position) const {
        // Measures the whole run before the position instead of adding up single letters, so
        // position 0 gives left and the last position gives left plus the line's width.
        return left + render::textMetrics().advance(style, slice(shown, 0, position));
    }
};

// The click position, the scrolling and the caret drawing all measure through here, which keeps
// them in agreement. The first span's style stands for the whole line.
LineGeometry lineOf(const Text& text, float width, float height) {
    LineGeometry line;
    std::vector<TextSpan> spans = text.spans();
    line.style = spans.empty() ? render::FontStyle{} : spans.front().style;
    if (spans.empty()) line.style.pixelSize = text.fontSize;
    const render::TextMetrics& metrics = render::textMetrics();
    line.lineHeight = metrics.lineHeight(line.style) * text.lineSpacing;
    line.shown = text.shownText();
    line.width = metrics.advance(line.style, line.shown);
    // left turns negative when the line is wider than the box: a centred line of 140 in a width of
    // 100 starts at -20. lateUpdate relies on this for its scroll range.
    if (text.horizontalAlignment == HorizontalAlign::Center) line.left = (width - line.width) / 2;
    if (text.horizontalAlignment == HorizontalAlign::Right) line.left = width - line.width;
    if (text.verticalAlignment == VerticalAlign::Middle) line.top = (height - line.lineHeight) / 2;
    if (text.verticalAlignment == VerticalAlign::Bottom) line.top = height - line.lineHeight;
    return line;
}

}  // namespace

void InputField::setText(std::string_view text) {
    set(text, true);
}

void InputField::setTextWithoutNotify(std::string_view text) {
    set(text, false);
}

// Text that is unchanged after cleaning refreshes the label but does not notify, so a listener
// that writes the same text back does not loop.
void InputField::set(std::string_view text, bool notify) {
    std::string next = sanitise(text, characterLimit);
    if (next == text_) {
        refresh();
        return;
    }
    text_ = std::move(next);
    int length = lengthOf(text_);
    // Shorter text pulls both ends of the selection back: with the caret at 5, setting "hi" leaves
    // it at 2.
    caret_ = std::min(caret_, length);
    anchor_ = std::min(anchor_, length);
    refresh();
    // Comes last, so that a listener sees the new text, caret and label.
    if (notify) onValueChanged.invoke(text_);
}

// The pending text is spliced in at the caret: "abcd" with the caret at 2 and "x" pending reads
// "abxcd", while text_ stays "abcd".
std::string InputField::shownText() const {
    if (composition_.empty()) return text_;
    size_t at = offsetOf(text_, caret_);
    return text_.substr(0, at) + composition_ + text_.substr(at);
}

bool InputField::caretShown() const {
    if (caretBlinkHalfPeriod <= 0) return true;
    double since = Runtime::get().unscaledTime() - caretMoved_;
    // The caret shows in the first half of each period. With a half period of 0.5, 0.7 seconds
    // after a move falls in the hidden half and 1.2 seconds wraps to 0.2, shown again. The max
    // covers a clock that reads earlier than the last move.
    return std::fmod(std::max(since, 0.0), 2.0 * caretBlinkHalfPeriod) < caretBlinkHalfPeriod;
}

void InputField::refresh() {
    // Restarts the blink, so the caret is visible right after a change.
    caretMoved_ = Runtime::get().unscaledTime();
    if (Text* shown = textComponent.get()) {
        // One line, cut at the field's edges; typed markup shows as typed, the pending text of
        // the input method underlined.
        shown->wrap = false;
        shown->fit = TextFit::Clip;
        shown->richText = true;
        if (composition_.empty()) {
            shown->setPlainText(text_);
        } else {
            size_t at = offsetOf(text_, caret_);
            // Only the underline tags may act as markup, so the typed and the pending parts are
            // each escaped.
            shown->setText(escapeRichText(text_.substr(0, at)) + "<u>" +
                           escapeRichText(composition_) + "</u>" +
                           escapeRichText(text_.substr(at)));
        }
    }
    // The hint also gives way to pending text, before anything is committed.
    if (Graphic* hint = placeholder.get()) hint->setEnabled(text_.empty() && composition_.empty());
}

// Positions outside the text are clamped. The anchor may lie after the caret; readers of the
// selection sort the two.
void InputField::setSelection(int anchor, int caret) {
    int length = lengthOf(text_);
    anchor_ = std::clamp(anchor, 0, length);
    caret_ = std::clamp(caret, 0, length);
    caretMoved_ = Runtime::get().unscaledTime();
}

std::string InputField::selectedText() const {
    return slice(text_, std::min(anchor_, caret_), std::max(anchor_, caret_));
}

void InputField::activateInputField() {
    if (focused_ || !isInteractable()) return;
    // Set before select() below: if that leads back here through onSelect, the guard above ends
    // the second call.
    focused_ = true;
    caret_ = anchor_ = lengthOf(text_);
    caretMoved_ = Runtime::get().unscaledTime();
    composition_.clear();
    if (Text* shown = textComponent.get()) {
        auto* caret = shown->gameObject().getComponent<InputFieldCaret>();
        // The caret component has to sit on the label's own object, as its populate checks; one
        // that is already there is reused.
        if (!caret) caret = shown->gameObject().addComponent<InputFieldCaret>();
        caret->field = Ref<InputField>(this);
    }
    // Selecting ends the edit of the field that had the focus; text input stays on for this one.
    select();
    Input::setTextInputActive(true);
}

// Reached from submit, cancel, deselect and disable, often more than one of them for the same
// edit. The focus flag is cleared first, so onEndEdit is invoked once per edit even if a listener
// causes another call.
void InputField::deactivateInputField() {
    if (!focused_) return;
    focused_ = false;
    Input::setTextInputActive(false);
    if (!composition_.empty()) {
        // Pending text is discarded, not committed; the refresh takes it off the label.
        composition_.clear();
        refresh();
    }
    onEndEdit.invoke(text_);
}

// Replaces the selected range, or inserts at the caret when nothing is selected, and leaves the
// caret after the new text. An empty string deletes the selection.
void InputField::replaceSelection(std::string_view utf8) {
    int from = std::min(anchor_, caret_), to = std::max(anchor_, caret_);
    std::string allowed = sanitise(utf8, 0);
    std::string typed = withoutRefused(allowed, refusedCharacters);
    if (typed.empty() && !allowed.empty()) return;  // only refused characters: nothing replaced
    if (characterLimit > 0) {
        // The selected letters are about to go, so they count as room: a limit of 5, a text of 5
        // and 2 selected leave 5 - (5 - 2) = 2.
        int room = characterLimit - (lengthOf(text_) - (to - from));
        // sanitise takes a limit of 0 as none.
        typed = room > 0 ? sanitise(typed, room) : std::string();
        if (typed.empty() && from == to) return;  // full: nothing typed, nothing replaced
    }
    size_t start = offsetOf(text_, from), end = offsetOf(text_, to);
    std::string next = text_.substr(0, start) + typed + text_.substr(end);
    // Moved before set runs, so that listeners of the change already see the caret in its new
    // place; set clamps it to the stored text.
    caret_ = anchor_ = from + lengthOf(typed);
    set(next, true);
}

void InputField::typeText(std::string_view utf8) {
    if (!focused_) return;
    replaceSelection(utf8);
}

void InputField::backspace() {
    if (!focused_) return;
    if (anchor_ == caret_) {
        if (caret_ == 0) return;
        // Selects the letter before the caret, so that deleting it is the same as deleting a
        // selection.
        anchor_ = caret_ - 1;
    }
    replaceSelection("");
}

// Skips blanks first and then the word, so going forward ends after a word and going back ends
// before one. In "one two", back from 7 gives 4 and from 4 gives 0; forward from 0 gives 3 and
// from 3 gives 7.
int InputField::wordBoundary(int from, bool forward) const {
    std::vector<char32_t> points = render::decodeUtf8(text_);
    auto space = [&](int at) {
        char32_t p = points[static_cast<size_t>(at)];
        return p == U' ' || p == U'\t' || p == 0x3000;
    };
    const int length = static_cast<int>(points.size());
    int at = std::clamp(from, 0, length);
    if (forward) {
        while (at < length && space(at))
            ++at;
        while (at < length && !space(at))
            ++at;
    } else {
        while (at > 0 && space(at - 1))
            --at;
        while (at > 0 && !space(at - 1))
            --at;
    }
    return at;
}

void InputField::moveCaret(int to, bool extend) {
    caretMoved_ = Runtime::get().unscaledTime();
    caret_ = std::clamp(to, 0, lengthOf(text_));
    // With extend the anchor stays behind, and the stretch between it and the caret is the
    // selection.
    if (!extend) anchor_ = caret_;
}

// Returns true for a key the field handles, even when there is nothing to change, such as
// Backspace at the start, and false for other keys.
bool InputField::editKey(const TextEdit& edit) {
    int from = std::min(anchor_, caret_), to = std::max(anchor_, caret_);
    bool selection = from != to;
    // With Control the caret and the deletions go a word at a time.
    int back = edit.control ? wordBoundary(caret_, false) : caret_ - 1;
    // Without Control, back can be -1 and ahead one past the end; moveCaret and the deletions
    // below clamp them.
    int ahead = edit.control ? wordBoundary(caret_, true) : caret_ + 1;
    switch (edit.key) {
        case KeyCode::LeftArrow:
            // A plain arrow on a selection only collapses it to that side: with 2 to 5 selected,
            // Left goes to 2 and Right to 5. With Shift or Control it moves from the caret.
            moveCaret(selection && !edit.shift && !edit.control ? from : back, edit.shift);
            return true;
        case KeyCode::RightArrow:
            moveCaret(selection && !edit.shift && !edit.control ? to : ahead, edit.shift);
            return true;
        case KeyCode::Home:
            moveCaret(0, edit.shift);
            return true;
        case KeyCode::End:
            moveCaret(lengthOf(text_), edit.shift);
            return true;
        case KeyCode::Backspace:
            if (!selection) {
                if (caret_ == 0) return true;
                // The span to delete is made the selection, one letter or with Control back to the
                // word's start, and then removed like any other.
                anchor_ = std::max(back, 0);
            }
            replaceSelection("");
            return true;
        case KeyCode::Delete:
            if (!selection) {
                if (caret_ >= lengthOf(text_)) return true;
                anchor_ = std::min(ahead, lengthOf(text_));
            }
            replaceSelection("");
            return true;
        default:
            break;
    }
    if (!edit.control) return false;
    switch (edit.key) {
        case KeyCode::A:
            // Anchor at the start and caret at the end, so a following Shift+Left shortens the
            // selection from its end.
            setSelection(0, lengthOf(text_));
            return true;
        case KeyCode::C:
            // Without a selection the clipboard keeps what it holds.
            if (selection) Clipboard::setText(selectedText());
            return true;
        case KeyCode::X:
            if (selection) {
                // Copied before the deletion, after which selectedText would be empty.
                Clipboard::setText(selectedText());
                replaceSelection("");
            }
            return true;
        case KeyCode::V:
            // oneLine has to come before the cleaning in replaceSelection, which drops line breaks
            // and tabs outright: "a", a line break and "b" paste as "a b", not "ab".
            replaceSelection(oneLine(Clipboard::text()));
            return true;
        default:
            return false;
    }
}

bool InputField::onTextEdit(const TextEdit& edit) {
    if (!focused_) return false;
    switch (edit.kind) {
        case TextEdit::Kind::Text:
            // The committed text takes the place of the pending text, which must be gone before
            // the label is rebuilt or it would show twice.
            composition_.clear();
            replaceSelection(edit.text);
            // replaceSelection returns early when all letters are refused or the field is full;
            // without this refresh the old pending text would stay on the label.
            refresh();
            return true;
        case TextEdit::Kind::Composition:
            // Pending text is shown without the character limit or the refused characters applied;
            // both act when it is committed.
            composition_ = sanitise(edit.text, 0);
            refresh();
            return true;
        case TextEdit::Kind::Key:
            // While the input method composes, the keys are its own.
            if (!composition_.empty()) return true;
            return editKey(edit);
    }
    return false;
}

void InputField::onPointerClick(PointerEventData& data) {
    if (data.button != PointerButton::Left) return;
    activateInputField();
    if (!focused_) return;
    // The caret goes to the letter boundary nearest the click; Shift extends the selection.
    if (!composition_.empty()) {
        // positionAt measures the label, so pending text has to leave it first, or the letters
        // after the caret would be measured in shifted places.
        composition_.clear();
        refresh();
    }
    bool extend = Input::getKey(KeyCode::LeftShift) || Input::getKey(KeyCode::RightShift);
    // Activation has just put anchor and caret at the end of the text, so a first click with Shift
    // held selects from the clicked letter to the end.
    moveCaret(positionAt(data.position), extend);
}

// Measures every letter boundary and takes the nearest. With boundaries at 0, 10 and 20, a click
// at 14 is 4 from the second and 6 from the third, so it gives position 1. On a tie the earlier
// one wins. Without a label or a usable scale the answer is the end of the text.
int InputField::positionAt(Vec2 pixel) const {
    Text* shown = textComponent.get();
    const int length = lengthOf(text_);
    if (!shown) return length;
    Rect box = worldRectOf(shown->gameObject());
    Rect pixels = rectTransformOf(shown->gameObject()).pixelRect();
    float scale = pixelScaleOf(shown->gameObject());
    if (scale <= 0) return length;
    // From screen pixels to canvas units, then plus the scroll, because the line's geometry is
    // that of the unscrolled line.
    float x = (pixel.x - pixels.x) / scale + shown->scrollX;
    LineGeometry line = lineOf(*shown, box.width, box.height);
    int best = 0;
    float nearest = std::abs(line.xAt(0) - x);
    for (int i = 1; i <= length; ++i)
        if (float distance = std::abs(line.xAt(i) - x); distance < nearest) {
            nearest = distance;
            best = i;
        }
    return best;
}

// The first submit on an unfocused field starts the edit; the next one reports the text and ends
// it, so onSubmitted is invoked before onEndEdit.
void InputField::onSubmit() {
    if (!focused_) {
        activateInputField();
        return;
    }
    onSubmitted.invoke(text_);
    deactivateInputField();
}

void InputField::onCancel() {
    if (!focused_) return;
    // Escape only leaves the field: what was typed stays, as a player who steps out expects.
    deactivateInputField();
}

void InputField::onSelect() {
    Selectable::onSelect();
    activateInputField();
}

void InputField::onDeselect() {
    Selectable::onDeselect();
    deactivateInputField();
}

void InputField::onDisable() {
    Selectable::onDisable();
    deactivateInputField();
}

void InputField::lateUpdate() {
    Text* shown = textComponent.get();
    if (!shown) return;
    if (!focused_) {
        // An unfocused field shows its line from the resting position again.
        shown->scrollX = 0;
        return;
    }
    // The caret stays in view: the line scrolls when it is wider than its box.
    Rect box = worldRectOf(shown->gameObject());
    LineGeometry line = lineOf(*shown, box.width, box.height);
    // The caret's own width is kept free, so that it still fits at the right edge.
    float room = box.width - caretWidth;
    float& scroll = shown->scrollX;
    // Measured after the pending text, where the caret is drawn, so a long composition scrolls
    // along as well.
    float caretX = line.xAt(caret_ + lengthOf(composition_));
    if (line.width <= room) {
        scroll = 0;
    } else {
        if (caretX - scroll < 0) scroll = caretX;
        if (caretX - scroll > room) scroll = caretX - room;
        // Keeps empty space from opening at either end. With room 98 and a left-aligned line of
        // 150 the range is 0 to 52, and a caret at 150 scrolls to 52. The line is wider than room
        // in this branch, so the lower bound stays below the upper, as clamp requires.
        scroll = std::clamp(scroll, line.left, line.left + line.width - room);
    }
    // The input method shows its candidates by the caret.
    Rect pixels = rectTransformOf(shown->gameObject()).pixelRect();
    float scale = pixelScaleOf(shown->gameObject());
    Input::setTextInputRect({pixels.x + (caretX - scroll) * scale, pixels.y + line.top * scale,
                             caretWidth * scale, line.lineHeight * scale});
}

void InputFieldCaret::populate(DrawContext& context) const {
    const InputField* owner = field.get();
    const Text* text = owner ? owner->textComponent.get() : nullptr;
    // Draws only for the focused field whose label is on this same object, since context.rect is
    // taken below as the label's rectangle.
    if (!owner || !owner->isFocused() || !text || &text->gameObject() != &gameObject()) return;
    const float scale = context.scale;
    LineGeometry line = lineOf(*text, context.rect.width / scale, context.rect.height / scale);
    render::Clip clip = context.clip;
    // The line may be scrolled beyond the label, so the quads are cut to the label as well as to
    // the clip around it.
    clip.rect = clip.enabled ? intersect(clip.rect, context.rect) : context.rect;
    clip.enabled = true;
    auto quad = [&](float x, float w, Color color) {
        render::Quad q;
        q.rect = {context.rect.x + (x - text->scrollX) * scale, context.rect.y + line.top * scale,
                  w * scale, line.lineHeight * scale};
        q.color = {color.r, color.g, color.b, color.a * context.alpha};
        q.clip = clip;
        context.list.commands.emplace_back(std::move(q));
    };
    int from = std::min(owner->selectionAnchor(), owner->caretPosition());
    int to = std::max(owner->selectionAnchor(), owner->caretPosition());
    // Added before the caret, so that the caret comes later in the list than the highlight.
    if (from != to) quad(line.xAt(from), line.xAt(to) - line.xAt(from), owner->selectionColor);
    // After the pending text, where the next letter goes.
    int caret = owner->caretPosition() + lengthOf(owner->compositionText());
    if (owner->caretShown()) quad(line.xAt(caret), owner->caretWidth, owner->caretColor);
}

}  // namespace engine::ui
