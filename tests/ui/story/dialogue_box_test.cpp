// A conversation line: the speaker's prefix (a localised name, a typed one, or "Other: ") in
// the speaker's colour, then the line.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/localization/locale_manager.h"
#include "data/characters/character_bio.h"
#include "engine/ui/rich_text.h"
#include "ui/story/dialogue_phrase.h"
#include "ui/story/ui_dialogue_box.h"

namespace {

using ui::DialoguePhrase;
using ui::UIDialogueBox;

std::shared_ptr<DB::CCharacter_Bio> bioNamed(const std::string& name) {
    auto bio = std::make_shared<DB::CCharacter_Bio>();
    bio->id = 5;
    bio->Name = DB::DbString(name);
    return bio;
}

TEST(DialogueBox, TheSpeakersPrefixInHisColourComesBeforeTheLine) {
    const engine::Color red{1, 0, 0, 1};
    struct Case {
        std::shared_ptr<DB::CCharacter_Bio> speaker;
        std::string prefix;
    };
    const Case cases[] = {
        {nullptr, "Other: "},
        {bioNamed("Leo"), "Leo: "},
        {bioNamed("_ui_captain_role"), core::LocaleManager::getLiteral("_ui_captain_role") + ": "},
        // A typed name never works as a tag.
        {bioNamed("<b>Rex</b>"), engine::ui::escapeRichText("<b>Rex</b>") + ": "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prefix);
        DialoguePhrase phrase(0, "Hello.");
        phrase.SetLocutorBio(c.speaker);
        EXPECT_EQ(UIDialogueBox::lineText(phrase, red),
                  "<color=#FF0000>" + c.prefix + "</color>Hello.");
    }
}

}  // namespace
