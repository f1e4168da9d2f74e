/*
 * Registers the handler that shows or hides the photocall overlay, as the request's shown flag
 * says.
 */
#include "ui/frontend/frontend_requests.h"

#include "core/screens/alert_requests.h"
#include "ui/frontend/loading.h"

namespace ui {

void addFrontendRequests(ScreenRequestHandlers& handlers) {
    handlers.on<core::PortraitLoadingRequest>([](const core::PortraitLoadingRequest& r) {
        if (r.shown)
            LoadingPhotocall::Show();
        else
            LoadingPhotocall::Hide();
    });
}

}  // namespace ui
