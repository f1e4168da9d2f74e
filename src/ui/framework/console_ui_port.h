#pragma once

// The gamepad focus stack of the screens (ConsoleUIManager), reached through a port until the
// gamepad navigation is built. The NotBuilt implementation, installed by default, logs
// "NOT BUILT: <operation>" and answers the neutral value.

#include <memory>

namespace engine {
class GameObject;
}  // namespace engine

class ConsoleUIPort {
  public:
    virtual ~ConsoleUIPort() = default;
    // Makes the object the top of the stack, with no activation callbacks.
    virtual void ActivateConsoleUI(engine::GameObject* target) = 0;
    virtual void DeactivateConsoleUI(engine::GameObject* target) = 0;
    virtual bool IsCurrentConsoleUI(const engine::GameObject* target) = 0;
};

class NotBuiltConsoleUIPort : public ConsoleUIPort {
  public:
    void ActivateConsoleUI(engine::GameObject* target) override;
    void DeactivateConsoleUI(engine::GameObject* target) override;
    bool IsCurrentConsoleUI(const engine::GameObject* target) override;
};

namespace console_ui {
ConsoleUIPort& port();
// Installs a port (none: the NotBuilt one again).
void install(std::shared_ptr<ConsoleUIPort> port);
}  // namespace console_ui
