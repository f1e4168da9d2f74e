#pragma once

#include <optional>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/ui/canvas_pass.h"

namespace engine::ui {

class Selectable;

// The control whose focus is drawn now: the event system's selected selectable, once the keys
// or a pad moved the focus, while it takes the focus and shows a frame; none otherwise.
const Selectable* shownFocus();

// Where the frame goes in a layout: after the last graphic of the focused control, round the
// rectangle of its target graphic (else of its own graphics). None when it is not placed.
struct FocusFramePlace {
    size_t after = 0;  // index into the placed graphics
    Rect rect;
    float scale = 1;
    render::Clip clip;
};
std::optional<FocusFramePlace> focusFramePlace(const Selectable& focused,
                                               const std::vector<PlacedGraphic>& placed);

// The frame's bands: a light one round the control inside a dark one, so that one of them
// stands out on any look.
void addFocusFrame(render::DrawList& list, const FocusFramePlace& place);

}  // namespace engine::ui
