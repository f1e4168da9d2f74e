/*
 * Takes the draft screens past their bans. The friendly is set up first, before any screen is
 * initialised; each ban screen is then started and its skip button pressed from code.
 */
#include "preview/club/match/draft_preview.h"

#include "engine/core/runtime.h"
#include "match/kyn_match_simulator.h"
#include "preview/preview_match.h"
#include "ui/club/match/bans/ban_heroes.h"
#include "ui/club/match/picks/heroes_picks.h"

namespace vantaro {

void fillHeroDraft() {
    setPreviewFriendly();
    for (auto* screen : engine::Runtime::get().findObjectsOfType<ui::UICEOBanHeroes>(true)) {
        screen->Init();
        screen->onClickSkipButton();
    }
    // The picks start from bans drawn as a match draws them.
    match::HeroList banned =
        match::KYNMatchSimulator::calculeBans(match::KYNMatchSimulator::catalogHeroes())
            .bannedHeroes;
    // These screens get the bans drawn just above, not those made on the ban screens.
    for (auto* screen : engine::Runtime::get().findObjectsOfType<ui::UICEOHeroesPicks>(true))
        screen->Init(banned);
}

}  // namespace vantaro
