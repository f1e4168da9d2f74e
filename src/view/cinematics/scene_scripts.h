#pragma once

#include "core/game_mode/scene_scripts_port.h"

namespace view {

// Arms the scene's prompters, then starts its cut-scene directors.
class SceneScripts : public core::SceneScriptsPort {
  public:
    void InitPrompts() override;
    void InitCutSceneDirectors() override;
};

}  // namespace view
