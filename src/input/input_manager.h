#pragma once

#include <functional>
#include <vector>

// The input layer's event side: the Start (pause) button handlers and the control set-up.
class InputEventManager {
  public:
    using Handler = std::function<void()>;

    // Handlers of the Start button, by owner; an owner adds one handler and removes it again.
    static void AddOnStart(const void* owner, Handler handler);
    static void RemoveOnStart(const void* owner);
    static bool HasOnStart(const void* owner);
    // The Start button went down.
    static void RaiseOnStart();

    // Gamepad control stays off in this game.
    static bool IsGamePadControlled() { return false; }
    static bool isControlConfigured() { return s_controlConfigured; }
    static void SetControlFirstTime();
    static void ConfigureInputFirstExecution();

    static void resetForTesting();

  private:
    struct Entry {
        const void* owner;
        Handler handler;
    };
    static inline std::vector<Entry> s_onStart;
    static inline bool s_controlConfigured = false;
};

// The input layer's registries of clicks, keys and buttons.
class InputManager {
  public:
    // First-time control and input configuration.
    static void Init();
    // Empties the registries of clicks, keys and input buttons.
    static void CleanRegisters();
};
