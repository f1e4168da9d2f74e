#pragma once

#include "core/scene/scene_characters_port.h"

namespace house {

// Calls the own `Customize` of every active NPCController of the loaded scenes.
class SceneCharactersDressing : public core::SceneCharactersPort {
  public:
    void CustomizeCharacters() override;
};

}  // namespace house
