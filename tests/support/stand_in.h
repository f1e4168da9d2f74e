#pragma once

// The one way a test puts its own implementation in a port: for something outside the game, or a
// neighbour not built yet. The test base takes every stand-in out before the next test and wires
// the ports as in production again.

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "base/ports/port_slot.h"

namespace support {

// What puts the ports of this test's stand-ins back to none.
inline std::vector<std::function<void()>>& standInsToTakeOut() {
    static std::vector<std::function<void()>> undo;
    return undo;
}

// The test base's step before each test.
inline void takeOutStandIns() {
    for (auto& undo : standInsToTakeOut())
        undo();
    standInsToTakeOut().clear();
}

}  // namespace support

// Makes `implementation` the port's answer until the test ends.
template <class Port, class Implementation>
Implementation* standIn(std::shared_ptr<Implementation> implementation) {
    Implementation* raw = implementation.get();
    base::installPort<Port>(std::move(implementation));
    support::standInsToTakeOut().push_back([] { base::installPort<Port>(nullptr); });
    return raw;
}

// Puts the port's NotBuilt stand-in back until the test ends, for a test of what the game does
// while that neighbour is not built.
template <class Port>
void useNotBuilt() {
    base::installPort<Port>(nullptr);
    support::standInsToTakeOut().push_back([] { base::installPort<Port>(nullptr); });
}
