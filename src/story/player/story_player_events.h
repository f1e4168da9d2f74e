#pragma once

// The actor events that only the story player and its states act on.

#include "base/events/base_event.h"
#include "core/player/walking_event.h"

namespace story {

// A click on a character to talk to: the walk ends at its approach point, turned as it says.
class ClickedNPCTalkEvent : public core::WalkingEvent {
  public:
    explicit ClickedNPCTalkEvent(engine::Transform* npcTransform) : WalkingEvent(npcTransform) {}
};

// The character of that id became the player's friend.
class PlayerBecomeFriendsEvent : public core::BaseEvent {
  public:
    explicit PlayerBecomeFriendsEvent(int idNPC) : idNPC(idNPC) {}
    int idNPC;
};

// The character being talked to starts or ends a romance with the player.
class PlayerRomanceStartEvent : public core::BaseEvent {};
class PlayerRomanceFinishedEvent : public core::BaseEvent {
  public:
    explicit PlayerRomanceFinishedEvent(bool isfriendly) : isfriendly(isfriendly) {}
    bool isfriendly;
};

// A stream has ended: the player goes back to the computer.
class EndStreamingReturnToPC : public core::BaseEvent {};

}  // namespace story
