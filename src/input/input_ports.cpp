#include "input/input_ports.h"

#include "engine/core/log.h"

namespace input {
namespace {

void notBuilt(const char* operation) {
    engine::Log::error(std::string("NOT BUILT: ") + operation);
}

std::shared_ptr<InputScreenPort>& screenPort() {
    static std::shared_ptr<InputScreenPort> port = std::make_shared<NotBuiltInputScreenPort>();
    return port;
}

}  // namespace

bool NotBuiltInputWorldPort::CameraLocked(engine::GameObject&) {
    base::notBuilt("OutlineObject.CameraLocked");
    return false;
}

bool NotBuiltInputWorldPort::PlayerWaitingOutside() {
    base::notBuilt("CEOState_PeopleWaitingOutside.Name");
    return false;
}

bool NotBuiltInputScreenPort::LoadingIsOpen() {
    notBuilt("Loading.IsOpen");
    return false;
}

void NotBuiltInputScreenPort::ClearButtonCache() {
    notBuilt("GameMode_GUIManager.ClearCache");
}

namespace ports {
InputScreenPort& screens() {
    return *screenPort();
}
void installScreens(std::shared_ptr<InputScreenPort> port) {
    screenPort() = port ? std::move(port) : std::make_shared<NotBuiltInputScreenPort>();
}
}  // namespace ports

}  // namespace input
