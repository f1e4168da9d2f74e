#pragma once

#include <memory>

#include "engine/core/object.h"

namespace engine {
class AudioClip;
}

namespace ui {

// Plays its sound when the object's animation reaches the event that calls PlaySound.
class UICEOCommonPlaySoundOnAnimation : public engine::Component {
  public:
    std::shared_ptr<engine::AudioClip> clip;

    // Nothing without a clip.
    void PlaySound();
};

}  // namespace ui
