/*
 * Registers a handler that switches the players screen named in a line-up request to its match-day
 * state; if none is found, nothing happens.
 */
#include "ui/club/players/players_requests.h"

#include "core/screens/match_requests.h"
#include "ui/club/players/ui_ceo_players.h"
#include "ui/framework/loaded_screen.h"

namespace ui {

void addPlayersRequests(ScreenRequestHandlers& handlers) {
    handlers.on<core::MatchLineUpRequest>([](const core::MatchLineUpRequest& r) {
        if (auto* players = shownScreen<UICEOPlayers>(r.screen)) players->setComingFromMatch();
    });
}

}  // namespace ui
