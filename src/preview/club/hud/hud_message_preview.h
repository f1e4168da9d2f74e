#pragma once

// The HUD's message parts filled for a fixture club, for a person to look at them.

namespace engine {
class Runtime;
}

namespace vantaro {

// Fills the open HUD's notification column, mail box, mail toast, cookie toast and bonus panel
// with a fixture club's messages; the sender is the gamer `gamerId`.
void fillHudMessages(engine::Runtime& runtime, int gamerId);

}  // namespace vantaro
