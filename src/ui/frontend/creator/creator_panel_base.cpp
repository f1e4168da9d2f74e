/*
 * Gives the creator's panels their default show and hide, their gamepad focus search and their
 * access to the edited character. The search walks scrollBoxes in order, skips null entries and
 * stops at the first box that accepts the focus. Without a gamepad, the first-button search clears
 * the focus instead.
 */
#include "ui/frontend/creator/creator_panel_base.h"

#include <algorithm>

#include "club/game_mode_ceo.h"
#include "core/game_mode/game_mode_base.h"
#include "engine/core/log.h"
#include "input/input_manager.h"
#include "ui/framework/game_mode_gui_manager.h"

namespace ui {

engine::Routine UICharacterCreatorPanelBase::Init() {
    co_return;
}

void UICharacterCreatorPanelBase::Show() {
    gameObject().setActive(true);
}

void UICharacterCreatorPanelBase::Hide() {
    gameObject().setActive(false);
}

// Reaching this base version only logs an error; a panel with nothing to list overrides it with an
// empty body, as the face panel does.
void UICharacterCreatorPanelBase::FillScrollBoxList() {
    engine::Log::error("FillScrollBoxList not implemented on Heritance");
}

void UICharacterCreatorPanelBase::FindAndSelectFirstButton() {
    if (!input::InputEventManager::IsGamePadControlled()) {
        if (GameMode_GUIManager* manager = UI::Get()) manager->ClearFocus();
        return;
    }
    for (IScrollPositionerElement* box : scrollBoxes)
        if (box && box->SetButtonActive()) return;
}

// Tries the box itself, then those after it, then those before it from nearest to farthest. From
// index 3 of five the order is 3, 4, 2, 1, 0.
void UICharacterCreatorPanelBase::FindAndSelectNearButton(IScrollPositionerElement* currentBox) {
    if (currentBox && currentBox->SetButtonActive()) return;
    auto at = std::find(scrollBoxes.begin(), scrollBoxes.end(), currentBox);
    if (at != scrollBoxes.end()) {
        for (auto after = at + 1; after != scrollBoxes.end(); ++after)
            if (*after && (*after)->SetButtonActive()) return;
        // At index 1 the only earlier box is 0, which the fallback below tries first anyway.
        if (at - scrollBoxes.begin() >= 2)
            for (auto before = at; before != scrollBoxes.begin();)
                if (*--before && (*before)->SetButtonActive()) return;
    }
    FindAndSelectFirstButton();
}

characters::Customizer* UICharacterCreatorPanelBase::playerCustomizer() {
    club::GameMode_CEO* mode = core::GMCEO::Get();
    return mode ? mode->GetPlayerCustomizer() : nullptr;
}

}  // namespace ui
