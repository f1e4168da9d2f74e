#include "engine/ui/input_field.h"

#include "engine/ui/text.h"
#include "engine/ui/utf8_case.h"

namespace engine::ui {

namespace {

// Valid UTF-8 of at most `limit` code points (0: no limit), without control characters.
std::string sanitise(std::string_view text, int limit) {
    std::string out;
    size_t at = 0;
    int count = 0;
    while (at < text.size() && (limit <= 0 || count < limit)) {
        char32_t point = decodeUtf8(text, at);
        if (point < 0x20 || point == 0x7F) continue;
        appendUtf8(out, point);
        ++count;
    }
    return out;
}

}  // namespace

void InputField::setText(std::string_view text) {
    set(text, true);
}

void InputField::setTextWithoutNotify(std::string_view text) {
    set(text, false);
}

void InputField::set(std::string_view text, bool notify) {
    std::string next = sanitise(text, characterLimit);
    if (next == text_) {
        refresh();
        return;
    }
    text_ = std::move(next);
    refresh();
    if (notify) onValueChanged.invoke(text_);
}

void InputField::refresh() {
    if (Text* shown = textComponent.get()) shown->setPlainText(text_);
    if (Graphic* hint = placeholder.get()) hint->setEnabled(text_.empty());
}

void InputField::activateInputField() {
    if (focused_ || !isInteractable()) return;
    focused_ = true;
    editStart_ = text_;
    select();
}

void InputField::deactivateInputField() {
    if (!focused_) return;
    focused_ = false;
    onEndEdit.invoke(text_);
}

void InputField::typeText(std::string_view utf8) {
    if (!focused_) return;
    set(text_ + std::string(utf8), true);
}

void InputField::backspace() {
    if (!focused_ || text_.empty()) return;
    size_t cut = text_.size() - 1;
    while (cut > 0 && (static_cast<unsigned char>(text_[cut]) & 0xC0) == 0x80)
        --cut;
    set(std::string_view(text_).substr(0, cut), true);
}

void InputField::onPointerClick(PointerEventData& data) {
    if (data.button == PointerButton::Left) activateInputField();
}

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
    // Cancelling puts back the text the edit started with.
    set(editStart_, true);
    deactivateInputField();
}

void InputField::onDeselect() {
    Selectable::onDeselect();
    deactivateInputField();
}

void InputField::onDisable() {
    Selectable::onDisable();
    deactivateInputField();
}

}  // namespace engine::ui
