/*
 * Plays the clip on the GuiFx layer; without a clip or a sound manager it does nothing.
 */
#include "ui/framework/widgets/sound_on_animation.h"

#include "core/sound/sound_manager.h"

namespace ui {

void UICEOCommonPlaySoundOnAnimation::PlaySound() {
    if (!clip) return;
    if (core::SoundManager* sound = core::SoundManager::Instance())
        sound->PlaySound2D(clip, core::SoundManager_SoundLayer::GuiFx, false, 0, true, true);
}

}  // namespace ui
