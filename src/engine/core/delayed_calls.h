#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/routine.h"

namespace engine {

class Component;

// Named calls a component makes after some seconds of game time. They run as routines of the
// component, so they stop with its routines (disabled or destroyed). Keep one as a member of
// the component that owns it.
class DelayedCalls {
  public:
    explicit DelayedCalls(Component& owner) : owner_(owner) {}

    void invoke(const std::string& name, float seconds, std::function<void()> action);
    // Every pending call of that name.
    void cancel(const std::string& name);
    void cancelAll();
    bool isInvoking(const std::string& name) const;
    bool isInvoking() const;

  private:
    struct Pending {
        std::string name;
        RoutineHandle handle = 0;
        std::shared_ptr<bool> waiting;
    };
    void forgetDone();

    Component& owner_;
    std::vector<Pending> pending_;
};

}  // namespace engine
