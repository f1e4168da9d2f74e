/*
 * Describes the negotiation screen for the screen list, joining its class, layout and request
 * handler.
 */
#include "ui/layouts/screen_entries.h"

#include "ui/club/negotiation/negotiation_layouts.h"
#include "ui/club/negotiation/negotiation_requests.h"
#include "ui/club/negotiation/ui_ceo_negotiation.h"

namespace layout {

namespace {

using ui::GUIType;

}  // namespace

ScreenType screens::negotiation() {
    // Not closable, so that the player leaves through the screen's own Close button, which reports
    // the outcome.
    return {.type = GUIType::CEO_SALARY_NEGOTIATION,
            .assetPath = "CEOMode/UICEONegotiation/GUI_CEO_Negotiation",
            .titleKey = "_ui_title_negotiation",
            .closable = false,
            .factory = screenOf<ui::UICEONegotiation>(),
            .layout = negotiationLayout,
            .requests = ui::addNegotiationRequests};
}

}  // namespace layout
