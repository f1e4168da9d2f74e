/*
 * Registers the handler that calls InitDirectToLeague on the match result screen named by a
 * defaulted match's request, and does nothing when shownScreen finds none.
 */
#include "ui/club/match_result/match_result_requests.h"

#include "core/screens/match_requests.h"
#include "ui/club/match_result/ui_ceo_match_result.h"
#include "ui/framework/loaded_screen.h"

namespace ui {

void addMatchResultRequests(ScreenRequestHandlers& handlers) {
    handlers.on<core::DefaultedMatchResultRequest>([](const core::DefaultedMatchResultRequest& r) {
        if (auto* result = shownScreen<UICEOMatchResult>(r.screen)) result->InitDirectToLeague();
    });
}

}  // namespace ui
