#pragma once

#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/physics/trigger_volume.h"
#include "engine/render/post_process_profile.h"
#include "view/postprocessing/updatable_profile.h"

namespace view {

// Starts profile blends on cameras; a camera leaving the volume stops the blend it started.
class PostProcessingTransition : public engine::Component, public engine::TriggerListener {
  public:
    struct State {
        // Every blend started here, also after it ended.
        std::vector<engine::Ref<UpdatableProfile>> behavioursInTransit;
    };
    std::shared_ptr<engine::PostProcessProfile> futureProfile;
    std::unique_ptr<State> state;

    void awake() override;
    void onTriggerExit(engine::Collider& other) override;
};

// A sphere around `target` blending the profile of a camera that enters it by its distance.
class RangePostProcessingTransition : public PostProcessingTransition {
  public:
    struct Config {
        engine::Ref<engine::GameObject> target;  // none: this object
        float maxRange = 0;
        float minRange = 1;
    };
    Config config;

    void awake() override;
    void onTriggerEnter(engine::Collider& other) override;
};

// Blends a given camera between an idle and an attack profile on request.
class TimePostProcessingTransition : public PostProcessingTransition {
  public:
    struct Config {
        float timeForTransitionToAttack = 1;
        float timeForTransitionToIdle = 1;
    };
    engine::Ref<engine::PostProcessingBehaviour> ppb;
    std::shared_ptr<engine::PostProcessProfile> idleProfile;
    std::shared_ptr<engine::PostProcessProfile> attackProfile;
    Config config;

    void TransitionToAttack();
    void TransitionToIdle();
    void StartTransition(engine::PostProcessingBehaviour* initialPPB,
                         std::shared_ptr<engine::PostProcessProfile> future,
                         float totalTransitionTime);
};

}  // namespace view
