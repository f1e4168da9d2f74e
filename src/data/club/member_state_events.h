#pragma once

// Events of the member-state rules.

#include "base/events/base_event.h"
#include "base/events/game_event.h"

namespace DB {

// A gamer's ban or injury was set or healed.
class CEOBanInjuryStateEvent : public core::GameEvent {
  public:
    explicit CEOBanInjuryStateEvent(int gamerId) : gamerId(gamerId) {}
    int gamerId;
};

// Moves a house member into its discussion state.
class TMStartDiscussionEvent : public core::BaseEvent {};

}  // namespace DB
