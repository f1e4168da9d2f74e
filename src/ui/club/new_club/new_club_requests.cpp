/*
 * Connects the two club-creation requests to the wizard: each handler looks up the shown screen
 * named by its request and calls Init, with true for the tutorial, or does nothing when the lookup
 * gives null.
 */
#include "ui/club/new_club/new_club_requests.h"

#include "core/screens/dayflow_requests.h"
#include "ui/club/new_club/ui_ceo_creator_team.h"
#include "ui/framework/loaded_screen.h"

namespace ui {

void addNewClubRequests(ScreenRequestHandlers& handlers) {
    handlers.on<core::ClubCreationRequest>([](const core::ClubCreationRequest& r) {
        if (auto* creator = shownScreen<UICEOCreatorTeam>(r.screen)) creator->Init(false);
    });
    // The tutorial's creation creates the CEO too.
    handlers.on<core::TutorialClubCreationRequest>([](const core::TutorialClubCreationRequest& r) {
        if (auto* creator = shownScreen<UICEOCreatorTeam>(r.screen)) creator->Init(true);
    });
}

}  // namespace ui
