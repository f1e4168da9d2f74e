/*
 * Describes the club's finances, hiring and team screens to the layout system. Each entry pairs a
 * screen's GUI type with its asset path, title key, factory and layout function, so opening a
 * screen needs nothing else from this code.
 */
#include "ui/layouts/screen_entries.h"

#include "ui/club/team/club_team_layouts.h"
#include "ui/club/team/team_layouts.h"
#include "ui/club/team/team_requests.h"
#include "ui/club/team/ui_ceo_hire_staff.h"
#include "ui/club/team/ui_ceo_team.h"
#include "ui/club/team/ui_ceo_team_finances.h"

namespace layout {

namespace {

using ui::GUIType;

}  // namespace

// This entry also carries addTeamRequests, which registers the handler for HireStaffRequest. The
// other two entries here leave requests unset, so dropping it here would remove that registration.
ScreenType screens::finances() {
    return {.type = GUIType::CEO_FINANCES,
            .assetPath = "CEOMode/UICEOFinances/GUI_CEO_Finances",
            .titleKey = "_ui_title_finances",
            .factory = screenOf<ui::UICEOTeam_Finances>(),
            .layout = financesLayout,
            .requests = ui::addTeamRequests};
}

ScreenType screens::hireStaff() {
    return {.type = GUIType::CEO_STAFF_MARKET,
            .assetPath = "CEOMode/UICEOHireStaff/GUI_CEO_Hire_Staff",
            .titleKey = "_ui_title_hire_staff",
            .factory = screenOf<ui::UICEOHireStaff>(),
            .layout = hireStaffLayout};
}

ScreenType screens::team() {
    return {.type = GUIType::CEO_TEAM,
            .assetPath = "CEOMode/UICEOTeam/GUI_CEO_Team",
            .titleKey = "_ui_title_team",
            .factory = screenOf<ui::UICEOTeam>(),
            .layout = teamLayout};
}

}  // namespace layout
