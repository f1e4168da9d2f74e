#pragma once

// One line of a conversation on screen: the speaker's name in his colour, the line and his
// portrait.

#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/object.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace ui {

class DialoguePhrase;

class UIDialogueBox : public engine::Component {
  public:
    engine::Ref<engine::ui::Text> text;
    engine::Ref<engine::ui::Image> imageBackground;
    engine::Ref<engine::ui::Image> image;

    void Initialize(const DialoguePhrase& phrase);

    // The label's rich text for the phrase: the speaker's prefix in his colour, then the line.
    static std::string lineText(const DialoguePhrase& phrase, const engine::Color& speakerColor);
    // The interface colour "dialogue_box" and the speaker's index.
    static engine::Color speakerColor(int locutorIndex);
};

}  // namespace ui
