/*
 * Places one character through the current spawner and ties two buttons to it. Saving copies the
 * bio, aspect and morph data of its customizer into a preset under the typed name; loading looks
 * that name up and applies the preset to the same customizer. Both handlers return early while
 * social, which FillData fills, leads to no customizer or the input field is missing.
 */
#include "ui/frontend/creator/ui_npc_data_loader.h"

#include "characters/customizer.h"
#include "club/house/game_mode_spawner_manager.h"
#include "club/house/social_npc_controller.h"
#include "data/characters/character_customizer_helper.h"
#include "engine/core/log.h"
#include "engine/ui/input_field.h"
#include "engine/ui/selectable.h"

namespace ui {

namespace {

constexpr int kPresetCharacter = 1;

characters::Customizer* customizerOf(house::SocialNPCController* character) {
    return character ? character->gameObject().getComponentInChildren<characters::Customizer>(true)
                     : nullptr;
}

}  // namespace

void UICharacterCreator_NPCDataLoader::FillData() {
    if (engine::ui::Button* save = Savebutton.get()) {
        // Removed before it is added, so a repeated FillData still leaves one binding and a click
        // saves once.
        save->onClick.removeListener(this, &UICharacterCreator_NPCDataLoader::OnSaveButton);
        save->onClick.addListener(this, &UICharacterCreator_NPCDataLoader::OnSaveButton);
    }
    if (engine::ui::Button* load = Loadbutton.get()) {
        load->onClick.removeListener(this, &UICharacterCreator_NPCDataLoader::OnLoadButton);
        load->onClick.addListener(this, &UICharacterCreator_NPCDataLoader::OnLoadButton);
    }
    house::GameMode_SpawnerManager* spawner = house::GameMode_SpawnerManager::Current();
    // The buttons are bound by now; without a spawner social keeps the value it had.
    if (!spawner) return;
    auto* anchor = engine::GameObject::create("NPC Preset Spot");
    if (engine::Transform* placed = spawner->SpawnNPC(kPresetCharacter, &anchor->transform()))
        social = engine::Ref<house::SocialNPCController>(
            placed->gameObject().getComponentInChildren<house::SocialNPCController>(true));
}

void UICharacterCreator_NPCDataLoader::OnSaveButton() {
    characters::Customizer* looks = customizerOf(social.get());
    if (!looks || !inputText) return;
    DB::CharacterCustomizerHelper::NPCDefinition preset{looks->BioData(), looks->AspectData(),
                                                        looks->AspectMorph()};
    DB::CharacterCustomizerHelper::SetNewNPCData(inputText->text(), preset);
}

void UICharacterCreator_NPCDataLoader::OnLoadButton() {
    characters::Customizer* looks = customizerOf(social.get());
    if (!looks || !inputText) return;
    // A name with no preset leaves the character's looks as they are.
    if (auto preset = DB::CharacterCustomizerHelper::GetNPCData(inputText->text()))
        looks->ApplyNPCData(*preset);
}

}  // namespace ui
