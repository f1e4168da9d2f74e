#pragma once

// The club members' animator controllers, and the state behaviour that tells the house when an
// animator enters or leaves one of its states.

#include <utility>
#include <vector>

#include "characters/animation/animation_events.h"
#include "characters/animation/animation_listener.h"
#include "engine/world/animator_controller.h"

namespace house {

using AnimationListener = characters::AnimationListenerBase;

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
