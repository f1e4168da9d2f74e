/*
 * Computes each change of an offer without touching the screen, which passes in values and stores
 * the results.
 */
#include "ui/club/negotiation/negotiation_offer.h"

#include <algorithm>
#include <limits>

namespace ui::negotiation {

// The sum is made in 64 bits and then clamped: 2147483600 + 500 gives 2147483647 instead of
// wrapping.
int stepped(int value, long long delta, int minimum) {
    const long long moved = static_cast<long long>(value) + delta;
    const long long top = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp<long long>(moved, std::min<long long>(minimum, top), top));
}

DB::TeamRoleType steppedRole(DB::TeamRoleType role, bool up) {
    // Lower numbers are higher roles, so up subtracts 1; from 0 it stays at 0.
    const int value = static_cast<int>(role) + (up ? -1 : 1);
    return static_cast<DB::TeamRoleType>(std::clamp(value, 0, 2));
}

int steppedSeasons(int seasons, int delta) {
    return std::clamp(seasons + delta, 1, 3);
}

long long holdStep(HoldCounters& counters, float frameTime, int direction) {
    // Without a direction the counters stay as they are; the caller clears them on release.
    if (direction == 0) return 0;
    counters.totalMantainCounter += frameTime;
    if (counters.totalMantainCounter < MIN_TIME_COUNTING) return 0;
    counters.stepCounter += frameTime;
    if (counters.stepCounter < STEP_SPEED) return 0;
    // Subtracting keeps the remainder: 0.13 leaves 0.03 for the next step.
    counters.stepCounter -= STEP_SPEED;
    long long amount = static_cast<long long>(direction) * STEP_INCREASE_AMOUNT;
    // Held for 2.4 seconds or more, a step is 500 + 9 * 500 = 5000.
    if (counters.totalMantainCounter >= 4 * MIN_TIME_COUNTING)
        amount += static_cast<long long>(direction) * 9 * STEP_INCREASE_AMOUNT;
    return amount;
}

}  // namespace ui::negotiation
