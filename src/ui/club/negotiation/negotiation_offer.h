#pragma once

// The arithmetic of the negotiation's offer controls: clamped steps and the press-and-hold
// repeat of the salary and clause buttons.

#include "data/catalogs/negotiation_types.h"

namespace ui::negotiation {

inline constexpr int STEP_INCREASE_AMOUNT = 500;
inline constexpr float STEP_SPEED = 0.1f;
inline constexpr float MIN_TIME_COUNTING = 0.6f;

// The value moved by `delta`, kept within `minimum` and the largest int (no overflow).
int stepped(int value, long long delta, int minimum);

// A role one step up (towards captain, `up`) or down (towards the bench), kept within the roles.
DB::TeamRoleType steppedRole(DB::TeamRoleType role, bool up);

// Seasons moved by one, kept within 1 and 3.
int steppedSeasons(int seasons, int delta);

// The two counters of a held button, shared by the salary and the clause.
struct HoldCounters {
    float totalMantainCounter = 0;
    float stepCounter = 0;
};

// One frame of holding in `direction` (-1, 0 or +1): the amount the value moves this frame. Holding
// starts repeating after MIN_TIME_COUNTING, one step per STEP_SPEED at most once a frame, and
// from four times that on each step is ten times as large.
long long holdStep(HoldCounters& counters, float frameTime, int direction);

}  // namespace ui::negotiation
