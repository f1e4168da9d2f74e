/*
 * Looks up the tutorial pop-up through the screen manager and reads its current tooltip, giving 0
 * when any step finds nothing.
 */
#include "ui/story/ui_tutorial_popup.h"

#include "ui/framework/canvas_loader.h"
#include "ui/framework/game_mode_gui_manager.h"

namespace ui {

int UITutorialPopup::getCurrentTooltipIndex() {
    GameMode_GUIManager* manager = UI::Get();
    CanvasLoader* loader = manager ? manager->GetGUI(GUIType::UI_TUTORIAL_POPUP, "") : nullptr;
    auto* popup = dynamic_cast<UITutorialPopup*>(loader ? loader->screen.get() : nullptr);
    return popup ? popup->currentTooltip : 0;
}

}  // namespace ui
