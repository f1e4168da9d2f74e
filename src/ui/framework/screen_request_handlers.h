#pragma once

// The screen layer's handlers of typed screen requests, one per request type. Each screen folder
// adds its own (`add<Folder>Requests`), named by one of its screen-type entries
// (`ScreenType::requests`); `addScreenRequests` calls every folder's.

#include <functional>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "core/screens/screen_service.h"

namespace ui {

class ScreenRequestHandlers {
  public:
    template <core::ScreenRequestType Request, class Handler>
    void on(Handler&& handler) {
        handlers_[typeid(Request)] =
            [h = std::forward<Handler>(handler)](const core::ScreenRequest& request) {
                h(*request.as<Request>());
            };
        names_.insert(core::requestName<Request>());
    }
    template <core::ScreenRequestType Request>
    bool handles() const {
        return handlers_.contains(typeid(Request));
    }
    // Whether a request type of that name (without its namespaces) has a handler.
    bool handlesNamed(std::string_view name) const { return names_.contains(name); }
    // Runs the request's handler; false when none handles it.
    bool handle(const core::ScreenRequest& request) const {
        auto handler = handlers_.find(request.type);
        if (handler == handlers_.end()) return false;
        handler->second(request);
        return true;
    }

  private:
    std::unordered_map<std::type_index, std::function<void(const core::ScreenRequest&)>> handlers_;
    std::unordered_set<std::string_view> names_;
};

// Every screen folder's handlers, from the screen types' entries.
void addScreenRequests(ScreenRequestHandlers& handlers);

}  // namespace ui
