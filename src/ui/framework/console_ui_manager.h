#pragma once

#include <functional>
#include <mutex>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace input {
class InputDeviceChangedEvent;
}  // namespace input

namespace ui {

class ConsolePad;
class GameMode_GUIManager;

// One entry of the gamepad focus stack: the screen or panel that owns the gamepad while the
// entry is on top, and what to run when it becomes (or stays) the top and when it stops being it.
struct ConsoleUI {
    engine::Ref<engine::GameObject> Target;
    std::function<void()> OnActive;
    std::function<void()> OnDeactive;

    bool alive() const { return static_cast<bool>(Target); }
};

// The process-wide gamepad focus stack: which screen owns the gamepad, whether a pad may act
// now, and the tutorial lock that lets only high-priority pads act.
class ConsoleUIManager : public engine::Component {
  public:
    using Action = std::function<void()>;

    // The single manager: the stored one, one found in the loaded scenes, or a new persistent
    // "ConsoleUIManager" object. Once the manager has been destroyed or the application quits it
    // logs a warning and hands out what is stored, which reads none when the manager is gone.
    static ConsoleUIManager* Instance();
    // The manager if one is stored and still there; never creates one, never logs.
    static ConsoleUIManager* existing();

    // Gives the gamepad to the target (push); an absent target logs "No target is assigned".
    void ActivateConsoleUI(engine::GameObject* target, Action onActive = {},
                           Action onDeactive = {});
    // Takes the gamepad from the target when it is on top (pop), then re-activates the top.
    void DeactivateConsoleUI(engine::GameObject* target);
    bool IsCurrentConsoleUI(const engine::GameObject* target) const;
    engine::GameObject* GetCurrentConsoleUI() const;
    int ActiveConsoleUICount() const { return static_cast<int>(_actives.size()); }
    bool IsThereAnyActiveConsoleUI() const { return !_actives.empty(); }
    // Empties the stack (unless the tutorial lock is on) and clears the interface focus.
    void ResetConsoleUI();

    // Whether the pad may react to input now.
    bool IsAvailable(const ConsolePad* pad) const;

    void ActivateTutorial();
    void DeactivateTutorial();
    bool IsActiveTutorial() const { return _isActiveTutorial > 0; }
    int tutorialDepth() const { return _isActiveTutorial; }
    int rememberedTutorialSteps() const { return internTutorialSteps; }

    void OnInputDeviceChanged(input::InputDeviceChangedEvent& event);
    void OnMouseDetected(bool usingMouse);

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    void onApplicationQuit() override;

    static void resetForTesting();

  private:
    void dropDeadEntries();
    void runTopOnActive();
    void AddListeners();
    void RemoveListeners();
    void OnSceneLoaded();
    engine::Routine ReattachingListeners();

    std::vector<ConsoleUI> _actives;  // the back is the top
    int _isActiveTutorial = 0;
    int internTutorialSteps = 0;
    bool _isUsingMouse = false;
    bool _isListeningDevice = false;
    engine::RoutineHandle _coroutineDeviceChanged = 0;
    int sceneLoadedListener_ = 0;

    static inline engine::Ref<ConsoleUIManager> _instance;
    static inline std::mutex _lockObject;
    static inline bool _shuttingDown = false;
};

// The screen manager of the current game mode, without the error log when there is none.
GameMode_GUIManager* currentScreenManager();

}  // namespace ui
