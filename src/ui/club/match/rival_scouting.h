#pragma once

// What the club's scouting shows of the next rival, as the match information screens ask it.

namespace ui::scouting {

bool seesRivalTactic();
// Before the scouting preset is unlocked the rival's initiative is always shown.
bool seesRivalInitiative();
bool seesRivalTraining();
// Always true: the rival's skill levels are never hidden.
inline bool seesRivalStatSkills() {
    return true;
}

}  // namespace ui::scouting
