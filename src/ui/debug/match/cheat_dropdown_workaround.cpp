/*
 * On each enable, moves the canvas of its own object to the popup sorting layer; an object without
 * a canvas is left as it is.
 */
#include "ui/debug/match/cheat_dropdown_workaround.h"

#include "assets/ts_sorting_layers.h"
#include "engine/ui/canvas.h"

namespace ui {

void CheatDropdownWorkaround::onEnable() {
    if (auto* canvas = gameObject().getComponent<engine::ui::Canvas>())
        canvas->setSortingLayerID(assets::TSSortingLayers::GUI_Popups().Id());
}

}  // namespace ui
