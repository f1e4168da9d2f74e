#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/util/enum_util.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/input/input_types.h"
#include "input/input_callback.h"

namespace engine {
class Collider;
namespace ui {
class EventSystem;
}
}  // namespace engine

namespace input {

class InputDeviceChangedEvent;

// The kinds of event the dispatcher polls each frame, in polling order.
VANTARO_ENUM(EInputEvent, int, EE_ACEPTAR = 0, EE_CONTINUE, EE_ACTION_01, EE_ACTION_02, EE_BACK,
             EE_JOYSTICK_L_BUTTON, EE_JOYSTICK_R_BUTTON, EE_ANY_BUTTON, EE_TAB_B_LEFT,
             EE_TAB_B_RIGHT, EE_TAB_T_LEFT, EE_TAB_T_RIGHT, EE_NAVIGATE_LEFT, EE_NAVIGATE_RIGHT,
             EE_TAB_B_LEFT_PRESSED, EE_TAB_B_RIGHT_PRESSED, EE_DIRECTIONAL_HORIZONTAL,
             EE_DIRECTION_VERTICAL, EE_START, EE_CAMERA_MOVE, EE_CAMERA_ROTATE, EE_CAMERA_ZOOM,
             EE_CAMERA_CENTER, EE_TIME_SPEED_TOGGLE, EE_MOUSE_MOVE, EE_GAMEPAD_MOVE,
             EE_MOUSE_IS_STOP, EE_HUD_MENU, EE_HUD_OPTION, EE_OKALL, EE_NAVIGATE_UI,
             EE_NAVIGATE_UI_NORETARD, EE_NAVIGATE_MINIGAME, EE_PRESS_MINIGAME,
             EE_PRESS_MINIGAME_RIGHT, EE_RELEASE_MINIGAME, EE_DEBUG10, EE_DEBUG11, EE_DEBUG12,
             EE_SKIP, EE_CHANGE_PLAYER, EE_SHOW_CONTROLSINFO, EE_SHOW_MOBILEPHONE, EE_FOCUS_ACTIONS,
             EE_FOCUS_VIDEOS, EE_ACTION_PRESSED, EE_CANCEL_CONTEXTUAL);

// The make of the connected gamepad.
VANTARO_ENUM(GamepadPlatformType, int, None = 0, PS4 = 1, Xbox = 2, SwitchJoycon = 3, SwitchPro = 4,
             Steam = 5);

// Where the dispatcher reads buttons and axes.
class InputInterface {
  public:
    VANTARO_NESTED_ENUM(InputButton, int, Gui_Continue = 0, Gui_Aceptar = 1, Gui_Back = 2,
                        Gui_Action_02 = 3, Gui_Action_01 = 4, Gui_Joystick_R_Button = 5,
                        Gui_Joystick_L_Button = 6, Gui_Tab_B_Left = 7, Gui_Tab_B_Right = 8,
                        Back10 = 9, Back11 = 10, Back12 = 11, Start = 12);
    VANTARO_NESTED_ENUM(InputAxis, int, Gui_Move_Left_Vertical = 0, Gui_Move_Left_Horizontal = 1,
                        Gui_Move_Right_Vertical = 2, Gui_Move_Right_Horizontal = 3,
                        VerticalRight = 4, HorizontalRight = 5, VerticalDPad = 6,
                        HorizontalDPad = 7, Gui_Tab_T_Left = 8, Gui_Tab_T_Right = 9,
                        Gui_Arrows_Horizontal = 10, Gui_Arrows_Vertical = 11);
    using OnGamepadDisconnected = std::function<void()>;
    using OnGamepadReconected = std::function<void()>;

    virtual ~InputInterface() = default;
    virtual void Initialize(OnGamepadDisconnected disCallback, OnGamepadReconected recCallback) = 0;
    virtual void UpdateState() = 0;
    virtual bool GetButtonDown(InputButton button) = 0;
    virtual bool GetButtonUp(InputButton button) = 0;
    virtual float GetAxis(InputAxis axis) = 0;
    virtual float GetAxisRaw(InputAxis axis) = 0;
};

// The input source over the engine's named axes.
class InputInterfaceDefault : public InputInterface {
  public:
    InputInterfaceDefault();
    void Initialize(OnGamepadDisconnected disCallback, OnGamepadReconected recCallback) override;
    void UpdateState() override {}
    // A button without a map entry reads as not pressed.
    bool GetButtonDown(InputButton button) override;
    bool GetButtonUp(InputButton button) override;
    float GetAxis(InputAxis axis) override;
    float GetAxisRaw(InputAxis axis) override;

    std::map<InputAxis, std::string> axis;
    std::map<InputButton, std::string> buttons;
    bool isGamepadConnected = false;
    float gamepadConnectedtimer = 1;
    OnGamepadDisconnected disCallback;
    OnGamepadReconected recCallback;

  private:
    float read(InputAxis a, bool raw);
};

// The preferences store with a mark of unsaved changes.
class PlayerPrefsCustom {
  public:
    static int GetInt(const std::string& key, int default_value);
    static void SetInt(const std::string& key, int value);
    // Writes to disk only when something was set since the last save.
    static void Save();
    static inline bool has_changes = false;
};

// The input dispatcher: one persistent object that polls the devices each frame and raises
// the static input events, tracks the device in use and keeps the control preferences and the
// clickable list.
class InputEventManager : public engine::Component {
  public:
    using OnClickDelegate = std::function<void(engine::Collider*, engine::Vec3, engine::Vec3)>;
    struct ColliderCallback {
        engine::Ref<engine::Collider> Collider;
        OnClickDelegate OnClick;
    };

    static constexpr const char* kPrefab = "InputEventManager";
    // The dispatcher's template: the component alone.
    static void buildPersistentObject(engine::GameObject& object);

    // Static events.
    static inline StaticEvent<> OnAceptar, OnContinue, OnAction01, OnAction02, OnBack, OnAnyButton,
        OnTabBLeft, OnTabBRight, OnTabTLeft, OnTabTRight, OnStart;
    static inline StaticEvent<> OnJoystickLButton, OnJoystickRButton;
    static inline StaticEvent<> OnGamepadDisconected, OnGamepadReconnected;
    // (up, down, left, right) components of the stick.
    static inline StaticEvent<float, float, float, float> OnNavigateLeft, OnNavigateRight;
    static inline StaticEvent<bool> OnTabBLeftPressed, OnTabBRightPressed;
    static inline StaticEvent<float> OnDirectionalHorizontal, OnDirectionalVertical;
    static inline StaticEvent<bool> OnMouseDetected;

    static inline GamepadPlatformType currentPlatformType = GamepadPlatformType::None;
    static inline bool blockInput = false;

    // The single dispatcher, spawned from its template on first use; none when it cannot be.
    // After it is destroyed this reads none until a new one is made.
    static InputEventManager* Instance();
    // The dispatcher if one exists; never spawns.
    static InputEventManager* existing() { return s_instance.get(); }

    engine::ui::EventSystem* EventSystem() const { return m_EventSystem.get(); }
    InputInterface* inputSource() const { return input.get(); }

    // True only while the setting is on and the gamepad is the device in use.
    static bool IsGamePadControlled() { return _isGamePadControlled && _isControllingGamePad; }
    static void SetGamePadControlled(bool value) { _isGamePadControlled = value; }
    static bool isControllingGamePad() { return _isControllingGamePad; }

    void UpdateInputDeviceControlled(bool isControllingGamePad);
    static bool IsKeyBoardPressed(const std::vector<engine::KeyCode>& keys);
    void SendInputEvent(EInputEvent e);
    void GamepadDisconnected();
    void GamepadReconnected();
    void CheckInputDeviceStatus();

    static void SetControlFirstTime();
    static bool IsControlSetFirstTime();
    static void ChangeGamepadControl(bool newState, bool save);
    static void ConfigureInputFirstExecution();

    static bool HasGamepadAvailable() { return false; }
    static std::string GetFirstActiveJoystickName();
    static GamepadPlatformType GetGamepadPlatformType();
    bool GetAltKey() const;

    // The clickable list.
    const std::vector<ColliderCallback>& ClickablesProps();
    void RegisterGameObjectClickUp(engine::Collider* col, OnClickDelegate onCallback);
    void DeregisterGameObjectClickUp(engine::Collider* col);

    // Start-button handlers by owner (the game mode's pause).
    static void AddOnStart(const void* owner, std::function<void()> handler);
    static void RemoveOnStart(const void* owner);
    static bool HasOnStart(const void* owner);
    static void RaiseOnStart() { OnStart.raise(); }

    void awake() override;
    void update() override;
    void onDestroy() override;

    static void resetForTesting();

  private:
    void prune();
    void switchToGamepadUnless(bool keyboardUsed);

    static inline engine::Ref<InputEventManager> s_instance;
    static inline bool _isControllingGamePad = false;
    static inline bool _isGamePadControlled = false;

    std::vector<EInputEvent> inputEventValues;
    std::unique_ptr<InputInterface> input;
    engine::Ref<engine::ui::EventSystem> m_EventSystem;
    bool pressedTabLeft = false;
    bool pressedTabRight = false;
    int _mouseDetected = 0;
    bool _wasNavigationKeyPressed = false;
    std::vector<ColliderCallback> _callbacks;
};

// Shows its object only while the gamepad controls the game.
class ActivationGamePad : public engine::Component {
  public:
    void awake() override;
    void onEnable() override;
    void onDestroy() override;
    void OnDeviceChanged(InputDeviceChangedEvent& event);
};

}  // namespace input
