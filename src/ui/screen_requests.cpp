// Every screen folder's handlers of typed screen requests.

#include "ui/club/career_end/career_end_requests.h"
#include "ui/club/competition/competition_requests.h"
#include "ui/club/context_menu/context_menu_requests.h"
#include "ui/club/dayflow/dayflow_requests.h"
#include "ui/club/gamer_card/gamer_card_requests.h"
#include "ui/club/gamer_sheet/gamer_sheet_requests.h"
#include "ui/club/house/house_requests.h"
#include "ui/club/hud/hud_requests.h"
#include "ui/club/match_result/match_result_requests.h"
#include "ui/club/meeting/meeting_requests.h"
#include "ui/club/negotiation/negotiation_requests.h"
#include "ui/club/new_club/new_club_requests.h"
#include "ui/club/overlays/overlay_requests.h"
#include "ui/club/physio/physio_requests.h"
#include "ui/club/players/players_requests.h"
#include "ui/club/preseason/preseason_requests.h"
#include "ui/club/rival/rival_team_requests.h"
#include "ui/club/sponsors/sponsor_requests.h"
#include "ui/club/team/team_requests.h"
#include "ui/club/training/training_requests.h"
#include "ui/club/web/web_requests.h"
#include "ui/framework/alert_requests.h"
#include "ui/framework/screen_request_handlers.h"
#include "ui/frontend/creator/creator_requests.h"
#include "ui/frontend/frontend_requests.h"

namespace ui {

// Collects the handlers of all these folders in the one object the caller passes in; each folder's
// function adds its own to it. The calls are unconditional and made once per folder, and nothing
// here filters repeats, so listing a folder twice would run its function twice. A new folder needs
// both its include above and a call here, as handlers do not register themselves through this
// function otherwise. The list is kept in alphabetical order.
void addScreenRequests(ScreenRequestHandlers& handlers) {
    // The alert handlers come from the shared framework, not from a club or frontend folder.
    addAlertRequests(handlers);
    addCareerEndRequests(handlers);
    addCompetitionRequests(handlers);
    addContextMenuRequests(handlers);
    // The creator has a function of its own beside the general frontend one, so
    // addFrontendRequests below does not stand in for it.
    addCreatorRequests(handlers);
    addDayflowRequests(handlers);
    addFrontendRequests(handlers);
    addGamerCardRequests(handlers);
    addGamerSheetRequests(handlers);
    addHouseRequests(handlers);
    addHudRequests(handlers);
    addMatchResultRequests(handlers);
    addMeetingRequests(handlers);
    addNegotiationRequests(handlers);
    addNewClubRequests(handlers);
    addOverlayRequests(handlers);
    addPhysioRequests(handlers);
    addPlayersRequests(handlers);
    addPreseasonRequests(handlers);
    addRivalTeamRequests(handlers);
    addSponsorRequests(handlers);
    addTeamRequests(handlers);
    addTrainingRequests(handlers);
    addWebRequests(handlers);
}

}  // namespace ui
