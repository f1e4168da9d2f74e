/*
 * Describes four sponsor screens as ScreenType values: the asset and title they use, the class
 * that runs them and the function that builds their layout. The layout functions are passed
 * uncalled, so asking for an entry builds no widget tree. Fields an entry leaves out keep the
 * defaults of ScreenType.
 */
#include "ui/layouts/screen_entries.h"

#include "ui/club/sponsors/sponsor_layouts.h"
#include "ui/club/sponsors/sponsor_requests.h"
#include "ui/club/sponsors/ui_ceo_mission.h"
#include "ui/club/sponsors/ui_ceo_sponsor_event.h"
#include "ui/club/sponsors/ui_ceo_sponsors.h"

namespace layout {

namespace {

using L = ui::UIScreenBase::ESortingLayer;
using ui::GUIType;

}  // namespace

// The one entry in this group that carries requests. The handlers find their target through the
// screen named in the request, so they also serve the result popup and the challenge panel, which
// list none.
ScreenType screens::selectSponsor() {
    return {.type = GUIType::CEO_SELECT_SPONSORS,
            .assetPath = "CEOMode/UICEOSelectSponsor/GUI_CEO_Select_Sponsor",
            .titleKey = "_ui_title_select_sponsor",
            .factory = screenOf<ui::UICEOSelectSponsor>(),
            .layout = selectSponsorLayout,
            .requests = ui::addSponsorRequests};
}

// Not closable: the popup's own OK button sends the close event instead.
ScreenType screens::sponsorEventResult() {
    return {.type = GUIType::CEO_SPONSOR_EVENT_RESULT,
            .assetPath = "CEOMode/UICEOSponsorEvent/GUI_CEO_Event_Result",
            .titleKey = "_ui_title_event_result",
            .layer = L::GUI_Popups,
            .frame = Frame::Popup,
            .closable = false,
            .factory = screenOf<ui::UICEOSponsorEventResult>(),
            .layout = sponsorEventResultLayout};
}

ScreenType screens::sponsors() {
    return {.type = GUIType::CEO_SPONSORS,
            .assetPath = "CEOMode/UICEOSponsors/GUI_CEO_Sponsors",
            .titleKey = "_ui_title_sponsors",
            .closable = false,
            .factory = screenOf<ui::UICEOSponsors>(),
            .layout = sponsorsLayout};
}

ScreenType screens::sponsorChallenge() {
    return {.type = GUIType::CEO_SPONSOR_CHALLENGE,
            .assetPath = "CEOMode/UICEOMission/GUI_CEO_Sponsor_Challenge",
            // The box names itself: a title card would sit over the match's own top bar.
            .titleKey = nullptr,
            .layer = L::GUI_HUD,
            .frame = Frame::Overlay,
            .closable = false,
            .factory = screenOf<ui::UICEOMission>(),
            .layout = sponsorChallengeLayout};
}

}  // namespace layout
