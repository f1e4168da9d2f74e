#pragma once

// The in-game web on a fixture club's Gold league, for a person to look at it.

namespace engine {
class Runtime;
}

namespace vantaro {

// A Gold division of twelve fixture teams (the club among them) with half a season played,
// and the open web screen's league page on it.
void fillWebPreview(engine::Runtime& runtime);

}  // namespace vantaro
