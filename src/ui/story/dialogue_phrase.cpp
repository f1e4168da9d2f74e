#include "ui/story/dialogue_phrase.h"

#include <utility>

#include "characters/photocall.h"
#include "data/characters/character_bio.h"
#include "engine/ui/graphic.h"

namespace ui {

void NotBuiltDialoguePortraitPort::spawnedCharacterPortrait(const DB::CCharacter_Bio&,
                                                            engine::Ref<engine::ui::Image>) {
    base::notBuilt("DialoguePhrase.SetSprite spawned character");
}

void DialoguePhrase::SetSprite(engine::ui::Image* image) const {
    if (!image) return;
    engine::Ref<engine::ui::Image> target(image);
    if (locutor && locutor->id.get() == 0) {
        base::port<DialoguePortraitPort>().spawnedCharacterPortrait(*locutor, target);
        return;
    }
    characters::Photocall::GetPhoto(
        locutor ? locutor->id.get() : 0,
        [target](std::shared_ptr<const engine::ui::Sprite> portrait) {
            if (target) target->sprite = std::move(portrait);
        },
        false, false, characters::PhotocallPoseTypes::IDLE);
}

}  // namespace ui
