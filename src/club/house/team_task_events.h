#pragma once

// Actor events that send the house's members and staff to the club's tasks.

#include <memory>
#include <utility>

#include "base/events/base_event.h"
#include "base/house/staff_events.h"
#include "data/hub/table_fwd.h"

namespace house {

// Start that team task.
class TMTeamTaskEvent : public TMBaseEvent {
  public:
    explicit TMTeamTaskEvent(std::shared_ptr<DB::CCeo_List_Team_Tasks> teamTask)
        : teamTask(std::move(teamTask)) {}
    std::shared_ptr<DB::CCeo_List_Team_Tasks> teamTask;
};

// Train a tactic with a hero.
class TMTrainTacticEvent : public TMBaseEvent {
  public:
    TMTrainTacticEvent(DB::CCeo_Tactics_QorPtr tactic, DB::CCeo_List_HeroesPtr hero)
        : tactic(std::move(tactic)), hero(std::move(hero)) {}
    DB::CCeo_Tactics_QorPtr tactic;
    DB::CCeo_List_HeroesPtr hero;
};

// Go to the match.
class TMPlayMatchEvent : public TMBaseEvent {};

// The match result screen closed: celebrate, or not.
class TMEndMatchCelebrateEvent : public TMBaseEvent {
  public:
    explicit TMEndMatchCelebrateEvent(bool won) : won(won) {}
    bool won;
};

// Stop the current task at once.
class TMForceStopeEvent : public TMBaseEvent {};

}  // namespace house
