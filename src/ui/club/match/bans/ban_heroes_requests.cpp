#include "ui/club/match/bans/ban_heroes_requests.h"

#include "ui/club/match/bans/ban_heroes.h"
#include "ui/club/match/match_screen_requests.h"
#include "ui/framework/loaded_screen.h"

namespace ui {

void addBanHeroesRequests(ScreenRequestHandlers& handlers) {
    // Starts the draft its caller has shown.
    handlers.on<MatchDraftRequest>([](const MatchDraftRequest& r) {
        if (auto* draft = loadedScreen<UICEOBanHeroes>(r.screen)) draft->Init();
    });
}

}  // namespace ui
