#pragma once

// The house intro: once after a new club is created, a fly-through of the house with the
// club's emblem on its logo props and its own music; its end hands over to the world camera
// and, a second later, returns the manager to the day hub.

#include <string>
#include <vector>

#include "data/league/league_ports.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/world/animator.h"

namespace engine {
class Runtime;
}
namespace view {
class PostProcessingAnimation;
}

namespace core {

class CameraIntroHouseController : public engine::Component, public engine::AnimationEventReceiver {
  public:
    std::vector<engine::Ref<engine::GameObject>> postProcessingBehaviours;
    std::vector<engine::Ref<view::PostProcessingAnimation>> postProcessingAnimations;
    std::string introHouseMusic;
    engine::Ref<engine::Animator> m_animator;

    // Takes the fly-through of the scene's house, when it is one.
    void awake() override;

    // The post-processing animations start whenever the rig is switched on.
    void markAnimationsToStartOnEnable();
    void DisableCamera();
    void EnableCamera();
    void DestroyCamera();
    void EndIntroHouse();
    void DisableCameras();
    // The emblem of a league team; only the club's own goes on the logo props.
    void OnTeamEmblem(int teamId, const DB::LeagueSpritePtr& emblem);
    engine::Routine WaitToStartHouse();

    bool receiveAnimationEvent(const std::string& operation) override;

    // The controller of each house's fly-through, by scene; empty for a scene that is none.
    static std::string introControllerFor(int sceneType);
    // The rig's prefab and the five fly-throughs.
    static void registerContent(engine::Runtime& runtime);
};

}  // namespace core
