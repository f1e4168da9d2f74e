#include "preview/club/match/draft_preview.h"

#include "engine/core/runtime.h"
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
    for (auto* screen : engine::Runtime::get().findObjectsOfType<ui::UICEOHeroesPicks>(true))
        screen->Init({});
}

}  // namespace vantaro
