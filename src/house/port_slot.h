#pragma once

// The old house slot names, until the staff ports move to base::port.

#include <memory>
#include <utility>

#include "base/ports/port_slot.h"

namespace house {

using base::notBuilt;

template <class Port, class NotBuilt>
std::shared_ptr<Port>& installed() {
    static std::shared_ptr<Port> port = std::make_shared<NotBuilt>();
    return port;
}

template <class Port, class NotBuilt>
void install(std::shared_ptr<Port> port) {
    installed<Port, NotBuilt>() = port ? std::move(port) : std::make_shared<NotBuilt>();
}

}  // namespace house
