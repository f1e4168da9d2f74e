/*
 * Registers two handlers that turn core requests into open pop-ups. Each looks up the loaded
 * screen the request names, hands it the request's data and then opens it; when the lookup finds
 * no such screen, the request is dropped.
 */
#include "ui/story/story_requests.h"

#include "core/screens/story_requests.h"
#include "ui/framework/loaded_screen.h"
#include "ui/story/ui_alert_challenge.h"
#include "ui/story/ui_stats_empty.h"

namespace ui {

void addStoryRequests(ScreenRequestHandlers& handlers) {
    // Each takes its data before it opens, again when it is open.
    handlers.on<core::ChallengeMetRequest>([](const core::ChallengeMetRequest& r) {
        auto* alert = loadedScreen<UIAlertChallenge>(r.screen);
        if (!alert) return;
        alert->Show(r.message, r.xpPoints);
        alert->Open();
    });
    handlers.on<core::EmptyStatRequest>([](const core::EmptyStatRequest& r) {
        auto* notice = loadedScreen<UIStatsEmpty>(r.screen);
        if (!notice) return;
        notice->SetData(r.stat, r.accepted);
        notice->Open();
    });
}

}  // namespace ui
