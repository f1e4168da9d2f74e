#include "ui/club/match/select/heroes_select_requests.h"

#include "core/screens/match_requests.h"
#include "ui/club/match/select/heroes_select.h"
#include "ui/framework/loaded_screen.h"

namespace ui {

void addHeroesSelectRequests(ScreenRequestHandlers& handlers) {
    // Takes the gamer, the position and the listener before it opens, again when it is open.
    handlers.on<core::HeroSelectRequest>([](const core::HeroSelectRequest& r) {
        auto* chooser = loadedScreen<UICEOHeroesSelect>(r.screen);
        if (!chooser) return;
        chooser->SetData(r.gamer, r.onlyPosition, r.chosen);
        chooser->Open();
    });
}

}  // namespace ui
