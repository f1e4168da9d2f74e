/*
 * Registers the handler that hands a board advice amount to the low-money alert and then reports
 * back through the request's callback.
 */
#include "ui/club/career_end/career_end_requests.h"

#include "core/screens/alert_requests.h"
#include "ui/club/career_end/ui_ceo_low_money_alert.h"
#include "ui/framework/loaded_screen.h"

namespace ui {

void addCareerEndRequests(ScreenRequestHandlers& handlers) {
    // The alert tells once it shows the amount.
    handlers.on<core::BoardAdviceRequest>([](const core::BoardAdviceRequest& r) {
        // Without that alert on the screen, the callback stays uncalled too.
        if (auto* alert = shownScreen<UICEOLowMoneyAlert>(r.screen)) {
            alert->Init(r.amount);
            if (r.shown) r.shown();
        }
    });
}

}  // namespace ui
