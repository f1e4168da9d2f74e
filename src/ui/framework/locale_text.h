#pragma once

#include <string>

#include "base/util/enum_util.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"

namespace ui {

// How a localised text is cased.
VANTARO_ENUM(TextFormat, int, Normal = 0, UpperCase = 1, LowerCase = 2, Capitalize = 3,
             UpperCaseFirst = 4);

// The case format applied to the letters of a text; mark-up tags keep their spelling.
std::string applyTextFormat(std::string_view text, TextFormat format);

// Turns the key that its object's text holds into the current language, once, when created.
class LocaleTextReplacer : public engine::Component {
  public:
    bool parsed = false;
    TextFormat format = TextFormat::Normal;
    std::string prefix;
    std::string sufix;
    // One label: "[key]" in the localised text becomes `value`.
    std::string key;
    std::string value;
    engine::Ref<engine::ui::Text> textBase;

    void awake() override;
    void ReplaceLiteral();
    bool TextExists() const { return static_cast<bool>(textBase); }
    std::string GetText() const;
    void SetText(const std::string& text);
    // "/Root/Parent/Name".
    static std::string GetGameObjectPath(const engine::GameObject& object);
};

// A label with its own localisation key, prefix, suffix and case format.
class TextZanth : public engine::ui::Text {
  public:
    bool parsed = false;
    TextFormat format = TextFormat::Normal;
    std::string prefix;
    std::string sufix;
    std::string key;
    std::string value;
    bool localizeText = true;
    std::string key_label;

    void awake() override;
    void ReplaceLiteral();
    void SetKeyLabel(std::string label);
    void SetMoney(float num);
    void SetNumber(float num, bool isShortNumber);
};

// A text in the world that shows a localised key each time its object is enabled.
class TextMeshTranslater : public engine::Component {
  public:
    engine::Ref<engine::ui::Text> textMesh;
    std::string locale;

    void onEnable() override;
};

// Picks the clip of a sound for the current language when created.
class AudioSourceChangeClipByLanguage : public engine::Component {
  public:
    // A clip path with "[lang]" where the language code goes.
    std::string languageClipPath;
    // The clip chosen (the audio source's clip until audio sources exist); none keeps it.
    std::string clip;

    void awake() override;
    // The clip paths tried, in order, for a language.
    static std::vector<std::string> candidatePaths(const std::string& path,
                                                   const std::string& language);
};

}  // namespace ui
