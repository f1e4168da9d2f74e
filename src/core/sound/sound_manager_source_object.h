#pragma once

#include "engine/audio/audio.h"
#include "engine/core/object.h"

namespace core {

// On every pooled source: hands a one-shot source back to the pool once its clip has played.
class SoundManager_SourceObject : public engine::Component {
  public:
    float timeLeft = 0;
    engine::Ref<engine::AudioSource> mysource;
    bool keepDurationLimits = false;
    bool hasBeenEnabled = false;

    void SetDurationLimits(bool keep);
    void onEnable() override;
    void update() override;
};

}  // namespace core
