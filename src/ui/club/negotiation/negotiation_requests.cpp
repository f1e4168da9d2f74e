/*
 * Registers the handler that passes a request's gamer and renewal flag to the negotiation screen,
 * and does nothing if shownScreen returns none.
 */
#include "ui/club/negotiation/negotiation_requests.h"

#include "core/screens/gamer_requests.h"
#include "ui/club/negotiation/ui_ceo_negotiation.h"
#include "ui/framework/loaded_screen.h"

namespace ui {

void addNegotiationRequests(ScreenRequestHandlers& handlers) {
    handlers.on<core::NegotiationRequest>([](const core::NegotiationRequest& r) {
        if (auto* negotiation = shownScreen<UICEONegotiation>(r.screen))
            negotiation->Init(r.gamer, r.renewing);
    });
}

}  // namespace ui
