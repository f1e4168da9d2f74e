#pragma once

// Requests of the story mode's pop-ups.

#include <functional>
#include <string>

#include "base/story/story_types.h"
#include "base/ui/gui_type.h"

namespace core {

// A challenge met: its message key and the points it grants.
struct ChallengeMetRequest {
    std::string message;
    int xpPoints = 0;
    static constexpr ui::GUIType screen = ui::GUIType::ALERT_CHALLENGE;
};

// A stat of the player ran out; `accepted` runs once the notice is accepted.
struct EmptyStatRequest {
    PawnStats stat = PawnStats::None;
    std::function<void()> accepted;
    static constexpr ui::GUIType screen = ui::GUIType::STATS_EMPTY;
};

}  // namespace core
