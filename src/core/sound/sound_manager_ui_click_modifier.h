#pragma once

#include <string>

#include "engine/core/object.h"

namespace core {

// On an interface control: the sound its press plays instead of the standard click.
class SoundManager_UIClickModifier : public engine::Component {
  public:
    // A clip by its resource path.
    std::string specialClip;
};

}  // namespace core
