#pragma once

// The pre-season HUD filled for a fixture club on the fourth day of its pre-season, for a person
// to look at it.

namespace engine {
class Runtime;
}

namespace vantaro {

// Fills the open pre-season HUD: the time bar and day strip of a 13-day pre-season on its fourth
// day, the salaries of five starters and two substitutes (one contract in its last year), the
// house with a coach and a psychologist hired, the totals, money, level and shield.
void fillPreseasonHud(engine::Runtime& runtime);

}  // namespace vantaro
