/*
 * Answers whether story blocks are unlocked, from the history block table and, for salaries, the
 * running club mode.
 */
#include "club/club_event_hooks.h"

#include <string>

#include "club/game_mode_ceo.h"
#include "club/game_mode_ceo_history.h"
#include "data/catalogs/missions.h"
#include "engine/core/log.h"

namespace club::event_hooks {

bool historyBlockUnlocked(std::string_view block) {
    return DB::CCeo_HistoryBlocksDAO::isHistoryBlockUnlocked(block);
}

// The component check comes first: an unlocked SALARIES row counts only while the running mode
// carries the story component.
bool salariesUnlocked() {
    club::GameMode_CEO* mode = core::GMCEO::Get();
    if (!mode || !mode->gameObject().getComponent<club::GameMode_CEOHistory>()) return false;
    return historyBlockUnlocked("SALARIES");
}

void historyAction(std::string_view objective, float, bool, bool) {
    engine::Log::error("NOT BUILT: CEOHistoryActionEvent " + std::string(objective));
}

void followersChanged() {
    engine::Log::error("NOT BUILT: CEOTeamFollowersChangedEvent");
}

}  // namespace club::event_hooks
