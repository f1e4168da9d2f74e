/*
 * Answers a reload request for the clickable character with a log entry alone.
 */
#include "house/clickable_npc_port.h"

namespace house {

void NotBuiltClickableNPCPort::TryLoadingClickableNPC() {
    base::notBuilt("ClickableManager.TryLoadingClickableNPC");
}

}  // namespace house
