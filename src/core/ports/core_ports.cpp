#include "core/ports/core_ports.h"

#include "engine/core/log.h"

namespace {

void notBuilt(const char* operation) {
    engine::Log::error(std::string("NOT BUILT: ") + operation);
}

}  // namespace

void NotBuiltInputPort::Init() {
    notBuilt("InputManager.Init");
}
void NotBuiltInputPort::CleanRegisters() {
    notBuilt("InputManager.CleanRegisters");
}
void NotBuiltInputPort::AddOnStart(const void*, std::function<void()>) {
    notBuilt("InputEventManager.AddOnStart");
}
void NotBuiltInputPort::RemoveOnStart(const void*) {
    notBuilt("InputEventManager.RemoveOnStart");
}

void NotBuiltScreenPort::LoadingShow() {
    notBuilt("Loading.Show");
}
void NotBuiltScreenPort::LoadingSetProgress(float, const std::string&) {
    notBuilt("Loading.SetProgress");
}
void NotBuiltScreenPort::LoadingHide() {
    notBuilt("Loading.Hide");
}
void NotBuiltScreenPort::CurtainHide() {
    notBuilt("UICurtain.Hide");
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
