#pragma once

// The mode of the character generator scene: a tool screen dresses a generic character and
// saves or loads its look by name.

#include "club/club_scene_mode.h"

namespace club {

class GameMode_CEO;

class GameMode_CEONPCWardrobe : public ClubSceneMode {
  public:
    engine::Routine InitializeAll() override;
    // Never set: the wardrobe is no club game mode.
    GameMode_CEO* CEO() const { return m_ceo; }

  private:
    GameMode_CEO* m_ceo = nullptr;
};

}  // namespace club
