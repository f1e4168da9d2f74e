/*
 * Requests a speaker's portrait and puts it on the image through a callback, which may run after
 * the call has returned.
 */
#include "ui/story/dialogue_phrase.h"

#include <utility>

#include "characters/photocall.h"
#include "club/house/game_mode_spawner_manager.h"
#include "data/characters/character_bio.h"
#include "engine/core/object.h"
#include "engine/ui/graphic.h"

namespace ui {

void DialoguePhrase::SetSprite(engine::ui::Image* image) const {
    if (!image) return;
    // The callback holds a reference it can test, so a portrait that arrives after the image is
    // gone is dropped.
    engine::Ref<engine::ui::Image> target(image);
    auto show = [target](std::shared_ptr<const engine::ui::Sprite> portrait) {
        if (target) target->sprite = std::move(portrait);
    };
    if (locutor && locutor->id.get() == 0) {
        // A speaker without an id is the character the scene spawned for him, shot as he is.
        house::GameMode_SpawnerManager* spawner = house::GameMode_SpawnerManager::Current();
        if (engine::Transform* character = spawner ? spawner->GetNPCByBio(locutor) : nullptr)
            characters::Photocall::GetPhoto(character->gameObject(), show);
        // Without a spawner or a spawned character no photo is requested, and the image keeps its
        // sprite.
        return;
    }
    characters::Photocall::GetPhoto(locutor ? locutor->id.get() : 0, show, false, false,
                                    characters::PhotocallPoseTypes::IDLE);
}

}  // namespace ui
