#pragma once

// Events around the visiting characters: the switch that makes characters clickable, the
// visitor that stopped standing for the manager, and the visitor bubble's showing and hiding.

#include "base/events/base_event.h"
#include "base/events/game_event.h"

namespace engine {
class GameObject;
}

namespace house {

class SocialNPCController;

// Bus: characters can be clicked or not.
class NPCChangeInteractionEvent : public core::GameEvent {
  public:
    explicit NPCChangeInteractionEvent(bool canInteract) : canInteract(canInteract) {}
    bool canInteract;
};

// To the player controller: the visitor stopped standing as its slave.
class NPCExitedSlaveEvent : public core::BaseEvent {
  public:
    explicit NPCExitedSlaveEvent(SocialNPCController* socialNPC) : socialNPC(socialNPC) {}
    SocialNPCController* socialNPC;
};

// Bus: a visitor bubble was shown (its object); one was hidden.
class OnDialogueBubbleShown : public core::GameEvent {
  public:
    explicit OnDialogueBubbleShown(engine::GameObject* objectt) : objectt(objectt) {}
    engine::GameObject* objectt;
};

class OnDialogueBubbleHide : public core::GameEvent {};

}  // namespace house
