#include "core/ports/core_ports.h"

#include "engine/core/log.h"

namespace {

void notBuilt(const char* message) {
    engine::Log::error(message);
}

}  // namespace

void NotBuiltInputPort::Init() {
    notBuilt("NOT BUILT: InputManager.Init");
}
void NotBuiltInputPort::CleanRegisters() {
    notBuilt("NOT BUILT: InputManager.CleanRegisters");
}
void NotBuiltInputPort::AddOnStart(const void*, std::function<void()>) {
    notBuilt("NOT BUILT: InputEventManager.AddOnStart");
}
void NotBuiltInputPort::RemoveOnStart(const void*) {
    notBuilt("NOT BUILT: InputEventManager.RemoveOnStart");
}

void NotBuiltScreenPort::LoadingShow() {
    notBuilt("NOT BUILT: Loading.Show");
}
void NotBuiltScreenPort::LoadingSetProgress(float, const std::string&) {
    notBuilt("NOT BUILT: Loading.SetProgress");
}
void NotBuiltScreenPort::LoadingHide() {
    notBuilt("NOT BUILT: Loading.Hide");
}
void NotBuiltScreenPort::CurtainHide() {
    notBuilt("NOT BUILT: UICurtain.Hide");
}

CorePorts::CorePorts() {
    clear();
}

void CorePorts::install(std::shared_ptr<InputPort> port) {
    input_ = port ? std::move(port) : std::make_shared<NotBuiltInputPort>();
}

void CorePorts::install(std::shared_ptr<ScreenPort> port) {
    screens_ = port ? std::move(port) : std::make_shared<NotBuiltScreenPort>();
}

void CorePorts::clear() {
    install(std::shared_ptr<InputPort>());
    install(std::shared_ptr<ScreenPort>());
}

CorePorts& corePorts() {
    static CorePorts registry;
    return registry;
}
