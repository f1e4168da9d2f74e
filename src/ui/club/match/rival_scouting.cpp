/*
 * Answers what may be shown of the next rival by asking the match club port or the next match's
 * information; without an instance of the latter, reveals counts the detail as hidden.
 */
#include "ui/club/match/rival_scouting.h"

#include "match/kyn_next_match_info.h"
#include "match/match_ports.h"

namespace ui::scouting {

namespace {

bool reveals(DB::ScoutRevealType type) {
    auto* info = match::KYNNextMatchInfo::Instance();
    return info && info->canSeeMatchRival(type);
}

}  // namespace

bool seesRivalTactic() {
    return base::port<match::MatchClubPort>().canSeeRivalTactic();
}

bool seesRivalInitiative() {
    return reveals(DB::ScoutRevealType::INICIATIVE) ||
           !base::port<match::MatchClubPort>().isHistoryBlockUnlocked("HUD_PRESSET_SCOUTING");
}

bool seesRivalTraining() {
    return reveals(DB::ScoutRevealType::TRAINING);
}

}  // namespace ui::scouting
