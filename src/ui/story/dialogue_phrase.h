#pragma once

// One line of a conversation (speaker, colour index, text) and the portrait it asks for.

#include <memory>
#include <string>

namespace DB {
class CCharacter_Bio;
}  // namespace DB

namespace engine::ui {
class Image;
}  // namespace engine::ui

namespace ui {

class DialoguePhrase {
  public:
    DialoguePhrase(int locutorId, std::string _dialogueLiteral)
        : locutorIndex(locutorId), dialogueLiteral(std::move(_dialogueLiteral)) {}

    // The speaker's index chosen by the caller: it picks the speaker's colour.
    int locutorIndex = 0;
    // The speaker, or none.
    std::shared_ptr<DB::CCharacter_Bio> locutor;
    // Already localised.
    std::string dialogueLiteral;

    void SetLocutorBio(std::shared_ptr<DB::CCharacter_Bio> bio) { locutor = std::move(bio); }
    // The speaker's portrait goes to the image when it arrives: the idle portrait of his
    // character (of id 0 without a speaker), or for a speaker of id 0 the character spawned
    // in the scene for him.
    void SetSprite(engine::ui::Image* image) const;
};

}  // namespace ui
