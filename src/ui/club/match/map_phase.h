#pragma once

namespace ui {

// The draft phase the tactic panels and their map lanes show.
enum class MapPhase { None = 0, Ban = 1, Pick = 2 };

}  // namespace ui
