#pragma once

#include <functional>
#include <vector>

#include "engine/core/object.h"

namespace engine {
class Collider;
}

namespace core {

// On a trigger zone: calls its handlers, in the order added, when something enters.
class DelegateOnColliderEnter : public engine::Component {
  public:
    using VoidDelegate = std::function<void()>;
    std::vector<VoidDelegate> handlers;

    void OnTriggerEnter(engine::Collider* other);
};

}  // namespace core
