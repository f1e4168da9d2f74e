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
    struct DrawnSlider {
        render::Rect rect;
        float value;
        // Where the value stands between the ends, 0 to 1.
        float fraction = 0;
    };

    // A button this frame; true in the frame it is pressed. One press reaches one button.
    static bool Button(const render::Rect& rect, const std::string& label);
    // A horizontal slider from `least` to `most` showing `value`; while the left mouse button
    // is held inside it, the value under the pointer is returned, else `value`.
    static float HorizontalSlider(const render::Rect& rect, float value, float least, float most);
    // The buttons made in the current frame, in call order.
    static const std::vector<DrawnButton>& buttons();
    // The sliders made in the current frame, in call order, with the values they returned.
    static const std::vector<DrawnSlider>& sliders();
    // Draws this frame's buttons and sliders over everything else: a button as a dark box with
    // its label centred, a slider as a track with a thumb at its value.
    static void appendDrawCommands(render::DrawList& list);
    static void reset();

  private:
    static void startFrameIfNew();
    static inline std::vector<DrawnButton> buttons_;
    static inline std::vector<DrawnSlider> sliders_;
    static inline int64_t frame_ = -1;
    static inline bool pressTaken_ = false;
};

}  // namespace engine
