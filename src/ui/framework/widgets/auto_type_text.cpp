#include "ui/framework/widgets/auto_type_text.h"

#include "core/localization/locale_manager.h"

namespace ui {

namespace {

// The length of the UTF-8 letter that starts with this byte (1 for a stray byte).
size_t letterLength(unsigned char lead) {
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

}  // namespace

void UICEOCommonAutoTypeText::onEnable() {
    if (text) text->setText("");
    typing_ = startRoutine(typeText(core::LocaleManager::getLiteral(key)));
    typingRuns_ = true;
}

void UICEOCommonAutoTypeText::onDisable() {
    if (typingRuns_) stopRoutine(typing_);
    typingRuns_ = false;
}

engine::Routine UICEOCommonAutoTypeText::typeText(std::string message) {
    // A letter of several bytes goes in whole, so the label never holds half a letter.
    for (size_t at = 0; at < message.size();) {
        size_t length =
            std::min(letterLength(static_cast<unsigned char>(message[at])), message.size() - at);
        at += length;
        if (text) text->setText(message.substr(0, at));
        co_await engine::seconds(letterPause);
    }
    typingRuns_ = false;
}

}  // namespace ui
