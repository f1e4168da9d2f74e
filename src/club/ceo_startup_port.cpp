#include "club/ceo_startup_port.h"

#include "engine/core/log.h"

namespace club {
namespace {

void notBuilt(const std::string& operation) {
    engine::Log::error("NOT BUILT: " + operation);
}

std::shared_ptr<CeoStartupPort>& installed() {
    static std::shared_ptr<CeoStartupPort> port = std::make_shared<NotBuiltCeoStartupPort>();
    return port;
}

}  // namespace

void NotBuiltCeoStartupPort::resetCustomizerRandom() {
    notBuilt("Customizer.ResetRandomGenerator");
}
void NotBuiltCeoStartupPort::registerPlayPause(const void*, std::function<void()>) {
    notBuilt("InputManager.RegisterInputDown PauseGamePlayButton");
}
void NotBuiltCeoStartupPort::removePlayPause(const void*) {
    notBuilt("InputManager.UnregisterInputDown PauseGamePlayButton");
}

CeoStartupPort& ceoStartupPort() {
    return *installed();
}

void installCeoStartupPort(std::shared_ptr<CeoStartupPort> port) {
    installed() = port ? std::move(port) : std::make_shared<NotBuiltCeoStartupPort>();
}

}  // namespace club
