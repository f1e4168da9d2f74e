#pragma once

// The mode of the portrait scene: it renders every team's portraits, then loads the house of
// the save's level.

#include "club/club_scene_mode.h"

namespace core {
class PhotocallFinishedEvent;
}  // namespace core

namespace club {

class GameMode_CEOPhotocallGamerGeneration : public ClubSceneMode {
  public:
    engine::Routine InitializeAll() override;
    void onDestroy() override;

    void OnPhotocallFinished(core::PhotocallFinishedEvent& e);
};

}  // namespace club
