#pragma once

// What the club team and the ledger ask of the story: whether a story block is unlocked.

#include <string_view>

namespace club::event_hooks {

// The story block's row exists.
bool historyBlockUnlocked(std::string_view block);
// The story component is on the club game mode and its SALARIES block is unlocked.
bool salariesUnlocked();
// Reports an objective's progress to the story missions (objective by name).
void historyAction(std::string_view objective, float amount, bool increment, bool advanceTutorial);

}  // namespace club::event_hooks
