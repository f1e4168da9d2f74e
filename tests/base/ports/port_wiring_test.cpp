#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/game_content.h"
#include "base/ports/port_slot.h"

namespace {

// The ports whose real code is not built yet: their NotBuilt stand-ins answer. A port that gets
// built comes off this list.
const std::set<std::string> kNotBuilt = {};

// The ports of the slot template's own tests.
bool ofTheSlotTests(const std::string& port) {
    return port.rfind("slot_test::", 0) == 0;
}

TEST(PortWiring, EveryBuiltPortAnswersWithItsRealImplementation) {
    vantaro::installPorts();
    std::set<std::string> standIns;
    for (const base::PortSlotState& state : base::portSlotStates()) {
        if (ofTheSlotTests(state.port)) continue;
        SCOPED_TRACE(state.port);
        EXPECT_TRUE(state.installed || state.standIn) << "nothing answers";
        if (state.standIn) standIns.insert(state.port);
    }
    EXPECT_EQ(standIns, kNotBuilt);
}

}  // namespace
