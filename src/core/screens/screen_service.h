#pragma once

// The one way every layer reaches the screens. A screen that takes nothing opens by its type; a
// screen opened or filled with data opens by a typed request (one small struct per way, grouped
// by area in the *_requests.h headers beside this one), which the service hands on as a
// ScreenRequest to `submit`. The screen layer implements it on its screen manager; the null
// service answers for runs without screens.

#include <concepts>
#include <string_view>
#include <typeindex>
#include <typeinfo>

#include "base/ports/port_slot.h"
#include "base/ui/gui_type_fwd.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace core {

// A request's type name without its namespaces, e.g. "RivalTeamRequest".
template <class Request>
constexpr std::string_view requestName() {
    std::string_view name = __PRETTY_FUNCTION__;
    const std::size_t start = name.find("Request = ") + 10;
    name = name.substr(start, name.find_first_of(";]", start) - start);
    const std::size_t scope = name.rfind("::");
    return scope == std::string_view::npos ? name : name.substr(scope + 2);
}

// A typed request names the screen it opens or fills.
template <class Request>
concept ScreenRequestType = requires {
    { Request::screen } -> std::convertible_to<ui::GUIType>;
};

// A typed request as the service hands it on: its type, its screen, the request itself and its
// readable name. Valid for the call it is handed to.
struct ScreenRequest {
    std::type_index type;
    ui::GUIType screen;
    const void* request;
    std::string_view name;

    template <ScreenRequestType Request>
    static ScreenRequest of(const Request& request) {
        return {typeid(Request), Request::screen, &request, requestName<Request>()};
    }
    // The request as its type, or none when it is another.
    template <class Request>
    const Request* as() const {
        return type == typeid(Request) ? static_cast<const Request*>(request) : nullptr;
    }
    template <class Request>
    bool is() const {
        return type == typeid(Request);
    }
};

class ScreenService {
  public:
    virtual ~ScreenService() = default;
    virtual bool isOpen(ui::GUIType screen) = 0;
    // Opens a screen that takes nothing.
    virtual void open(ui::GUIType screen) = 0;
    // Opens or fills a screen with the request's data.
    template <ScreenRequestType Request>
    void open(const Request& request) {
        submit(ScreenRequest::of(request));
    }
    virtual void submit(const ScreenRequest& request) = 0;
    virtual void close(ui::GUIType screen) = 0;
    // A screen of that type is built: it shows what it is opened with, not a bare frame. The
    // flow goes on without what only such a screen would show.
    virtual bool canShow(ui::GUIType screen) {
        (void)screen;
        return true;
    }
    // The interface element that has the focus, or none; and giving it the focus.
    virtual engine::GameObject* focus() { return nullptr; }
    virtual void setFocus(engine::GameObject* element) { (void)element; }
};

// No screens: nothing is open and nothing opens.
class NullScreenService : public ScreenService {
  public:
    using ScreenService::open;
    bool isOpen(ui::GUIType) override { return false; }
    bool canShow(ui::GUIType) override { return false; }
    void open(ui::GUIType) override {}
    void submit(const ScreenRequest&) override {}
    void close(ui::GUIType) override {}
};

}  // namespace core

// Until a screen layer is installed, the null service answers.
template <>
struct base::NotBuiltOf<core::ScreenService> {
    using type = core::NullScreenService;
};

namespace core {
// The installed service.
inline ScreenService& screens() {
    return base::port<ScreenService>();
}
}  // namespace core
