#pragma once

// Actor events that send the house's members and staff to the club's tasks.

#include <memory>
#include <utility>

#include "core/state/base_event.h"
#include "data/catalogs/tactics.h"
#include "data/club/team_tasks.h"

namespace house {

// Start that team task.
class TMTeamTaskEvent : public core::BaseEvent {
  public:
    explicit TMTeamTaskEvent(std::shared_ptr<DB::CCeo_List_Team_Tasks> teamTask)
        : teamTask(std::move(teamTask)) {}
    std::shared_ptr<DB::CCeo_List_Team_Tasks> teamTask;
};

// Train a tactic with a hero.
class TMTrainTacticEvent : public core::BaseEvent {
  public:
    TMTrainTacticEvent(DB::CCeo_Tactics_QorPtr tactic, DB::CCeo_List_HeroesPtr hero)
        : tactic(std::move(tactic)), hero(std::move(hero)) {}
    DB::CCeo_Tactics_QorPtr tactic;
    DB::CCeo_List_HeroesPtr hero;
};

// Go to the match.
class TMPlayMatchEvent : public core::BaseEvent {};

// The match result screen closed: celebrate, or not.
class TMEndMatchCelebrateEvent : public core::BaseEvent {
  public:
    explicit TMEndMatchCelebrateEvent(bool won) : won(won) {}
    bool won;
};

// Stop the current task at once.
class TMForceStopeEvent : public core::BaseEvent {};

}  // namespace house
