#pragma once

// The pieces of one cloth slot in the character creator, and the piece box the creator's
// hair panels and the wardrobe share.

#include <vector>

#include "data/characters/character_types.h"
#include "data/hub/table_fwd.h"
#include "engine/core/object.h"
#include "engine/ui/widget_template.h"
#include "ui/frontend/creator/creator_panel_base.h"

namespace engine::ui {
class Button;
class Image;
}  // namespace engine::ui

namespace ui {

class TextZanth;

class UICharacterCreatorPanelClothBox : public engine::Component {
  public:
    DB::CList_ClothPtr cloth;
    engine::Ref<TextZanth> nameText;
    engine::Ref<engine::ui::Image> clothSprite;
    engine::Ref<engine::ui::Image> equippedImg;
    engine::Ref<engine::ui::Button> selectbutton;
    engine::Ref<UICharacterCreatorPanelBase> uiParent;
    int index = 0;

    // The wardrobe's form: no panel is told of the choice.
    void Init(const DB::CList_ClothPtr& row);
    void Init(const DB::CList_ClothPtr& row, UICharacterCreatorPanelBase* parent, int position);
    void baseInit(const DB::CList_ClothPtr& row);
    void OnSelectedPressed();

    void showEquipped(bool shown);
    bool equippedShown() const;
};

// Rows of a slot, in catalogue order: every piece but hair and facial hair for All, else the
// pieces of the slot, the starting ones only when asked.
std::vector<DB::CList_ClothPtr> clothRowsOf(DB::ClothType slot, bool startingOnly);
// Shows the boxes whose piece is for both sexes or for that one.
void showBoxesOfSex(const std::vector<engine::Ref<UICharacterCreatorPanelClothBox>>& boxes,
                    int sex);
// Gives the gamepad focus to the first box whose button is shown.
void focusFirstBox(const std::vector<engine::Ref<UICharacterCreatorPanelClothBox>>& boxes);

class UICharacterCreatorPanelCloth : public UICharacterCreatorPanelBase {
  public:
    DB::ClothType clothType = DB::ClothType::All;
    engine::Ref<engine::GameObject> boxParent;
    engine::ui::WidgetTemplate boxBase;
    std::vector<engine::Ref<UICharacterCreatorPanelClothBox>> spawnedBoxes;
    int equippedIndex = 0;

    engine::Routine Init() override;
    void RefreshData() override;
    void Show() override;
    UICharacterCreatorPanelClothBox* SpawnAndInitClothBox(const DB::CList_ClothPtr& cloth,
                                                          int index);
    void onClothEquipped(int newIndex);
};

// Hides the mark of the box last chosen in a panel and remembers the new one.
void moveEquippedMark(std::vector<engine::Ref<UICharacterCreatorPanelClothBox>>& boxes,
                      int& equippedIndex, int newIndex);

}  // namespace ui
