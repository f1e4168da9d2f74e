/*
 * Holds the one process-wide port and hands it out, beginning with the implementation that only
 * logs errors.
 */
#include "ui/framework/console_ui_port.h"

#include <string>

#include "engine/core/log.h"

namespace {

void notBuilt(const char* operation) {
    engine::Log::error(std::string("NOT BUILT: ") + operation);
}

// The function-local static is built on first use, so the port exists however early it is asked
// for.
std::shared_ptr<ConsoleUIPort>& installed() {
    static std::shared_ptr<ConsoleUIPort> port = std::make_shared<NotBuiltConsoleUIPort>();
    return port;
}

}  // namespace

void NotBuiltConsoleUIPort::ActivateConsoleUI(engine::GameObject*) {
    notBuilt("ConsoleUIManager.ActivateConsoleUI");
}

void NotBuiltConsoleUIPort::DeactivateConsoleUI(engine::GameObject*) {
    notBuilt("ConsoleUIManager.DeactivateConsoleUI");
}

bool NotBuiltConsoleUIPort::IsCurrentConsoleUI(const engine::GameObject*) {
    notBuilt("ConsoleUIManager.IsCurrentConsoleUI");
    return false;
}

namespace console_ui {
// Fetch this for each use: install() may free the port behind a reference kept from earlier.
ConsoleUIPort& port() {
    return *installed();
}
void install(std::shared_ptr<ConsoleUIPort> port) {
    installed() = port ? std::move(port) : std::make_shared<NotBuiltConsoleUIPort>();
}
}  // namespace console_ui
