#pragma once

// The club members' animator controllers, and the state behaviour that tells the house when an
// animator enters or leaves one of its states.

#include <utility>
#include <vector>

#include "engine/world/animator_controller.h"
#include "house/animation_events.h"

namespace house {

// Posts AnimatorEvent on the bus when its state is entered and left; a spawner posts its props
// on entering only, a despawner on leaving.
class AnimationListener : public engine::StateMachineBehaviour {
  public:
    explicit AnimationListener(AnimationListenerType type,
                               std::vector<SpawnPoint_Prop> spawnPointProps = {})
        : type_(type), props_(std::move(spawnPointProps)) {}
    void onStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                      int layer) override;
    void onStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                     int layer) override;

  private:
    AnimationListenerType type_;
    std::vector<SpawnPoint_Prop> props_;
};

inline constexpr const char* kMemberController = "Gamers/AC_NPC_TeamMember";
inline constexpr const char* kMemberControllerFemale = "Gamers/AC_NPC_TeamMember_f_Override";

// Registers both member controllers by their resource paths.
void registerMemberAnimatorControllers();

// --- The team activities: the five training seats' triggers and states, and the computer's
// "PC_Idle" ---
void addTeamActivityAnimations(engine::AnimatorController& controller);
// --- Individual tasks, moods and meetings ---
// The relax activities, the staff talks, the mood sit-outs with their breaks, the quarrel and the
// office meetings, with their parameters and triggers.
void addIndividualAndMoodAnimations(engine::AnimatorController& controller);

}  // namespace house
