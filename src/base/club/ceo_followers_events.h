#pragma once

// The bus event of a change of the club's followers.

#include "base/events/game_event.h"

namespace club {

// The club's followers changed.
class CEOTeamFollowersChangedEvent : public core::GameEvent {};

}  // namespace club
