#pragma once

// Small helpers the season cycle states share.

#include "base/events/base_event.h"
#include "core/sound/sound_manager.h"

namespace club::season_cycle {

using core::is;

// Every season screen opens with the match mixer.
inline void matchSound() {
    core::SoundManager::Instance()->TransitionToEnvironment(core::SoundManager_Environment::Match,
                                                            0.5f);
}

}  // namespace club::season_cycle
