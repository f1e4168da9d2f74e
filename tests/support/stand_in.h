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

// The test base's step before each test: the latest stand-in comes out first, so every port ends
// with what it had before the test.
inline void takeOutStandIns() {
    auto& undo = standInsToTakeOut();
    for (auto step = undo.rbegin(); step != undo.rend(); ++step)
        (*step)();
    undo.clear();
}

// Puts back what the port had before the test.
template <class Port>
void restoreAfterTest() {
    standInsToTakeOut().push_back(
        [previous = base::installedPort<Port>()] { base::installPort<Port>(previous); });
}

}  // namespace support

// Makes `implementation` the port's answer until the test ends.
template <class Port, class Implementation>
Implementation* standIn(std::shared_ptr<Implementation> implementation) {
    Implementation* raw = implementation.get();
    support::restoreAfterTest<Port>();
    base::installPort<Port>(std::move(implementation));
    return raw;
}

// Takes the port's implementation out until the test ends, for a test of what the game does
// while that neighbour is missing: its NotBuilt stand-in or its neutral answers take over.
template <class Port>
void useNotBuilt() {
    support::restoreAfterTest<Port>();
    base::installPort<Port>(nullptr);
}
