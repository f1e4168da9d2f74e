#pragma once

namespace layout {

// The frame every layout starts from.
enum class Frame {
    Full,     // a backdrop, a large panel with a title bar and a close button
    Popup,    // a backdrop and a centred panel with a title and a close button
    Hud,      // bars along the edges, nothing over the middle
    Overlay,  // a small panel of its own; the screen lets the pointer through elsewhere
    Side,     // a panel with a title bar down the left; the world shows to its right
};

}  // namespace layout
