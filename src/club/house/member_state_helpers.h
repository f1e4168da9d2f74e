#pragma once

// Small pieces the member's individual task, mood and office states share: the game time, the
// scene's exit point, camera glides to an anchor, looping sounds, delayed animator states and
// the hand prop an anchor gives.

#include <string>

#include "characters/pawn_prop_anchor.h"
#include "engine/core/object.h"

namespace engine {
class Animator;
}  // namespace engine

namespace house {

class CEOTeamMember;
class TMTaskPropsEvent;

// The clock's time in days; 0 without a clock.
float gameTimeNow();
// The object tagged "Scene_Exit_Pos" of the loaded scenes, or none.
engine::Transform* sceneExitAnchor();
// When the place carries a camera anchor, the manager's camera glides to it.
void glideCameraToAnchorOf(engine::Transform* place);
// Looping 2D sounds on the world-effects layer; nothing without a sound manager or a clip.
void playWorldLoop(const std::string& clip);
void stopWorldLoop(const std::string& clip);
// The member's animator enters that state after 0.3 s.
void playAnimatorStateSoon(CEOTeamMember& member, const std::string& state);
void setAnimatorInt(CEOTeamMember& member, const std::string& name, int value);
void setAnimatorBool(CEOTeamMember& member, const std::string& name, bool value);
void fireAnimatorTrigger(CEOTeamMember& member, const std::string& name);

// The object an anchor hands the member and the body hook it goes on, for the prop events.
struct HandProp {
    characters::PawnPropAnchor pawnAnchor = characters::PawnPropAnchor::None;
    std::string objectToInstanciate;

    template <class Anchor>
    void keep(const Anchor& anchor) {
        pawnAnchor = anchor.pawnAnchor;
        objectToInstanciate = anchor.prefabToInstantiate;
    }
    // Creates the kept object at the kept hook, or destroys it.
    void apply(CEOTeamMember& member, const TMTaskPropsEvent& e) const;
};

}  // namespace house
