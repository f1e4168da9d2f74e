#pragma once

// Requests by which one match screen fills the next, once it has shown it: the hero draft from
// the match information, and the live match from the draft, with both line-ups, their heroes
// and initiatives.

#include <vector>

#include "base/ui/gui_type.h"
#include "data/hub/table_fwd.h"
#include "match/match_records.h"

namespace ui {

struct MatchDraftRequest {
    static constexpr GUIType screen = GUIType::CEO_MATCH_BANS;
};

struct LiveMatchRequest {
    std::vector<DB::CGamer_Data_CeoPtr> clubGamers;
    std::vector<match::HeroPick> clubHeroes;
    std::vector<DB::CGamer_Data_CeoPtr> rivalGamers;
    std::vector<match::HeroPick> rivalHeroes;
    int clubInitiative = 0;
    int rivalInitiative = 0;
    static constexpr GUIType screen = GUIType::CEO_MATCH_SIMULATOR;
};

}  // namespace ui
