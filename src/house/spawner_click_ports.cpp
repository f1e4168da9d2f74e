/*
 * Keeps the installed port to the clickable manager in a shared slot; while none is installed,
 * requests reach a default that only logs them.
 */
#include "house/spawner_click_ports.h"

#include <utility>

#include "house/port_slot.h"

namespace house {

void NotBuiltClickableNPCPort::TryLoadingClickableNPC() {
    notBuilt("ClickableManager.TryLoadingClickableNPC");
}

ClickableNPCPort& clickableNPCs() {
    return *installed<ClickableNPCPort, NotBuiltClickableNPCPort>();
}
void installClickableNPCPort(std::shared_ptr<ClickableNPCPort> port) {
    install<ClickableNPCPort, NotBuiltClickableNPCPort>(std::move(port));
}

}  // namespace house
