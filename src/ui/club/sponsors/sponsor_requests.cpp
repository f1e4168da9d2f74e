/*
 * Turns three sponsor requests into calls on the screens they name. The challenge and result
 * handlers first show the screen, then look up the loaded object by its type and hand it the data;
 * if no such object is loaded, they do nothing more.
 */
#include "ui/club/sponsors/sponsor_requests.h"

#include "core/screens/sponsor_requests.h"
#include "ui/club/sponsors/ui_ceo_mission.h"
#include "ui/club/sponsors/ui_ceo_sponsor_event.h"
#include "ui/framework/loaded_screen.h"

namespace ui {

void addSponsorRequests(ScreenRequestHandlers& handlers) {
    handlers.on<core::SponsorChallengeRequest>([](const core::SponsorChallengeRequest& r) {
        if (GameMode_GUIManager* manager = UI::Get()) manager->ShowGUI(r.screen);
        if (auto* panel = loadedScreen<UICEOMission>(r.screen)) panel->Init(r.challenge);
    });
    // Fills the open panel; opens nothing.
    handlers.on<core::SponsorChallengeCompletedRequest>(
        [](const core::SponsorChallengeCompletedRequest& r) {
            if (auto* panel = loadedScreen<UICEOMission>(r.screen))
                panel->showCompleted(static_cast<int>(r.amount));
        });
    handlers.on<core::SponsorEventResultRequest>([](const core::SponsorEventResultRequest& r) {
        if (GameMode_GUIManager* manager = UI::Get()) manager->ShowGUI(r.screen);
        if (auto* result = loadedScreen<UICEOSponsorEventResult>(r.screen)) {
            result->SetData(
                r.event,
                static_cast<UICEOSponsorEventResult::SponsorEventAsistanceType>(r.assistance));
            // SetData only stores the event and the outcome; without this call the popup would not
            // be drawn for them.
            result->FillData();
        }
    });
}

}  // namespace ui
