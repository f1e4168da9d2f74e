#include "club/ceo_startup_port.h"

namespace club {

void NotBuiltCeoStartupPort::resetCustomizerRandom() {
    base::notBuilt("Customizer.ResetRandomGenerator");
}
void NotBuiltCeoStartupPort::registerPlayPause(const void*, std::function<void()>) {
    base::notBuilt("InputManager.RegisterInputDown PauseGamePlayButton");
}
void NotBuiltCeoStartupPort::removePlayPause(const void*) {
    base::notBuilt("InputManager.UnregisterInputDown PauseGamePlayButton");
}

}  // namespace club
