/*
 * Turns axis and button readings into input events in each update, and tracks whether the player
 * is on the gamepad or on keyboard and mouse. Readings come through an InputInterface, which maps
 * enumerators to axis names; SendInputEvent takes them and raises the matching events. A change of
 * device goes out as InputDeviceChangedEvent, which ActivationGamePad answers by showing or hiding
 * its object. One dispatcher serves at a time: awake claims the shared instance and builds the
 * input source, without which update does nothing. The clickable colliders and the stored control
 * preference are kept here too.
 */
#include "input/input_event_manager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/events/event_manager.h"
#include "base/util/extensions.h"
#include "core/game_mode/game_mode_base.h"
#include "engine/core/log.h"
#include "engine/core/preferences.h"
#include "engine/input/input.h"
#include "engine/input/input_axes.h"
#include "engine/physics/collider.h"
#include "engine/ui/event_system.h"
#include "engine/ui/standalone_input_module.h"
#include "input/input_events.h"
#include "input/input_ports.h"

namespace input {

using core::Extensions;
using core::GameMode_Base;
using core::GameMode_EventManager;
using core::GM;

using engine::Input;
using engine::KeyCode;
using Button = InputInterface::InputButton;
using Axis = InputInterface::InputAxis;

namespace {

// Both strings are keys of stored preferences, so renaming one loses the choice players have
// already saved.
constexpr const char* kControlConfigured = "IS_CONTROL_CONFIGURED";
constexpr const char* kGamepadControlled = "IS_GAMEPAD_CONTROLLED";

const std::vector<KeyCode> kReturn{KeyCode::Return};
const std::vector<KeyCode> kEscape{KeyCode::Escape};
const std::vector<KeyCode> kReturnOrEscape{KeyCode::Return, KeyCode::Escape};
const std::vector<KeyCode> kQ{KeyCode::Q};
const std::vector<KeyCode> kE{KeyCode::E};
// These are the same eight keys that gameAxisBindings puts on the two Gui_Move_Left axes. A key
// bound there but absent here would be taken for the stick and hand control to the gamepad.
const std::vector<KeyCode> kNavigationKeys{
    KeyCode::W,         KeyCode::A,          KeyCode::S,       KeyCode::D,
    KeyCode::LeftArrow, KeyCode::RightArrow, KeyCode::UpArrow, KeyCode::DownArrow};
const std::vector<KeyCode> kKeyboardTakeOver{KeyCode::I, KeyCode::O, KeyCode::Space};

// A letter key pressed as a shortcut: not while the player types into a text field.
bool shortcutKeyDown(KeyCode key) {
    return !Input::textInputActive() && Input::getKeyDown(key);
}

// Above the smallest positive single-precision value.
bool nonZero(float value) {
    return std::fabs(value) > std::numeric_limits<float>::denorm_min();
}

}  // namespace

// --- InputInterfaceDefault ---

InputInterfaceDefault::InputInterfaceDefault() {
    // The strings must match the names in the input configuration exactly. An enumerator left out
    // of these maps is no error: a button then reads as not pressed and an axis as 0.
    axis = {{Axis::Gui_Move_Left_Vertical, "Gui_Move_Left_Vertical"},
            {Axis::Gui_Move_Left_Horizontal, "Gui_Move_Left_Horizontal"},
            {Axis::Gui_Move_Right_Vertical, "Gui_Move_Right_Vertical"},
            {Axis::Gui_Move_Right_Horizontal, "Gui_Move_Right_Horizontal"},
            {Axis::VerticalRight, "Vertical Right"},
            {Axis::HorizontalRight, "Horizontal Right"},
            {Axis::VerticalDPad, "VerticalDPad"},
            {Axis::HorizontalDPad, "HorizontalDPad"},
            {Axis::Gui_Tab_T_Left, "Gui_Tab_T_Left"},
            {Axis::Gui_Tab_T_Right, "Gui_Tab_T_Right"},
            {Axis::Gui_Arrows_Horizontal, "Gui_Arrows_Horizontal"},
            {Axis::Gui_Arrows_Vertical, "Gui_Arrows_Vertical"}};
    buttons = {{Button::Gui_Continue, "Gui_Continue"},
               {Button::Gui_Aceptar, "Gui_Aceptar"},
               {Button::Gui_Back, "Gui_Back"},
               {Button::Gui_Action_01, "Gui_Action_01"},
               {Button::Gui_Action_02, "Gui_Action_02"},
               {Button::Gui_Tab_B_Left, "Gui_Tab_B_Left"},
               {Button::Gui_Tab_B_Right, "Gui_Tab_B_Right"},
               {Button::Back10, "Back10"},
               {Button::Back11, "Back11"},
               {Button::Back12, "Back12"},
               {Button::Start, "PauseMenu"}};
    gamepadConnectedtimer = 1;
}

void InputInterfaceDefault::Initialize(OnGamepadDisconnected dis, OnGamepadReconected rec) {
    disCallback = std::move(dis);
    recCallback = std::move(rec);
    isGamepadConnected = !InputEventManager::GetFirstActiveJoystickName().empty();
}

bool InputInterfaceDefault::GetButtonDown(InputButton button) {
    auto it = buttons.find(button);
    return it != buttons.end() && engine::InputAxes::down(it->second);
}

bool InputInterfaceDefault::GetButtonUp(InputButton button) {
    auto it = buttons.find(button);
    return it != buttons.end() && engine::InputAxes::up(it->second);
}

float InputInterfaceDefault::read(InputAxis a, bool raw) {
    auto valueOf = [raw](const std::string& name) {
        return raw ? engine::InputAxes::rawValue(name) : engine::InputAxes::value(name);
    };
    auto it = axis.find(a);
    if (it == axis.end()) return 0;
    float v = valueOf(it->second);
    if (a == Axis::Gui_Tab_T_Right &&
        InputEventManager::currentPlatformType == GamepadPlatformType::PS4)
        v += valueOf(axis[Axis::Gui_Tab_T_Left]);
    return v;
}

float InputInterfaceDefault::GetAxis(InputAxis a) {
    return read(a, false);
}

float InputInterfaceDefault::GetAxisRaw(InputAxis a) {
    return read(a, true);
}

// --- PlayerPrefsCustom ---

int PlayerPrefsCustom::GetInt(const std::string& key, int default_value) {
    return engine::PlayerPrefs::HasKey(key) ? engine::PlayerPrefs::GetInt(key, default_value)
                                            : default_value;
}

void PlayerPrefsCustom::SetInt(const std::string& key, int value) {
    engine::PlayerPrefs::SetInt(key, value);
    has_changes = true;
}

void PlayerPrefsCustom::Save() {
    // The flag is shared by all keys, so one Save covers every SetInt since the last, and a second
    // Save in a row does nothing.
    if (!has_changes) return;
    has_changes = false;
    engine::PlayerPrefs::SaveLater();
}

// --- InputEventManager: the object ---

void InputEventManager::buildPersistentObject(engine::GameObject& object) {
    object.addComponent<InputEventManager>();
}

InputEventManager* InputEventManager::Instance() {
    // awake stores the instance, not this call, so the result is null if the spawn did not run it.
    // After onDestroy has cleared the reference, the next call spawns again.
    if (!s_instance) Extensions::CheckAndSpawn<InputEventManager>(kPrefab, "InputEventManager");
    return s_instance.get();
}

void InputEventManager::awake() {
    if (s_instance && s_instance.get() != this) {
        engine::destroy(&gameObject());
        return;
    }
    s_instance = engine::Ref<InputEventManager>(this);
    if (!gameObject().transform().parent()) engine::dontDestroyOnLoad(&gameObject());
    m_EventSystem = engine::Ref<engine::ui::EventSystem>(
        gameObject().getComponentInChildren<engine::ui::EventSystem>());
    inputEventValues = EnumUtil::GetValueList<EInputEvent>();
    auto source = std::make_unique<InputInterfaceDefault>();
    // The callbacks hold a Ref instead of a bare this, so a connection change reported after the
    // dispatcher is destroyed is ignored.
    source->Initialize(
        [self = engine::Ref<InputEventManager>(this)] {
            if (self) self->GamepadDisconnected();
        },
        [self = engine::Ref<InputEventManager>(this)] {
            if (self) self->GamepadReconnected();
        });
    auto modules = gameObject().getComponentsInChildren<engine::ui::StandaloneInputModule>(true);
    if (!modules.empty()) {
        // The UI module submits and cancels with the same names the dispatcher reads. They are
        // taken while source still owns the maps, before it is moved into input below.
        modules.front()->submitButton = source->buttons[Button::Gui_Aceptar];
        modules.front()->cancelButton = source->buttons[Button::Gui_Back];
    }
    input = std::move(source);
    auto names = Input::getJoystickNames();
    for (size_t i = 0; i < names.size(); ++i)
        engine::Log::info("Joystick " + std::to_string(i) + "=" + names[i]);
}

void InputEventManager::onDestroy() {
    // Only the claimed instance clears the reference; a duplicate being destroyed must not cut off
    // the dispatcher that stays.
    if (s_instance.get() == this) s_instance.reset();
}

void InputEventManager::update() {
    if (!input) return;  // a second dispatcher, on its way out
    if (input::ports::screens().LoadingIsOpen()) return;
    // Checked once, ahead of the loop: a handler that sets blockInput stops the next update, not
    // the events still to come in this one.
    if (blockInput) return;
    input->UpdateState();
    // One press can raise several events in the same update. In gameAxisBindings the pad's X
    // button is both Gui_Continue and Gui_Action_02, so it raises OnContinue, OnAction02 and
    // OnAnyButton.
    for (EInputEvent e : inputEventValues)
        SendInputEvent(e);
    // The cursor stays visible while the pointer drives the game.
    if (Input::cursorVisible() && IsGamePadControlled()) Input::setCursorVisible(false);
}

// --- device in use ---

void InputEventManager::UpdateInputDeviceControlled(bool isControllingGamePad) {
    // Callers report the device on each reading, so this test limits the event to real changes.
    // The flag is stored before the event goes out, so a listener that reports the same device
    // again returns here instead of looping.
    if (isControllingGamePad == _isControllingGamePad) return;
    _isControllingGamePad = isControllingGamePad;
    GameMode_EventManager::TriggerEvent(InputDeviceChangedEvent());
}

bool InputEventManager::IsKeyBoardPressed(const std::vector<KeyCode>& keys) {
    return std::any_of(keys.begin(), keys.end(), [](KeyCode k) {
        return Input::getKeyDown(k) || Input::getKey(k) || Input::getKeyUp(k);
    });
}

// Keyboard use only prevents the switch; it does not take control back from the gamepad.
// CheckInputDeviceStatus and the left navigation axis do that.
void InputEventManager::switchToGamepadUnless(bool keyboardUsed) {
    if (!keyboardUsed) UpdateInputDeviceControlled(true);
}

// Button kinds raise on a press or release, while the navigation and directional kinds raise on
// every call, zero included, so their subscribers see the return to rest. A branch that updates
// the device in use does so before raising, so handlers run after the switch.
void InputEventManager::SendInputEvent(EInputEvent e) {
    InputInterface& in = *input;
    switch (e) {
        case EInputEvent::EE_ACEPTAR:
            if (in.GetButtonDown(Button::Gui_Aceptar)) {
                switchToGamepadUnless(IsKeyBoardPressed(kReturn));
                OnAceptar.raise();
            }
            break;
        case EInputEvent::EE_CONTINUE:
            if (in.GetButtonDown(Button::Gui_Continue)) {
                switchToGamepadUnless(IsKeyBoardPressed(kReturn));
                OnContinue.raise();
            }
            break;
        case EInputEvent::EE_ACTION_01:
            if (in.GetButtonDown(Button::Gui_Action_01)) {
                UpdateInputDeviceControlled(true);
                OnAction01.raise();
            }
            break;
        case EInputEvent::EE_ACTION_02:
            if (in.GetButtonDown(Button::Gui_Action_02)) {
                UpdateInputDeviceControlled(true);
                OnAction02.raise();
            }
            break;
        case EInputEvent::EE_BACK:
            if (in.GetButtonDown(Button::Gui_Back)) {
                switchToGamepadUnless(IsKeyBoardPressed(kEscape));
                OnBack.raise();
            }
            break;
        case EInputEvent::EE_ANY_BUTTON:
            if (in.GetButtonDown(Button::Gui_Aceptar) || in.GetButtonDown(Button::Gui_Back) ||
                in.GetButtonDown(Button::Gui_Action_01) ||
                in.GetButtonDown(Button::Gui_Action_02)) {
                switchToGamepadUnless(IsKeyBoardPressed(kReturnOrEscape));
                OnAnyButton.raise();
            }
            break;
        case EInputEvent::EE_TAB_B_LEFT:
            // gameAxisBindings gives Gui_Tab_B_Left a shoulder button alone, so Q is read here
            // directly. The key test below then keeps a Q press from being taken for the gamepad.
            if (in.GetButtonDown(Button::Gui_Tab_B_Left) || shortcutKeyDown(KeyCode::Q)) {
                switchToGamepadUnless(IsKeyBoardPressed(kQ));
                OnTabBLeft.raise();
            }
            break;
        case EInputEvent::EE_TAB_B_RIGHT:
            if (in.GetButtonDown(Button::Gui_Tab_B_Right) || shortcutKeyDown(KeyCode::E)) {
                switchToGamepadUnless(IsKeyBoardPressed(kE));
                OnTabBRight.raise();
            }
            break;
        case EInputEvent::EE_TAB_T_LEFT: {
            float v = in.GetAxis(Axis::Gui_Tab_T_Right);
            // The left trigger is the negative end of the Gui_Tab_T_Right axis, so both triggers
            // are read from one value. The event needs exactly -1, and the latch opens again only
            // at exactly 0: readings of 0, -1, -0.6, -1, 0, -1 raise it twice.
            if (v == -1.0f && !pressedTabLeft) {
                pressedTabLeft = true;
                UpdateInputDeviceControlled(true);
                OnTabTLeft.raise();
            } else if (v == 0.0f) {
                pressedTabLeft = false;
            }
            break;
        }
        case EInputEvent::EE_TAB_T_RIGHT: {
            float v = in.GetAxis(Axis::Gui_Tab_T_Right);
            if (v == 1.0f && !pressedTabRight) {
                pressedTabRight = true;
                UpdateInputDeviceControlled(true);
                OnTabTRight.raise();
            } else if (v == 0.0f) {
                pressedTabRight = false;
            }
            break;
        }
        case EInputEvent::EE_NAVIGATE_LEFT: {
            float h = in.GetAxis(Axis::Gui_Move_Left_Horizontal);
            float v = in.GetAxis(Axis::Gui_Move_Left_Vertical);
            if (nonZero(h) || nonZero(v)) {
                // The flag tells an axis still returning to zero from a moved stick. With D held
                // it is set; if D is released while h still reads 0.4, no key is seen, but the
                // flag makes the report keyboard, not gamepad. Once h and v are both 0 the flag
                // clears, and the next 0.4 without a key counts as the stick.
                if (IsKeyBoardPressed(kNavigationKeys))
                    _wasNavigationKeyPressed = true;
                else
                    UpdateInputDeviceControlled(!_wasNavigationKeyPressed);
            } else {
                _wasNavigationKeyPressed = false;
            }
            // The arguments are the vertical reading, its negation, the negated horizontal reading
            // and the horizontal one: h = 0.5 passes -0.5 third and 0.5 last.
            OnNavigateLeft.raise(v, -v, -h, h);
            break;
        }
        case EInputEvent::EE_NAVIGATE_RIGHT: {
            float h = in.GetAxis(Axis::Gui_Move_Right_Horizontal);
            float v = in.GetAxis(Axis::Gui_Move_Right_Vertical);
            if ((nonZero(h) || nonZero(v)) && !IsKeyBoardPressed(kNavigationKeys))
                UpdateInputDeviceControlled(true);
            OnNavigateRight.raise(v, -v, -h, h);
            break;
        }
        case EInputEvent::EE_TAB_B_LEFT_PRESSED:
            if (in.GetButtonDown(Button::Gui_Tab_B_Left) || shortcutKeyDown(KeyCode::Q)) {
                switchToGamepadUnless(IsKeyBoardPressed(kQ));
                OnTabBLeftPressed.raise(true);
            } else if (in.GetButtonUp(Button::Gui_Tab_B_Left) || Input::getKeyUp(KeyCode::Q)) {
                OnTabBLeftPressed.raise(false);
            }
            break;
        case EInputEvent::EE_TAB_B_RIGHT_PRESSED:
            if (in.GetButtonDown(Button::Gui_Tab_B_Right) || shortcutKeyDown(KeyCode::E)) {
                switchToGamepadUnless(IsKeyBoardPressed(kE));
                OnTabBRightPressed.raise(true);
            } else if (in.GetButtonUp(Button::Gui_Tab_B_Right) || Input::getKeyUp(KeyCode::E)) {
                OnTabBRightPressed.raise(false);
            }
            break;
        case EInputEvent::EE_DIRECTIONAL_HORIZONTAL: {
            float x = in.GetAxisRaw(Axis::Gui_Arrows_Horizontal);
            if (nonZero(x)) UpdateInputDeviceControlled(true);
            OnDirectionalHorizontal.raise(x);
            break;
        }
        case EInputEvent::EE_DIRECTION_VERTICAL: {
            float y = in.GetAxisRaw(Axis::Gui_Arrows_Vertical);
            if (nonZero(y)) UpdateInputDeviceControlled(true);
            OnDirectionalVertical.raise(y);
            break;
        }
        case EInputEvent::EE_START:
            if (in.GetButtonDown(Button::Start)) {
                switchToGamepadUnless(IsKeyBoardPressed(kReturnOrEscape));
                OnStart.raise();
            }
            break;
        default:
            // The joystick buttons and the kinds from the camera on raise nothing.
            break;
    }
}

void InputEventManager::GamepadDisconnected() {
    engine::Log::info("GamepadDisconnected");
    OnGamepadDisconected.raise();
    GameMode_EventManager::TriggerEvent(InputDeviceChangedEvent());
}

void InputEventManager::GamepadReconnected() {
    OnGamepadReconnected.raise();
    GameMode_EventManager::TriggerEvent(InputDeviceChangedEvent());
}

void InputEventManager::CheckInputDeviceStatus() {
    // With the gamepad not in control there is nothing to take over, only a mouse press to close.
    // After the click that caused the switch the count is 1; the next call comes in here, sets it
    // to 0 and raises OnMouseDetected with false.
    if (!_isControllingGamePad) {
        if (_mouseDetected >= 1) {
            _mouseDetected = 0;
            OnMouseDetected.raise(false);
        }
        return;
    }
    if (Input::mousePresent()) {
        bool wentDown = Input::getMouseButtonDown(0) || Input::getMouseButtonDown(1) ||
                        Input::getMouseButtonDown(2);
        bool wentUp =
            Input::getMouseButtonUp(0) || Input::getMouseButtonUp(1) || Input::getMouseButtonUp(2);
        if (wentDown) {
            if (_mouseDetected++ == 0) {
                UpdateInputDeviceControlled(false);
                OnMouseDetected.raise(true);
            }
        } else if (wentUp) {
            // Clamped at 0 because a button pressed before the gamepad took control can be
            // released here without having been counted.
            _mouseDetected = std::max(0, _mouseDetected - 1);
            if (_mouseDetected == 0) OnMouseDetected.raise(false);
        }
        engine::Vec2 wheel = Input::mouseScrollDelta();
        if (wheel.x != 0 || wheel.y != 0) UpdateInputDeviceControlled(false);
    }
    if (IsKeyBoardPressed(kKeyboardTakeOver)) UpdateInputDeviceControlled(false);
}

// --- control preferences ---

bool InputEventManager::IsControlSetFirstTime() {
    return PlayerPrefsCustom::GetInt(kControlConfigured, 0) == 1;
}

void InputEventManager::SetControlFirstTime() {
    // The mark is written once, but the call below runs each time and sets the control preference
    // back to not gamepad.
    if (!IsControlSetFirstTime()) {
        PlayerPrefsCustom::SetInt(kControlConfigured, 1);
        PlayerPrefsCustom::Save();
    }
    ChangeGamepadControl(false, true);
}

void InputEventManager::ChangeGamepadControl(bool newState, bool save) {
    // The button cache is cleared only when there is a mode with a GUI manager. The preference and
    // the live state are set in either case; save decides only whether the write is requested now.
    if (GameMode_Base* mode = GM::Get(); mode && mode->GUIManager())
        input::ports::screens().ClearButtonCache();
    PlayerPrefsCustom::SetInt(kGamepadControlled, newState ? 1 : 0);
    SetGamePadControlled(newState);
    if (save) PlayerPrefsCustom::Save();
}

void InputEventManager::ConfigureInputFirstExecution() {
    SetGamePadControlled(false);
    if (engine::ui::EventSystem* events = engine::ui::EventSystem::current()) {
        events->setEnabled(false);
        events->setEnabled(true);
    }
    // Assigned directly rather than through UpdateInputDeviceControlled, so this line sends no
    // InputDeviceChangedEvent.
    _isControllingGamePad = _isGamePadControlled;
}

std::string InputEventManager::GetFirstActiveJoystickName() {
    // Entries with an empty name are passed over. If none has a name the result is empty, which
    // Initialize takes as no gamepad connected.
    for (const std::string& name : Input::getJoystickNames())
        if (!name.empty()) return name;
    return "";
}

GamepadPlatformType InputEventManager::GetGamepadPlatformType() {
    (void)GetFirstActiveJoystickName();
    return GamepadPlatformType::None;
}

bool InputEventManager::GetAltKey() const {
    return Input::getKey(KeyCode::LeftAlt) || Input::getKey(KeyCode::LeftCommand);
}

// --- the clickable list ---

void InputEventManager::prune() {
    std::erase_if(_callbacks, [](const ColliderCallback& c) { return !c.Collider; });
}

// The reference points at the live list, which registering, deregistering or another call here can
// change, so a caller that runs OnClick while iterating needs a copy.
const std::vector<InputEventManager::ColliderCallback>& InputEventManager::ClickablesProps() {
    prune();
    return _callbacks;
}

void InputEventManager::RegisterGameObjectClickUp(engine::Collider* col,
                                                  OnClickDelegate onCallback) {
    if (!col) return;
    prune();
    // One entry per collider: registering again replaces the handler and keeps the entry's
    // position.
    for (ColliderCallback& c : _callbacks)
        if (c.Collider.get() == col) {
            c.OnClick = std::move(onCallback);
            return;
        }
    _callbacks.push_back({engine::Ref<engine::Collider>(col), std::move(onCallback)});
}

void InputEventManager::DeregisterGameObjectClickUp(engine::Collider* col) {
    if (!col) return;
    prune();
    std::erase_if(_callbacks, [col](const ColliderCallback& c) { return c.Collider.get() == col; });
}

// --- Start-button handlers ---

void InputEventManager::AddOnStart(const void* owner, std::function<void()> handler) {
    // Bound callbacks compare by owner alone and add ignores one it already has, so without this
    // removal a new handler from the same owner would be dropped and the old one kept.
    RemoveOnStart(owner);
    OnStart.add(InputCallback<>::bound(owner, std::move(handler)));
}

void InputEventManager::RemoveOnStart(const void* owner) {
    // An empty function is enough to find the entry, since equality looks at the owner and not at
    // the call.
    OnStart.remove(InputCallback<>::bound(owner, {}));
}

bool InputEventManager::HasOnStart(const void* owner) {
    return OnStart.has(InputCallback<>::bound(owner, {}));
}

void InputEventManager::resetForTesting() {
    for (auto* event :
         {&OnAceptar, &OnContinue, &OnAction01, &OnAction02, &OnBack, &OnAnyButton, &OnTabBLeft,
          &OnTabBRight, &OnTabTLeft, &OnTabTRight, &OnStart, &OnJoystickLButton, &OnJoystickRButton,
          &OnGamepadDisconected, &OnGamepadReconnected})
        event->clear();
    OnNavigateLeft.clear();
    OnNavigateRight.clear();
    OnTabBLeftPressed.clear();
    OnTabBRightPressed.clear();
    OnDirectionalHorizontal.clear();
    OnDirectionalVertical.clear();
    OnMouseDetected.clear();
    currentPlatformType = GamepadPlatformType::None;
    blockInput = false;
    _isControllingGamePad = false;
    _isGamePadControlled = false;
    s_instance.reset();
    PlayerPrefsCustom::has_changes = false;
}

// --- ActivationGamePad ---

void ActivationGamePad::awake() {
    // Subscribed from awake to onDestroy, not by enable and disable: the object switches itself
    // off and must still hear the event that switches it on again.
    GameMode_EventManager::AddListener<InputDeviceChangedEvent>(
        this, &ActivationGamePad::OnDeviceChanged);
}

void ActivationGamePad::onEnable() {
    // The device may have changed before the object was enabled, so it is checked at once and the
    // object may switch itself straight off again.
    InputDeviceChangedEvent event;
    OnDeviceChanged(event);
}

void ActivationGamePad::onDestroy() {
    GameMode_EventManager::RemoveListener<InputDeviceChangedEvent>(
        this, &ActivationGamePad::OnDeviceChanged);
}

void ActivationGamePad::OnDeviceChanged(InputDeviceChangedEvent&) {
    bool gamepad = InputEventManager::IsGamePadControlled();
    if (gamepad && !gameObject().activeSelf())
        gameObject().setActive(true);
    else if (!gamepad && gameObject().activeSelf())
        gameObject().setActive(false);
}

}  // namespace input
