#pragma once

#include <string>

#include "engine/ui/selectable.h"

namespace engine::ui {

class Text;

// A line of text the player types. While the field has the focus, typed text comes in at the
// caret (through `onTextEdit` from the event system, or `typeText`), replacing the selection;
// the input method's pending text shows at the caret without being part of the value. Leaving
// the field (or submitting) ends the edit. Positions count code points. Its text is one line,
// clipped at the label's edges and scrolled to keep the caret in view.
class InputField : public Selectable,
                   public PointerClickHandler,
                   public SubmitHandler,
                   public CancelHandler,
                   public TextInputHandler {
  public:
    UIEvent<const std::string&> onValueChanged;
    UIEvent<const std::string&> onEndEdit;
    UIEvent<const std::string&> onSubmitted;
    // Shows the text, escaped, so that typed mark-up stays text.
    Ref<Text> textComponent;
    // Shown while the text is empty.
    Ref<Graphic> placeholder;
    // Most code points kept; 0 is no limit.
    int characterLimit = 0;
    // Code points that typing and pasting leave out of the text (text set by code keeps them).
    std::u32string refusedCharacters;
    Color caretColor = Color::white();
    Color selectionColor{0.66f, 0.81f, 1, 0.5f};
    // Canvas units.
    float caretWidth = 2;
    // Seconds the caret shows, then hides, after each edit or move; 0 keeps it shown.
    float caretBlinkHalfPeriod = 0.53f;

    const std::string& text() const { return text_; }
    // Cut to the limit (and to valid UTF-8); the listeners hear a change.
    void setText(std::string_view text);
    void setTextWithoutNotify(std::string_view text);

    bool isFocused() const { return focused_; }
    void activateInputField();
    void deactivateInputField();
    // Typed text replaces the selection at the caret while the field is focused.
    void typeText(std::string_view utf8);
    void backspace();

    int caretPosition() const { return caret_; }
    // The selection is from the anchor to the caret; empty when they meet.
    int selectionAnchor() const { return anchor_; }
    void setSelection(int anchor, int caret);
    std::string selectedText() const;
    // The input method's text not yet committed.
    const std::string& compositionText() const { return composition_; }
    // What the field shows: the value with the pending text at the caret.
    std::string shownText() const;
    // Whether the blinking caret shows now.
    bool caretShown() const;

    bool onTextEdit(const TextEdit& edit) override;
    void onPointerClick(PointerEventData& data) override;
    void onSubmit() override;
    void onCancel() override;
    bool takesCancel() const override { return focused_; }
    void onSelect() override;
    void onDeselect() override;
    void onDisable() override;
    void lateUpdate() override;

  private:
    void set(std::string_view text, bool notify);
    void refresh();
    bool editKey(const TextEdit& edit);
    void replaceSelection(std::string_view utf8);
    void moveCaret(int to, bool extend);
    // The start of the word before the position, or the end of the word after it.
    int wordBoundary(int from, bool forward) const;
    // The code point position nearest a pixel on the line.
    int positionAt(Vec2 pixel) const;
    std::string text_;
    std::string composition_;
    int caret_ = 0;
    int anchor_ = 0;
    // When the caret was last moved or the text changed (unscaled seconds).
    double caretMoved_ = 0;
    bool focused_ = false;
};

// Draws the caret and the selection of the input field above it, on the field's text.
class InputFieldCaret : public Graphic {
  public:
    InputFieldCaret() { raycastTarget = false; }
    Ref<InputField> field;

    void populate(DrawContext& context) const override;
};

}  // namespace engine::ui
