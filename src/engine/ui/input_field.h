#pragma once

#include <string>

#include "engine/ui/selectable.h"

namespace engine::ui {

class Text;

// A line of text the player types. Typed characters come in through `typeText` while the field
// has the focus; leaving the field (or submitting) ends the edit.
class InputField : public Selectable,
                   public PointerClickHandler,
                   public SubmitHandler,
                   public CancelHandler {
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

    const std::string& text() const { return text_; }
    // Cut to the limit (and to valid UTF-8); the listeners hear a change.
    void setText(std::string_view text);
    void setTextWithoutNotify(std::string_view text);

    bool isFocused() const { return focused_; }
    void activateInputField();
    void deactivateInputField();
    // Typed text is added at the end while the field is focused.
    void typeText(std::string_view utf8);
    void backspace();

    void onPointerClick(PointerEventData& data) override;
    void onSubmit() override;
    void onCancel() override;
    void onDeselect() override;
    void onDisable() override;

  private:
    void set(std::string_view text, bool notify);
    void refresh();
    std::string text_;
    std::string editStart_;
    bool focused_ = false;
};

}  // namespace engine::ui
