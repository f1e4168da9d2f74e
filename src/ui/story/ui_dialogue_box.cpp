/*
 * Builds the rich text of one conversation line and passes the portrait image to the phrase to
 * fill. The speaker's index selects the colour, which wraps only the name prefix; the phrase's own
 * text follows outside the colour tag.
 */
#include "ui/story/ui_dialogue_box.h"

#include "core/localization/locale_manager.h"
#include "data/characters/character_bio.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/text.h"
#include "ui/framework/game_mode_gui_manager.h"
#include "ui/framework/interface_colors.h"
#include "ui/story/dialogue_phrase.h"

namespace ui {

namespace {

// A name starting with "_" is a localisation key; typed names are shown as typed, never as tags.
std::string speakerPrefix(const DialoguePhrase& phrase) {
    // A phrase may have no speaker, and a fixed prefix stands in for the name.
    if (!phrase.locutor) return "Other: ";
    const std::string name = phrase.locutor->Name.str();
    if (!name.empty() && name.front() == '_') return core::LocaleManager::getLiteral(name) + ": ";
    return engine::ui::escapeRichText(name) + ": ";
}

}  // namespace

engine::Color UIDialogueBox::speakerColor(int locutorIndex) {
    // Index 2 gives the key "dialogue_box2".
    const std::string key = "dialogue_box" + std::to_string(locutorIndex);
    // Without a screen manager the colour comes from the shared colour asset under the same key.
    if (GameMode_GUIManager* manager = UI::Get()) return manager->GetGUIColor(key);
    return ColorHolderAsset::interfaceColors()->GetColor(key);
}

std::string UIDialogueBox::lineText(const DialoguePhrase& phrase,
                                    const engine::Color& speakerColor) {
    // Only the first six digits go into the tag: FF8000FF would become FF8000.
    const std::string rgb = colorToHex(speakerColor).substr(0, 6);
    return "<color=#" + rgb + ">" + speakerPrefix(phrase) + "</color>" + phrase.dialogueLiteral;
}

void UIDialogueBox::Initialize(const DialoguePhrase& phrase) {
    if (engine::ui::Text* label = text.get())
        label->setText(lineText(phrase, speakerColor(phrase.locutorIndex)));
    phrase.SetSprite(image.get());
}

}  // namespace ui
