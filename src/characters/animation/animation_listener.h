#pragma once

// The state behaviour of a character's animator that tells the game when one of its states is
// entered and left.

#include <utility>
#include <vector>

#include "characters/animation/animator_event.h"
#include "engine/world/animator_controller.h"

namespace characters {

// Posts AnimatorEvent on the bus when its state is entered and left, naming its own kind; a
// spawner carries its props on entering only, a despawner both times.
class AnimationListenerBase : public engine::StateMachineBehaviour {
  public:
    explicit AnimationListenerBase(AnimationListenerType type,
                                   std::vector<SpawnPoint_Prop> spawnPointProps = {})
        : type_(type), props_(std::move(spawnPointProps)) {}

    virtual void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                              int layerIndex);
    virtual void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                             int layerIndex);

    void onStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                      int layer) override {
        OnStateEnter(animator, state, layer);
    }
    void onStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                     int layer) override {
        OnStateExit(animator, state, layer);
    }

    AnimationListenerType type() const { return type_; }
    const std::vector<SpawnPoint_Prop>& spawnPointProps() const { return props_; }

  private:
    void post(AnimatorEvent::AnimatorEventType kind, engine::Animator& animator,
              const engine::AnimatorStateInfo& state, int layerIndex, bool withProps);

    AnimationListenerType type_;
    std::vector<SpawnPoint_Prop> props_;
};

}  // namespace characters
