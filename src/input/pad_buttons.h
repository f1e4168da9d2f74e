#pragma once

// The gamepad buttons of the interface: the commands of a screen, the top tab bar's two pairs
// and the physical buttons whose glyphs are shown beside them.

#include "base/util/enum_util.h"

namespace input {

VANTARO_ENUM(ButtonsShortcuts, int, Gui_Aceptar = 0, Gui_Continue = 1, Gui_Action_01 = 2,
             Gui_Action_02 = 3, Gui_Back = 4, Gui_L = 5, Gui_R = 6);

VANTARO_ENUM(ButtonsNavTop, int, Gui_Tab_B = 0, Gui_Tab_T = 1);

VANTARO_ENUM(ButtonJoystick, int, ButtonY = 0, ButtonB = 1, ButtonA = 2, ButtonX = 3, DPad = 4,
             DPadUp = 5, DPadRight = 6, DPadDown = 7, DPadLeft = 8, RB = 9, RT = 10, RButton = 11,
             LB = 12, LT = 13, LButton = 14, LStick = 15, LeftStickVertical = 16,
             LeftStickHorizontal = 17, RStick = 18, RightStickVertical = 19,
             RightStickHorizontal = 20, Start = 21, Back = 22);

}  // namespace input
