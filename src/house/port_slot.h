#pragma once

// The slot of a house port: the installed implementation, or its NotBuilt stand-in, never none.

#include <memory>
#include <string>
#include <utility>

#include "engine/core/log.h"

namespace house {

template <class Port, class NotBuilt>
std::shared_ptr<Port>& installed() {
    static std::shared_ptr<Port> port = std::make_shared<NotBuilt>();
    return port;
}

// None puts the NotBuilt stand-in back.
template <class Port, class NotBuilt>
void install(std::shared_ptr<Port> port) {
    installed<Port, NotBuilt>() = port ? std::move(port) : std::make_shared<NotBuilt>();
}

inline void notBuilt(const std::string& operation) {
    engine::Log::error("NOT BUILT: " + operation);
}

}  // namespace house
