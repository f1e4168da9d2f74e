#pragma once

// What the club team and the ledger ask of the story missions (whether a story block is
// unlocked, the progress of mission objectives) and the club events they raise.

#include <string_view>

namespace club::event_hooks {

// The story block's row exists.
bool historyBlockUnlocked(std::string_view block);
// The story component is on the club game mode and its SALARIES block is unlocked.
bool salariesUnlocked();
// Reports an objective's progress to the story missions (objective by name).
void historyAction(std::string_view objective, float amount, bool increment, bool advanceTutorial);
// Tells the HUD that the club's followers changed.
void followersChanged();

}  // namespace club::event_hooks
