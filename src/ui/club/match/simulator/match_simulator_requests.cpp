/*
 * Registers the handler that passes a live match request's teams, heroes and initiatives to the
 * match screen.
 */
#include "ui/club/match/simulator/match_simulator_requests.h"

#include "ui/club/match/match_screen_requests.h"
#include "ui/club/match/simulator/match_simulator.h"
#include "ui/framework/loaded_screen.h"

namespace ui {

void addMatchSimulatorRequests(ScreenRequestHandlers& handlers) {
    // Fills the live match its caller has shown.
    handlers.on<LiveMatchRequest>([](const LiveMatchRequest& r) {
        // Without a loaded match screen the request is dropped; the screen must be shown first.
        if (auto* live = loadedScreen<UICEOMatchSimulator>(r.screen))
            live->Init(r.clubGamers, r.clubHeroes, r.rivalGamers, r.rivalHeroes, r.clubInitiative,
                       r.rivalInitiative);
    });
}

}  // namespace ui
