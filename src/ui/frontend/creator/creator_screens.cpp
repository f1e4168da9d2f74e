/*
 * Describes the creator's screens to the screen system, one entry per function. Each entry pairs a
 * GUI type and asset path with the factory for the screen class and the function that lays it out.
 * The layout is passed as a function and not called here, so building an entry builds no nodes.
 * Fields left out keep the defaults of ScreenType, and those given must follow its declaration
 * order, as designated initializers require.
 */
#include "ui/layouts/screen_entries.h"

#include "ui/frontend/creator/creator_layouts.h"
#include "ui/frontend/creator/creator_name_layouts.h"
#include "ui/frontend/creator/creator_requests.h"
#include "ui/frontend/creator/ui_character_creator.h"
#include "ui/frontend/creator/ui_character_creator_name.h"
#include "ui/frontend/creator/ui_character_creator_talents.h"
#include "ui/frontend/creator/ui_color_picker.h"
#include "ui/frontend/creator/ui_npc_data_loader.h"
#include "ui/frontend/creator/ui_wardrobe.h"

namespace layout {

namespace {

using L = ui::UIScreenBase::ESortingLayer;
using ui::GUIType;

}  // namespace

// The only entry here that carries request handlers. They also cover the colour picker, whose own
// entry has none, so dropping this line would leave the picker's requests without the handlers
// registered here.
ScreenType screens::characterCreator() {
    return {.type = GUIType::CHARACTER_CREATION,
            .assetPath = "CharacterCreator/GUI_CharacterCreator",
            .titleKey = "_ui_title_character_creator",
            .frame = Frame::Side,
            .closable = false,
            .factory = screenOf<ui::UICharacterCreator>(),
            .layout = characterCreatorLayout,
            .requests = ui::addCreatorRequests};
}

ScreenType screens::characterTalents() {
    return {.type = GUIType::CHARACTER_CREATOR_TALENTS,
            .assetPath = "CharacterCreator/GUI_CharacterCreatorTalents",
            .titleKey = "_ui_title_character_talents",
            .frame = Frame::Side,
            // Left by its own Back and Continue, as the creator is.
            .closable = false,
            .factory = screenOf<ui::UICharacterCreatorTalents>(),
            .layout = characterTalentsLayout};
}

// Not closable, so the way out is through the Back and Finish buttons of its layout.
ScreenType screens::characterName() {
    return {.type = GUIType::CHARACTER_CREATION_NAME,
            .assetPath = "CharacterCreator/GUI_CharacterCreatorName",
            .titleKey = "_ui_title_character_name",
            .closable = false,
            .factory = screenOf<ui::UICharacterCreatorPanelName>(),
            .layout = characterNameLayout};
}

ScreenType screens::npcDataEditor() {
    return {.type = GUIType::NPC_DATA_EDITOR,
            .assetPath = "CharacterCreator/GUI_NPCDataEditor",
            .titleKey = "_ui_title_npc_editor",
            .factory = screenOf<ui::UICharacterCreator_NPCDataLoader>(),
            .layout = npcDataEditorLayout};
}

// The one entry here that names a sorting layer: it goes on the popup layer because it is opened
// on request while another screen is in use.
ScreenType screens::colorPicker() {
    return {.type = GUIType::COLOR_PICKER,
            .assetPath = "Common/GUI_ColorPicker",
            .titleKey = "_ui_title_color_picker",
            .layer = L::GUI_Popups,
            .frame = Frame::Popup,
            .factory = screenOf<ui::UIColorPicker>(),
            .layout = colorPickerLayout};
}

ScreenType screens::wardrobe() {
    return {.type = GUIType::WARDROBE,
            .assetPath = "CharacterCreator/GUI_Wardrobe",
            .titleKey = "_ui_title_wardrobe",
            .frame = Frame::Side,
            .closable = false,
            .factory = screenOf<ui::UIWardrobe>(),
            .layout = wardrobeLayout};
}

}  // namespace layout
