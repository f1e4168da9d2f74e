/*
 * Runs the creator for a given animator and biography, then hands over to the talents screen. Init
 * must come first, since it stores both and binds the panels before the show routine starts.
 * Completion and device changes tolerate a missing game mode or GUI manager by skipping that step.
 */
#include "ui/frontend/creator/ui_ceo_character_creator.h"

#include <cmath>

#include "core/data_manager/game_mode_data_manager.h"
#include "core/game_mode/game_mode_base.h"
#include "data/characters/character_bio.h"
#include "data/hub/player_history_sheet.h"
#include "engine/world/animator.h"
#include "input/input_event_manager.h"
#include "input/input_manager.h"
#include "ui/framework/game_mode_gui_manager.h"

namespace ui {

void UICEOCharacterCreator::Init(engine::Animator* animator,
                                 const DB::CCharacter_BioPtr& biography) {
    characterAnimator = engine::Ref<engine::Animator>(animator);
    bio = biography;
    bindPanels(false);
    listen(true);
    // Without a biography the sex passed on is 0.
    changePlayerAnimator(animator, bio ? bio->sex : 0);
    startRoutine(Show());
}

void UICEOCharacterCreator::OnComplete() {
    core::GameMode_Base* mode = core::GM::Get();
    core::GameMode_DataManager* data = mode ? mode->DataManager() : nullptr;
    // The id is stored as a number that needs rounding: 41.9999 gives 42, where a plain cast would
    // give 41.
    if (data && data->GetBioId())
        giveWornClothes(static_cast<int>(std::lround(data->GetBioId()->Value)));
    rotateCharacter();
    if (GameMode_GUIManager* manager = UI::Get()) {
        manager->ShowGUI(GUIType::CHARACTER_CREATOR_TALENTS);
        manager->DisableGUI(GUIType::CHARACTER_CREATION);
    }
}

void UICEOCharacterCreator::OnDeviceChanged(input::InputDeviceChangedEvent&) {
    if (!input::InputEventManager::IsGamePadControlled()) {
        if (GameMode_GUIManager* manager = UI::Get()) manager->ClearFocus();
        return;
    }
    // Show is virtual, so the current panel's own version runs again when a gamepad takes over.
    if (UICharacterCreatorPanelBase* panel = actualPanel.get()) panel->Show();
}

}  // namespace ui
