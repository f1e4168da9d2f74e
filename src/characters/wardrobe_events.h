#pragma once

// The events between the character creator, the wardrobe screens, the world context menu and
// the flow state that dresses a character.

#include "base/events/base_event.h"
#include "base/events/game_event.h"
#include "base/ui/gui_type_fwd.h"
#include "base/util/enum_util.h"
#include "data/characters/character_types.h"

namespace characters {

// The sections of the character creator (the creator screen's panel key).
VANTARO_ENUM(CharacterCreatorPanel, int, Main = 0, Head = 1, Body = 2, Hair = 3, FaceHair = 4,
             Torso = 5, Legs = 6, Shoes = 7, Glasses = 8, Piercings = 9, Hat = 10, None = 11);

// The creator has just changed a piece or look of that slot.
class CustomizerChangeEvent : public core::GameEvent {
  public:
    explicit CustomizerChangeEvent(DB::ClothType clothStyle) : clothStyle(clothStyle) {}
    DB::ClothType clothStyle;
};

// The creator or the wardrobe shows that panel.
class ChangeCustomizeMenuEvent : public core::BaseEvent {
  public:
    explicit ChangeCustomizeMenuEvent(CharacterCreatorPanel paneltype) : paneltype(paneltype) {}
    CharacterCreatorPanel paneltype;
};

// The creator's talents page follows the looks.
class NextStepCustomizeMenuEvent : public core::BaseEvent {};

// The context menu's wardrobe option was chosen: the screen to open.
class ClickedChangeClothEvent : public core::BaseEvent {
  public:
    explicit ClickedChangeClothEvent(ui::GUIType guiType) : guiType(guiType) {}
    ui::GUIType guiType;
};

}  // namespace characters
