/*
 * Routes competition requests to the Init of the screen each one names, and does nothing when
 * shownScreen returns null.
 */
#include "ui/club/competition/competition_requests.h"

#include "core/screens/alert_requests.h"
#include "core/screens/match_requests.h"
#include "ui/club/competition/ui_ceo_alert_start_competition.h"
#include "ui/club/competition/ui_ceo_competition.h"
#include "ui/framework/loaded_screen.h"

namespace ui {

void addCompetitionRequests(ScreenRequestHandlers& handlers) {
    // The tab is cast without a range check; Init opens the overview for a value that is neither
    // results nor standings.
    handlers.on<core::CompetitionVenueRequest>([](const core::CompetitionVenueRequest& r) {
        if (auto* venue = shownScreen<UICEOCompetition>(r.screen))
            venue->Init(static_cast<UICEOCompetition::CompetitionTabType>(r.tab));
    });
    handlers.on<core::CompetitionStartRequest>([](const core::CompetitionStartRequest& r) {
        if (auto* alert = shownScreen<UICEOAlertStartCompetition>(r.screen))
            alert->Init({r.leagueIcon, r.trophy, r.competitionName});
    });
}

}  // namespace ui
