#include "ui/club/team/team_requests.h"

#include "core/screens/team_requests.h"
#include "ui/club/team/ui_ceo_hire_staff.h"
#include "ui/framework/loaded_screen.h"

namespace ui {

void addTeamRequests(ScreenRequestHandlers& handlers) {
    // The kind of staff is set before it opens, again when it is open.
    handlers.on<core::HireStaffRequest>([](const core::HireStaffRequest& r) {
        auto* screen = loadedScreen<UICEOHireStaff>(r.screen);
        if (!screen) return;
        screen->SetData(r.staffType);
        screen->Open();
    });
}

}  // namespace ui
