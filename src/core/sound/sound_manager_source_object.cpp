/*
 * Counts down the clip length of an enabled source and gives the source back through SoundManager
 * once the time is used up, provided duration limits are kept and the source does not loop.
 */
#include "core/sound/sound_manager_source_object.h"

#include "core/sound/sound_manager.h"
#include "engine/core/time.h"

namespace core {

void SoundManager_SourceObject::SetDurationLimits(bool keep) {
    hasBeenEnabled = false;
    keepDurationLimits = keep;
}

void SoundManager_SourceObject::onEnable() {
    mysource = engine::Ref<engine::AudioSource>(getComponent<engine::AudioSource>());
    engine::AudioSource* source = mysource.get();
    if (!source || !source->clip) return;
    timeLeft = source->clip->length();
    hasBeenEnabled = true;
}

void SoundManager_SourceObject::update() {
    engine::AudioSource* source = mysource.get();
    if (!keepDurationLimits || !hasBeenEnabled || !source || source->loop) return;
    if (timeLeft <= 0) {
        // Cleared before the return, so a further update cannot hand back the same source twice.
        hasBeenEnabled = false;
        if (SoundManager* manager = SoundManager::existing()) manager->ReturnAudioSource(source);
        return;
    }
    timeLeft -= engine::Time::deltaTime();
}

}  // namespace core
