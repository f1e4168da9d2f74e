/*
 * Puts translated text into text components and picks audio clips by language. The two replacers
 * share one path: look up the literal, add the prefix and suffix, apply the letter case, then set
 * the text. They differ in where the key lives: one reads it from the displayed text, the other
 * keeps it in a field and so can translate again.
 */
#include "ui/framework/locale_text.h"

#include "core/localization/locale_manager.h"
#include "engine/core/assets.h"
#include "engine/render/utf8.h"
#include "engine/ui/utf8_case.h"

namespace ui {

using core::LocaleManager;

namespace {

// `from` must not be empty, or the search would match at each position and might never end.
std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
    size_t at = 0;
    while ((at = text.find(from, at)) != std::string::npos) {
        text.replace(at, from.size(), to);
        // Moves past the inserted text, so a replacement that contains `from` isn't replaced
        // again.
        at += to.size();
    }
    return text;
}

// Changes only the bytes of a to z, so other UTF-8 characters pass through untouched.
std::string asciiUpper(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

std::string asciiLower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

}  // namespace

// Takes the tags out, changes the case of the remaining letters as one string, then puts the tags
// back. With UpperCase, "<b>hi</b>" gives the letters "hi" and tags at 0 and 2, and becomes
// "<b>HI</b>".
std::string applyTextFormat(std::string_view text, TextFormat format) {
    if (format == TextFormat::Normal) return std::string(text);
    // The letters between tags change; a tag ("<...>") is copied as it is.
    std::string letters, out;
    std::vector<std::pair<size_t, std::string>> tags;
    size_t at = 0;
    while (at < text.size()) {
        size_t open = text.find('<', at);
        size_t close = open == std::string_view::npos ? open : text.find('>', open);
        // A "<" that is never closed isn't a tag: it and the rest of the text count as letters.
        if (close == std::string_view::npos) {
            letters.append(text.substr(at));
            break;
        }
        letters.append(text.substr(at, open - at));
        // The position is a byte offset into the collected letters, not into the original text.
        tags.emplace_back(letters.size(), std::string(text.substr(open, close - open + 1)));
        at = close + 1;
    }
    std::string cased;
    switch (format) {
        case TextFormat::UpperCase:
            cased = engine::ui::toUpperInvariant(letters);
            break;
        case TextFormat::LowerCase:
            cased = engine::ui::toLowerInvariant(letters);
            break;
        case TextFormat::Capitalize:
            cased = engine::ui::toTitleCase(letters);
            break;
        case TextFormat::UpperCaseFirst:
            cased = engine::ui::toUpperFirst(letters);
            break;
        case TextFormat::Normal:
            cased = letters;
            break;
    }
    if (tags.empty()) return cased;
    // Case changes keep the count of code points, so tag positions are found by code point.
    std::vector<size_t> pointStarts;
    // A letter may take a different number of bytes after the case change, so byte offsets can't
    // be reused. In "éa" the points start at bytes 0 and 2, so a tag at byte 2 belongs before
    // point 1.
    for (size_t i = 0; i < letters.size();) {
        pointStarts.push_back(i);
        engine::render::decodeUtf8(letters, i);
    }
    std::vector<size_t> casedStarts;
    for (size_t i = 0; i < cased.size();) {
        casedStarts.push_back(i);
        engine::render::decodeUtf8(cased, i);
    }
    size_t from = 0;
    for (const auto& [position, tag] : tags) {
        size_t index = std::lower_bound(pointStarts.begin(), pointStarts.end(), position) -
                       pointStarts.begin();
        // A tag after the last letter has no point of its own and goes to the end.
        size_t to = index < casedStarts.size() ? casedStarts[index] : cased.size();
        out.append(cased, from, to - from);
        out += tag;
        from = to;
    }
    out.append(cased, from, std::string::npos);
    return out;
}

// Runs once because ReplaceLiteral overwrites the text it used as its key; a second run would look
// up the translation instead.
void LocaleTextReplacer::awake() {
    if (parsed) return;
    parsed = true;
    ReplaceLiteral();
}

void LocaleTextReplacer::ReplaceLiteral() {
    textBase = engine::Ref<engine::ui::Text>(getComponent<engine::ui::Text>());
    if (!textBase) return;
    std::string localised =
        prefix + LocaleManager::getLiteral(textBase->text(), {{key, value}}) + sufix;
    SetText(applyTextFormat(localised, format));
}

std::string LocaleTextReplacer::GetText() const {
    return textBase ? textBase->text() : std::string();
}

void LocaleTextReplacer::SetText(const std::string& text) {
    if (textBase) textBase->setText(text);
}

// Built from the object up to its root, so "Label" under "Panel" gives "/Panel/Label".
std::string LocaleTextReplacer::GetGameObjectPath(const engine::GameObject& object) {
    std::string path = "/" + object.name();
    for (const engine::Transform* t = object.transform().parent(); t; t = t->parent())
        path = "/" + t->gameObject().name() + path;
    return path;
}

void TextZanth::awake() {
    if (parsed) return;
    parsed = true;
    if (localizeText && !key_label.empty()) ReplaceLiteral();
}

void TextZanth::ReplaceLiteral() {
    if (!alive()) return;
    std::string localised = prefix + LocaleManager::getLiteral(key_label, {{key, value}}) + sufix;
    setText(applyTextFormat(localised, format));
}

// The key is stored even when localizeText is off, but the displayed text then stays as it is.
void TextZanth::SetKeyLabel(std::string label) {
    key_label = std::move(label);
    if (localizeText) ReplaceLiteral();
}

void TextZanth::SetMoney(float num) {
    key_label = LocaleManager::formatMoney(num, 0);
    setText(key_label);
}

void TextZanth::SetNumber(float num, bool isShortNumber) {
    key_label = isShortNumber ? LocaleManager::formatNumberShort(num, 0)
                              : LocaleManager::formatNumber(num, 0);
    setText(key_label);
}

// Looks the literal up each time it is enabled, so a language change shows the next time.
void TextMeshTranslater::onEnable() {
    if (engine::ui::Text* mesh = textMesh.get()) mesh->setText(LocaleManager::getLiteral(locale));
}

// The order is the order of preference. For "es", "[lang]/a" gives "ES/a", "es/a" and then "EN/a"
// as the fallback.
std::vector<std::string> AudioSourceChangeClipByLanguage::candidatePaths(
    const std::string& path, const std::string& language) {
    return {replaceAll(path, "[lang]", asciiUpper(language)),
            replaceAll(path, "[lang]", asciiLower(language)), replaceAll(path, "[lang]", "EN")};
}

void AudioSourceChangeClipByLanguage::awake() {
    if (!LocaleManager::isInitialized) return;
    for (const std::string& candidate :
         candidatePaths(languageClipPath, LocaleManager::currentLanguage))
        if (engine::AssetStore::exists(engine::AssetKind::AudioClip, candidate)) {
            clip = candidate;
            return;
        }
}

}  // namespace ui
