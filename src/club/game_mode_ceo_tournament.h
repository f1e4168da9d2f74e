#pragma once

// The club mode of the tournament venue: a reduced start-up and an intro cut-scene, whose player
// also serves the venue's pre-match and after-match requests.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "club/game_mode_ceo.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/animator.h"

namespace engine {
class Camera;
}  // namespace engine

namespace club {

class GameMode_CEOTournament : public GameMode_CEO {
  public:
    VANTARO_NESTED_ENUM(CEOTournamentCinematicType, int, CinematicIntro = 0, CinematicPreMatch = 1,
                        CinematicAfterMatch = 2);

    using OnCinematicEnd = std::function<void()>;
    // Gives an animator its states and transitions.
    using AnimationController = std::function<void(engine::ui::Animator&)>;

    // One object the cut-scene copies and places.
    struct CinematicItem {
        // The prefab to copy; empty for none.
        std::string prefab;
        // Where the copy goes; none puts it at the origin.
        engine::Ref<engine::GameObject> StartPosition;
        AnimationController animationController;
    };

    // The cut-scene: set up on the scene object, then run on the game mode.
    class CinematicIntro {
      public:
        float cinematicDuration = 4;
        bool overrideSceneMusic = false;
        std::string cinematicSpecialMusic;
        std::string cinematicSpecialAmbient;
        std::vector<CinematicItem> items;

        std::string originalAmbient;
        std::vector<engine::Ref<engine::GameObject>> spawnedObjects;
        engine::Vec3 originPosCamera;
        engine::Quat originRotCamera;
        OnCinematicEnd onCinematicEnd;

        bool CanBePlayed() const;
        engine::Routine Init(GameMode_CEOTournament& mode);
        void EndAndClear(GameMode_CEOTournament& mode);
        // The first active and enabled camera of the spawned objects, in spawn order and then
        // in hierarchy order; none without one.
        engine::Camera* GetSpawnedActiveCamera() const;
    };

    std::shared_ptr<CinematicIntro> cinematicIntro;

    engine::Routine InitializeAll() override;

    void IntroCinematic();
    // Every request plays the intro for now.
    void PlayCinematic(CEOTournamentCinematicType type, OnCinematicEnd callback);

  private:
    engine::Routine startVenueManagers();
    void finishVenueStartUp();
};

}  // namespace club
