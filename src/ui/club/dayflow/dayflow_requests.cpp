#include "ui/club/dayflow/dayflow_requests.h"

#include "club/ceo_tutorial_manager.h"
#include "core/screens/dayflow_requests.h"
#include "core/screens/sponsor_requests.h"
#include "engine/core/log.h"
#include "ui/club/dayflow/ui_ceo_time_lapse.h"
#include "ui/club/dayflow/ui_ceo_tutorial.h"
#include "ui/framework/loaded_screen.h"

namespace ui {

void addDayflowRequests(ScreenRequestHandlers& handlers) {
    // The task's time lapse opens without its span, and only when it is not loaded.
    handlers.on<core::TaskTimeLapseRequest>([](const core::TaskTimeLapseRequest& r) {
        GameMode_GUIManager* manager = UI::Get();
        if (!manager) return;
        engine::Log::warning("DEPRECATED");
        if (manager->IsScreenOpen(r.screen)) return;
        if (UIScreenBase* lapse = loadedScreen<UIScreenBase>(*manager, r.screen)) lapse->Open();
    });
    // The sponsor event's fills the opened overlay with its span.
    handlers.on<core::SponsorTimeLapseRequest>([](const core::SponsorTimeLapseRequest& r) {
        if (auto* lapse = shownScreen<UICEOTimeLapse>(r.screen))
            lapse->SetSponsorData(r.sponsor, r.event, r.from, r.to);
    });
    handlers.on<core::TutorialRequest>([](const core::TutorialRequest& r) {
        if (auto* tutorial = shownScreen<UICEOTutorial>(r.screen))
            tutorial->Init(r.tutorial, club::CEOTutorialManager::hasToStopTask);
    });
}

}  // namespace ui
