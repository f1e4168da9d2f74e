#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/draw_list.h"

namespace engine {

// Controls made and read in one call each frame, for developer overlays. Rectangles are in
// screen pixels, origin top-left; a press is the left mouse button going down inside one.
class ImmediateGui {
  public:
    struct DrawnButton {
        render::Rect rect;
        std::string label;
    };

    // A button this frame; true in the frame it is pressed. One press reaches one button.
    static bool Button(const render::Rect& rect, const std::string& label);
    // The buttons made in the current frame, in call order.
    static const std::vector<DrawnButton>& buttons();
    // Draws this frame's buttons over everything else: a dark box with its label centred.
    static void appendDrawCommands(render::DrawList& list);
    static void reset();

  private:
    static void startFrameIfNew();
    static inline std::vector<DrawnButton> buttons_;
    static inline int64_t frame_ = -1;
    static inline bool pressTaken_ = false;
};

}  // namespace engine
