#pragma once

// What the team task, idle and movement states need of a member's locomotion (built in
// src/club/house/npc_locomotion_ports.cpp) and of the floating task panel over a member (the
// members' own, src/club/house/member_presence_panel.*).

#include <memory>
#include <string>

#include "base/ports/port_slot.h"
#include "characters/animation/animation_events.h"
#include "engine/core/object.h"

namespace house {

class MemberTaskBodyPort {
  public:
    virtual ~MemberTaskBodyPort() = default;
    // The animator's return to its idle; clears the idle trigger; clears every trigger.
    virtual void ToIdle(engine::Component& character);
    virtual void ResetIdleTrigger(engine::Component& character);
    virtual void ResetAllTriggers(engine::Component& character);
    // Fires the "IDLE_TO_DRINK" trigger.
    virtual void Drink(engine::Component& character);
    // Fires a task or sofa animation ("TMTask_Marketing", "TMTask_SofaIdle", ...) with the
    // anchor's variant.
    virtual void PlayTaskAnimation(engine::Component& character, const std::string& animation,
                                   int variant);
    // Idle breaks every `seconds` give or take `variation`.
    virtual void SetCEOBreaks(engine::Component& character, float seconds, float variation);
    virtual void EnableBreaks(engine::Component& character, const std::string& breakName,
                              int variants);
    // Creates the task's hand prop at the body hook; destroys it.
    virtual void Execute_InstanciateObject(engine::Component& character, PawnPropAnchor anchor,
                                           const std::string& prefab);
    virtual void Execute_DeleteInstanciatedObject(engine::Component& character);
    virtual void AttachInstanciatedRelaxObject(engine::Component& character,
                                               engine::GameObject* object);
    virtual void DetachInstanciatedRelaxObject(engine::Component& character);
};

class MemberTaskPanelPort {
  public:
    virtual ~MemberTaskPanelPort() = default;
    // The floating panel over the member, counting from `startTime` to `endTime` (game days).
    virtual void ShowWorldTaskInfo(engine::Component& character, float startTime,
                                   float endTime) = 0;
    virtual void HideWorldTaskInfo(engine::Component& character) = 0;
    // The ban and injury bubbles follow the member's records again.
    virtual void refreshTeamMemberBanInjuryState(engine::Component& character) = 0;
};

// The installed ports: the locomotion's body hooks and the members' own task panels.
inline MemberTaskBodyPort& memberTaskBody() {
    return base::port<MemberTaskBodyPort>();
}
inline MemberTaskPanelPort& memberTaskPanel() {
    return base::port<MemberTaskPanelPort>();
}

}  // namespace house
