#pragma once

#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/input/input_types.h"
#include "engine/physics/collider.h"
#include "input/input_callback.h"
#include "input/input_event_manager.h"

namespace assets {
class InputAxisHandle;
}

namespace input {

// The pointer side of the input layer: world clicks by ray cast from the active camera, the
// per-button mouse events and the wheel, key and named-axis bindings, the interface click
// sound and the submit event. Its registers are shared by the whole game.
class InputManager : public engine::Component {
  public:
    using OnClickDelegate = std::function<void(
        engine::Collider* collider, engine::Vec3 clickedPoint, engine::Vec3 pointerPosition)>;
    using InputKeyDelegate = InputCallback<engine::KeyCode>;
    using InputButtonDelegate = InputCallback<>;

    // One callback per live collider; colliders destroyed meanwhile drop out.
    class ClickRegister {
      public:
        void set(engine::Collider* collider, OnClickDelegate callback);
        void erase(engine::Collider* collider);
        // The callback of a live collider, or none.
        const OnClickDelegate* find(engine::Collider* collider);
        size_t size();
        // The live colliders, in the order they were registered.
        std::vector<engine::Collider*> colliders();

      private:
        void prune();
        std::vector<std::pair<engine::Ref<engine::Collider>, OnClickDelegate>> entries_;
    };

    // Settings of the scene object.
    int mouseButtonsNumber = 2;
    int gamePropsLayerMask = engine::Physics::kAllLayers;
    // How far a world click reaches.
    static constexpr float kClickDistance = 200;
    static constexpr const char* kScrollAxis = "Mouse ScrollWheel";
    static constexpr const char* kGuiClickSound = "GUI/marvek_audio_fx_menu_interaction_button";

    // The last manager whose object was created; none once it is destroyed.
    static InputManager* instance() { return s_instance.get(); }

    static inline StaticEvent<int, engine::Vec3> OnMouseEvent, OnMouseDownEvent, OnMouseUpEvent;
    static inline StaticEvent<float> OnScrollWheelEvent;
    static inline ClickRegister gameObjectClicks, gameObjectClicksUp, gameObjectClicksUpPad;
    static inline std::map<engine::KeyCode, std::vector<InputKeyDelegate>> keyBindings;
    static inline std::map<const assets::InputAxisHandle*, std::vector<InputButtonDelegate>>
        inputBindings;

    static void Init();
    static void CleanRegisters();
    static bool IsMouseOverGUI();
    static engine::Vec3 GetMousePosition() { return _lastMousePosition; }
    // The engine's pointer position, z = 0.
    static engine::Vec3 pointerPosition();
    // Where the player aims: the point that keys or the pad picked in the world while they
    // hold a pick, else the pointer.
    static engine::Vec3 aimPosition() { return aimedPoint ? *aimedPoint : pointerPosition(); }
    static inline std::optional<engine::Vec3> aimedPoint;

    static void RegisterGameObjectClick(engine::Collider* col, OnClickDelegate mouseCallback);
    static void UnRegisterGameObjectClick(engine::Collider* col);
    static void RegisterGameObjectClickUp(engine::Collider* col, OnClickDelegate mouseCallback);
    static void UnRegisterGameObjectClickUp(engine::Collider* col);
    static void RegisterGameObjectClickUpPad(engine::Collider* col, OnClickDelegate callback);
    static void UnRegisterGameObjectClickUpPad(engine::Collider* col);

    static void RegisterMouse(InputCallback<int, engine::Vec3> c) { OnMouseEvent.add(c); }
    static void UnRegisterMouse(const InputCallback<int, engine::Vec3>& c) {
        OnMouseEvent.remove(c);
    }
    static void RegisterMouseDown(InputCallback<int, engine::Vec3> c) { OnMouseDownEvent.add(c); }
    static void UnRegisterMouseDown(const InputCallback<int, engine::Vec3>& c) {
        OnMouseDownEvent.remove(c);
    }
    static void RegisterMouseUp(InputCallback<int, engine::Vec3> c) { OnMouseUpEvent.add(c); }
    static void UnRegisterMouseUp(const InputCallback<int, engine::Vec3>& c) {
        OnMouseUpEvent.remove(c);
    }
    static void RegisterScroolWheel(InputCallback<float> c) { OnScrollWheelEvent.add(c); }
    static void UnRegisterScroolWheel(const InputCallback<float>& c) {
        OnScrollWheelEvent.remove(c);
    }

    static void RegisterKeyDown(engine::KeyCode key, InputKeyDelegate callback);
    static void UnRegisterKeyDown(engine::KeyCode key, const InputKeyDelegate& callback);
    // Takes effect in the next frame, through the manager; without a manager nothing happens.
    static void RegisterInputDown(const assets::InputAxisHandle& key, InputButtonDelegate callback);
    static void UnRegisterInputDown(const assets::InputAxisHandle& key,
                                    InputButtonDelegate callback);
    static void UnRegisterInputDownThisFrame(const assets::InputAxisHandle& key,
                                             const InputButtonDelegate& callback);

    void RaycastScreenPosition(ClickRegister& clicks, engine::Vec3 screenPosition);
    // What a left button let go at that screen point does, for keys and pads that aim at a
    // point; false when a screen covers it or there is no manager.
    static bool ClickUpAt(engine::Vec3 screenPosition);
    static bool IsGUIAt(engine::Vec3 screenPosition);
    void PlaySoundOnClick(engine::ui::Vec2 clickPos);

    void awake() override;
    void update() override;
    void onDestroy() override;

    static void resetForTesting();

  private:
    engine::Routine DelayedRegisterInputDown(const assets::InputAxisHandle* key,
                                             InputButtonDelegate callback);
    engine::Routine DelayedUnRegisterInputDown(const assets::InputAxisHandle* key,
                                               InputButtonDelegate callback);

    static inline engine::Ref<InputManager> s_instance;
    static inline engine::Vec3 _lastMousePosition;
};

}  // namespace input
