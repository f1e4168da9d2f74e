#pragma once

// How plainly a control shows that it has the keys' focus: its focused look against its plain
// look, as the canvas pass draws the two.

#include <string>
#include <vector>

namespace engine::ui {
class Selectable;
}

namespace screen_faults {

// The contrast a player sees where the focus changes the control's look: of every command the
// focus adds or recolours, the greatest contrast of its colour with what the plain look draws
// there. 1 when the focus changes nothing.
double focusContrast(engine::ui::Selectable& control, int width, int height);

// Every control on the screen that takes the focus, is in sight, and whose focused look stands
// out from its plain look by less than 3:1; one line each.
std::vector<std::string> focusesTooFaint(int width, int height);

}  // namespace screen_faults
