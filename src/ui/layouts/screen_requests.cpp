// The handlers of typed screen requests, gathered from the screen types' entries.

#include <set>

#include "ui/framework/screen_request_handlers.h"
#include "ui/frontend/frontend_requests.h"
#include "ui/layouts/screen_types.h"
#include "ui/story/story_requests.h"

namespace ui {

void addScreenRequests(ScreenRequestHandlers& handlers) {
    std::set<void (*)(ScreenRequestHandlers&)> added;
    for (const layout::ScreenType& type : layout::screenTypes())
        if (type.requests && added.insert(type.requests).second) type.requests(handlers);
    // The portraits' loading screen has no screen type of its own.
    addFrontendRequests(handlers);
    // Nor have the story pop-ups, which load from their own builders.
    addStoryRequests(handlers);
}

}  // namespace ui
