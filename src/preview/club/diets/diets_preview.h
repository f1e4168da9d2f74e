#pragma once

// The diets screen with five fixture gamers, for a person to look at it.

namespace vantaro {

// Opens the diets screen and fills its rows with the data's first five gamers who play a
// position (fixture gamers when there are none), some with a chosen menu, and its costs.
void openDietsPreview();

}  // namespace vantaro
