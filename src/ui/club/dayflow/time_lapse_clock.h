#pragma once

#include <algorithm>

#include "base/time/game_date.h"
#include "core/time/schedule_manager.h"

namespace ui {

// The game time a time-lapse shows `elapsed` real seconds into a run of `duration` seconds over
// `distance` game days from `start`; a duration of 0 or less shows the end at once.
inline core::GameDate timeLapseShownDate(float elapsed, float duration, float start,
                                         float distance) {
    float progress = duration > 0.0f ? std::min(elapsed / duration, 1.0f) : 1.0f;
    return core::ScheduleManager::GetTimeToDate(start + distance * progress);
}

}  // namespace ui
