#pragma once

// Bus events about one gamer's development and the gamer screens.

#include <memory>
#include <utility>

#include "base/events/game_event.h"

namespace DB {
class CGamer_Data_Ceo;
}  // namespace DB

namespace club {

// A gamer has spent a skill point.
class CEOSkillPointUsedEvent : public core::GameEvent {
  public:
    explicit CEOSkillPointUsedEvent(int gamerId) : gamerId(gamerId) {}
    int gamerId;
};

// The player discovered a gamer's career progression.
class CEOProgressionDiscoveredEvent : public core::GameEvent {
  public:
    explicit CEOProgressionDiscoveredEvent(int idGamer) : idGamer(idGamer) {}
    int idGamer;
};

// The full-screen gamer information shows another gamer.
class ChangePlayerInfoFullScreen : public core::GameEvent {
  public:
    explicit ChangePlayerInfoFullScreen(std::shared_ptr<DB::CGamer_Data_Ceo> gamerDataCeo)
        : gamerDataCeo(std::move(gamerDataCeo)) {}
    std::shared_ptr<DB::CGamer_Data_Ceo> gamerDataCeo;
};

}  // namespace club
