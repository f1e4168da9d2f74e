#include "core/player/delegate_on_collider_enter.h"

#include "engine/core/log.h"

namespace core {

void DelegateOnColliderEnter::OnTriggerEnter(engine::Collider*) {
    engine::Log::info("Triggered delegate");
    // A handler may change the list; the zone calls those there when the entry began.
    std::vector<VoidDelegate> calling = handlers;
    for (const VoidDelegate& handler : calling)
        if (handler) handler();
}

}  // namespace core
