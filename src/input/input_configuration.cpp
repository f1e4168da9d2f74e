/*
 * Builds the list of axis bindings the engine reads input through. Small helpers each fill one
 * part of an AxisBinding, bindingsByName pairs the results with axis names, and gameAxisBindings
 * joins that table with the axis catalog so that configureGameInput can hand the whole list to
 * InputAxes. The helpers leave the binding's name unset; it is filled in from the axis name at the
 * join. The input dispatcher looks axes up by these names and depends on which of them carry
 * keyboard keys.
 */
#include "input/input_configuration.h"

#include <map>
#include <string>

#include "assets/ts_input.h"

namespace input {
namespace {

using engine::AxisBinding;
using engine::KeyCode;
using engine::MouseAxis;
using engine::PadAxis;
using engine::PadButton;

// With no negative keys the binding works one way only, as for Jump; CameraZoomKeyboard passes
// Plus and Minus to get both directions.
AxisBinding keys(std::vector<KeyCode> positive, std::vector<KeyCode> negative = {}) {
    AxisBinding b;
    b.positiveKeys = std::move(positive);
    b.negativeKeys = std::move(negative);
    return b;
}

AxisBinding pad(std::vector<PadButton> positive, std::vector<PadButton> negative = {}) {
    AxisBinding b;
    b.positivePadButtons = std::move(positive);
    b.negativePadButtons = std::move(negative);
    return b;
}

AxisBinding stick(PadAxis axis) {
    AxisBinding b;
    b.padAxis = axis;
    return b;
}

AxisBinding pointer(MouseAxis axis, float sensitivity) {
    AxisBinding b;
    b.mouseAxis = axis;
    b.sensitivity = sensitivity;
    return b;
}

// Replaces both pad button lists of b and leaves the rest alone, so wrapped round pad() it would
// discard the buttons set there. b is a copy, so the caller's binding does not change.
AxisBinding with(AxisBinding b, std::vector<PadButton> positive,
                 std::vector<PadButton> negative = {}) {
    b.positivePadButtons = std::move(positive);
    b.negativePadButtons = std::move(negative);
    return b;
}

// A binding has a single padAxis, so this replaces a stick already set.
AxisBinding withStick(AxisBinding b, PadAxis axis) {
    b.padAxis = axis;
    return b;
}

AxisBinding mouseButton(int button) {
    AxisBinding b;
    b.mouseButtons = {button};
    return b;
}

// Keys of the keyboard stay off the arrows axes and the right stick: the dispatcher treats
// any movement there as the gamepad taking over.
std::map<std::string, AxisBinding> bindingsByName() {
    using K = KeyCode;
    using P = PadButton;
    // Equal in value but used apart: wheel goes to the scroll wheel axes, mouse to the pointer
    // movement.
    const float wheel = 0.1f, mouse = 0.1f;
    // Names are matched as exact text, spaces and underscores included. A name entered twice keeps
    // its first binding, since a std::map built from a list ignores later duplicates.
    return {
        {"Gui_Aceptar", with(keys({K::Return, K::KeypadEnter}), {P::A})},
        {"Gui_Back", with(keys({K::Escape}), {P::B})},
        {"Gui_Continue", pad({P::X})},
        {"Gui_Action_01", pad({P::Y})},
        {"Gui_Action_02", pad({P::X})},
        {"Gui_Tab_B_Left", pad({P::LeftShoulder})},
        {"Gui_Tab_B_Right", pad({P::RightShoulder})},
        {"PauseMenu", pad({P::Start})},
        {"Gui_Move_Left_Horizontal",
         withStick(keys({K::D, K::RightArrow}, {K::A, K::LeftArrow}), PadAxis::LeftX)},
        {"Gui_Move_Left_Vertical",
         withStick(keys({K::W, K::UpArrow}, {K::S, K::DownArrow}), PadAxis::LeftY)},
        {"Gui_Move_Right_Horizontal", stick(PadAxis::RightX)},
        {"Gui_Move_Right_Vertical", stick(PadAxis::RightY)},
        {"Horizontal Right", stick(PadAxis::RightX)},
        {"Vertical Right", stick(PadAxis::RightY)},
        {"HorizontalDPad", pad({P::DPadRight}, {P::DPadLeft})},
        {"VerticalDPad", pad({P::DPadUp}, {P::DPadDown})},
        {"Gui_Arrows_Horizontal", pad({P::DPadRight}, {P::DPadLeft})},
        {"Gui_Arrows_Vertical", pad({P::DPadUp}, {P::DPadDown})},
        // The two triggers on one axis: right +1, left -1.
        {"Gui_Tab_T_Right",
         [] {
             // SendInputEvent reads both trigger tabs from this one axis, the right at +1 and the
             // left at -1, so swapping the signs here would swap the tabs.
             AxisBinding b = stick(PadAxis::RightTrigger);
             b.negativePadAxis = PadAxis::LeftTrigger;
             return b;
         }()},
        {"Gui_Tab_T_Left", stick(PadAxis::LeftTrigger)},
        {"GUI Navigation Joystick Horizontal A", stick(PadAxis::LeftX)},
        {"GUI Navigation Joystick Vertical A", stick(PadAxis::LeftY)},
        {"GUI Navigation Joystick Horizontal B", stick(PadAxis::RightX)},
        {"GUI Navigation Joystick Vertical B", stick(PadAxis::RightY)},
        {"PauseGamePlayButton", with(keys({K::Space}), {P::Back})},
        {"StopTask", keys({K::Delete})},
        {"CameraPanModeOn", mouseButton(2)},
        {"CameraRotationModeOn", mouseButton(1)},
        {"CameraTiltModeOn", keys({K::LeftAlt})},
        {"CameraZoomMouse", pointer(MouseAxis::ScrollWheel, wheel)},
        {"CameraZoomKeyboard", keys({K::Plus}, {K::Minus})},
        {"CameraFocusPlayer", keys({K::F})},
        {"CameraRotationLeft", keys({K::Q})},
        {"CameraRotationRight", keys({K::E})},
        {"CameraPanUp", keys({K::W, K::UpArrow})},
        {"CameraPanDown", keys({K::S, K::DownArrow})},
        {"CameraPanLeft", keys({K::A, K::LeftArrow})},
        {"CameraPanRight", keys({K::D, K::RightArrow})},
        {"Camera Joystick Horizontal Rotation", stick(PadAxis::RightX)},
        {"Camera Joystick Vertical Rotation", stick(PadAxis::RightY)},
        // The camera turns both readings round: the right trigger zooms in and the stick
        // pushed up pans forward, as W does.
        {"Camera Joystick Zoom",
         [] {
             // The signs are opposite to those of Gui_Tab_T_Right: here the left trigger is the
             // positive end.
             AxisBinding b = stick(PadAxis::LeftTrigger);
             b.negativePadAxis = PadAxis::RightTrigger;
             return b;
         }()},
        {"Camera Joystick Pan X", stick(PadAxis::LeftX)},
        {"Camera Joystick Pan Y",
         [] {
             AxisBinding b = stick(PadAxis::LeftY);
             b.invert = true;
             return b;
         }()},
        {"Customizer_CharacterRotation", mouseButton(0)},
        {"Customize Camera Mouse Horizontal Rotation", pointer(MouseAxis::X, mouse)},
        {"Customize_Camera_Keyboard_Horizontal_Rotation",
         keys({K::D, K::RightArrow}, {K::A, K::LeftArrow})},
        {"Customize Camera Joystick Horizontal Rotation", stick(PadAxis::RightX)},
        {"Customize Camera Joystick Horizontal Rotation PS4ForPC", stick(PadAxis::RightX)},
        {"Initial_Cinematic_Camera_Rotation_Enabled", mouseButton(0)},
        {"Mobile_Photo_Camera_Mouse_Rotation_Enabled", mouseButton(0)},
        {"Mobile Photo Camera Mouse Horizontal Rotation", pointer(MouseAxis::X, mouse)},
        {"Mobile Photo Camera Mouse Vertical Rotation", pointer(MouseAxis::Y, mouse)},
        {"Mobile Photo Camera Joystick Horizontal Rotation", stick(PadAxis::RightX)},
        {"Mobile Photo Camera Joystick Vertical Rotation", stick(PadAxis::RightY)},
        {"SuperInitialCutscene_SkipKey", with(keys({K::Space, K::Escape}), {P::A})},
        {"CreditsExitButton", with(keys({K::Escape}), {P::B})},
        {"Fire1", with(keys({K::LeftControl}), {})},
        {"Fire2", keys({K::LeftAlt})},
        {"Fire3", keys({K::LeftShift})},
        {"Jump", keys({K::Space})},
        {"Mouse X", pointer(MouseAxis::X, mouse)},
        {"Mouse Y", pointer(MouseAxis::Y, mouse)},
        {"Mouse ScrollWheel", pointer(MouseAxis::ScrollWheel, wheel)},
        {"Depth", keys({K::PageUp}, {K::PageDown})},
        {"Horizontal",
         withStick(keys({K::D, K::RightArrow}, {K::A, K::LeftArrow}), PadAxis::LeftX)},
        {"Vertical", withStick(keys({K::W, K::UpArrow}, {K::S, K::DownArrow}), PadAxis::LeftY)},
    };
}

}  // namespace

// Catalog axes come first, in catalog order, then the names only the table knows, in the map's
// sorted order.
std::vector<AxisBinding> gameAxisBindings() {
    std::map<std::string, AxisBinding> byName = bindingsByName();
    std::vector<AxisBinding> bindings;
    // Every catalog axis is configured; those without a binding read 0.
    for (const assets::InputAxisHandle* axis : assets::TSInput::everyAxis()) {
        std::string name(axis->Name());
        auto it = byName.find(name);
        // The binding is copied because the entry is erased below. For a name such as Jump the
        // copy carries Space; a catalog name missing from the table gets a default binding.
        AxisBinding b = it != byName.end() ? it->second : AxisBinding{};
        b.name = name;
        bindings.push_back(std::move(b));
        // Erasing what has been used leaves the second loop only the names the catalog lacks;
        // otherwise each matched axis would be listed twice. It also means that a name repeated in
        // the catalog would get a default binding the second time.
        if (it != byName.end()) byName.erase(it);
    }
    for (auto& [name, binding] : byName) {
        binding.name = name;
        bindings.push_back(std::move(binding));
    }
    return bindings;
}

void configureGameInput() {
    engine::InputAxes::configure(gameAxisBindings());
}

}  // namespace input
