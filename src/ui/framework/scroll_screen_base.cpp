/*
 * Moves the gamepad focus to a scroll box that accepts it, stopping at the first whose
 * SetButtonActive() returns true. Under other input the first-button search clears the focus
 * instead.
 */
#include "ui/framework/scroll_screen_base.h"

#include <algorithm>

#include "core/game_mode/game_mode_base.h"
#include "input/input_manager.h"
#include "ui/framework/game_mode_gui_manager.h"

namespace ui {

using core::GM;

void ScrollScreenBase::FindAndSelectFirstButton() {
    if (!input::InputEventManager::IsGamePadControlled()) {
        if (GameMode_GUIManager* manager = GM::Get() ? GM::Get()->GUIManager() : nullptr)
            manager->ClearFocus();
        return;
    }
    for (IScrollPositionerElement* box : scrollBoxes)
        if (box && box->SetButtonActive()) return;
}

void ScrollScreenBase::FindAndSelectNearButton(IScrollPositionerElement* currentBox) {
    if (currentBox && currentBox->SetButtonActive()) return;
    auto found = std::find(scrollBoxes.begin(), scrollBoxes.end(), currentBox);
    // -1 for a box not in the list, so the downward search starts at 0.
    int k = found == scrollBoxes.end() ? -1 : static_cast<int>(found - scrollBoxes.begin());
    int n = static_cast<int>(scrollBoxes.size());
    for (int i = k + 1; i < n; ++i)
        if (scrollBoxes[i] && scrollBoxes[i]->SetButtonActive()) return;
    // Nearest first: from k = 3 it tries 2, 1, 0. For k = 1 only box 0 lies above, and the final
    // search starts there anyway.
    if (k >= 2)
        for (int i = k - 1; i >= 0; --i)
            if (scrollBoxes[i] && scrollBoxes[i]->SetButtonActive()) return;
    FindAndSelectFirstButton();
}

}  // namespace ui
