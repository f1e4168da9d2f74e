#include "core/ports/core_ports.h"

namespace core {

void NotBuiltStoryPlayerPort::AutorizeInteractingPropChange() {
    base::notBuilt("PlayerControllerMarvek.AutorizeInteractingPropChange");
}

void NotBuiltHudTimeControlsPort::OnTimeControlPlay() {
    base::notBuilt("UICEOHUD.OnTimeControlPlay");
}
void NotBuiltHudTimeControlsPort::OnTimeControlPause() {
    base::notBuilt("UICEOHUD.OnTimeControlPause");
}

void NoDisplayPort::applyGraphics(GameOptions::Graphics&) {}
GameOptions::Resolution NoDisplayPort::defaultResolution() {
    return {};
}

}  // namespace core
