#pragma once

#include <string>

#include "base/ports/port_slot.h"
#include "club/house/clickable_npc_port.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace core {
class PlayerChangeStateEvent;
}
namespace input {
class InputDeviceChangedEvent;
}
namespace engine {
class Collider;
}

namespace view {

// The club HUD's gamepad listeners, which the clickable manager takes away while it walks the
// player to the door.
class ClickableHudPort {
  public:
    virtual ~ClickableHudPort() = default;
    // Re-attaches the listeners when the HUD is loaded.
    virtual void AddConsolePadListeners(bool /*clearFocus*/) {}
    virtual void RemoveConsolePadListeners() {}
};

// Walks the world camera to the first registered clickable character while people wait at the
// door, and clicks it on the player's behalf.
class ClickableManager : public engine::Component {
  public:
    static constexpr const char* kObjectName = "ClickableManager";

    // The one manager, created on first use and kept across scenes; none once shut down.
    static ClickableManager* Instance();
    // The manager when one exists; never makes one.
    static ClickableManager* existing() { return instance_.get(); }
    // True while an existing manager walks the camera to a visitor.
    static bool AnyLoadingNPC() {
        ClickableManager* manager = existing();
        return manager && manager->IsLoadingNPC();
    }

    bool IsLoadingNPC() const { return isLoadingNPC_; }
    void setIsLoadingNPC(bool loading);
    static bool IsValidPlayerState();
    void TryLoadingClickableNPC();

    static std::string GetHierarchy(const engine::GameObject* object);
    static std::string GetHierarchy(const engine::Component* component);

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    void onApplicationQuit() override;

    void OnPlayerChangeState(core::PlayerChangeStateEvent& e);
    void OnInputDeviceChanged(input::InputDeviceChangedEvent& e);

    // Forgets the instance and the shut-down flag (tests).
    static void resetForTesting();

  private:
    void attachListeners();
    void detachListeners();
    engine::Routine waitForValidState();
    engine::Routine moveCameraAndClick(engine::Ref<engine::Collider> clickable,
                                       std::string hierarchy);
    // The click once the prop lets it through; false when the clickable is gone.
    engine::Routine waitAndClick(engine::Ref<engine::Collider> clickable, std::string hierarchy);

    bool isLoadingNPC_ = false;
    bool listening_ = false;
    engine::RoutineHandle waitingRoutine_ = 0;
    engine::RoutineHandle cameraRoutine_ = 0;
    static inline engine::Ref<ClickableManager> instance_;
    static inline bool shuttingDown_ = false;
};

// The spawner's requests reach the manager.
class ClickableNPCs : public house::ClickableNPCPort {
  public:
    void TryLoadingClickableNPC() override;
};

}  // namespace view
