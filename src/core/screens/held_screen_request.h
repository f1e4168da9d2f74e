#pragma once

// A screen request kept to be opened later, as a flow state keeps the screen it shows until it
// enters: a typed request with its data, or a plain screen type for a screen that takes nothing.
// Copies share the request.

#include <memory>
#include <typeindex>
#include <typeinfo>
#include <utility>

#include "base/ui/gui_type.h"
#include "core/screens/screen_service.h"

namespace core {

class HeldScreenRequest {
  public:
    HeldScreenRequest() = default;
    // A plain screen.
    HeldScreenRequest(ui::GUIType screen) : screen_(screen) {}
    template <ScreenRequestType Request>
    HeldScreenRequest(Request request)
        : screen_(Request::screen), held_(std::make_shared<Held<Request>>(std::move(request))) {}

    ui::GUIType screen() const { return screen_; }
    // A plain screen, opened by its type alone.
    bool plain() const { return !held_; }
    // Opens it: the typed request, or the plain screen.
    void openOn(ScreenService& screens) const {
        if (held_)
            held_->openOn(screens);
        else
            screens.open(screen_);
    }
    // The typed request as its type; none for a plain screen or another type.
    template <class Request>
    const Request* as() const {
        return held_ && held_->type() == typeid(Request)
                   ? static_cast<const Request*>(held_->request())
                   : nullptr;
    }

  private:
    struct Holding {
        virtual ~Holding() = default;
        virtual void openOn(ScreenService& screens) const = 0;
        virtual std::type_index type() const = 0;
        virtual const void* request() const = 0;
    };
    template <class Request>
    struct Held : Holding {
        explicit Held(Request kept) : kept(std::move(kept)) {}
        void openOn(ScreenService& screens) const override { screens.open(kept); }
        std::type_index type() const override { return typeid(Request); }
        const void* request() const override { return &kept; }
        Request kept;
    };

    ui::GUIType screen_ = ui::GUIType::NONE;
    std::shared_ptr<const Holding> held_;
};

}  // namespace core
