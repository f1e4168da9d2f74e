#include "play_through/harness/house_steps.h"

#include "club/game_mode_ceo_timer.h"

namespace play_through {

Condition teamTaskIs(club::CEOTimerTask task) {
    return [task](const PlayDriver&) {
        club::GameMode_CEOTimer* timer = club::GameMode_CEOTimer::Get();
        return timer && timer->getCurrentTimerTask() == task;
    };
}

}  // namespace play_through
