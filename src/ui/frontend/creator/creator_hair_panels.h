/*
 * Declares two panels that share one design: layout-bound references say where copies go and which
 * template to copy, and the vectors keep what was made from them. Init fills the vectors,
 * RefreshData filters the pieces by sex, and Show moves the gamepad focus onto them. Colours reach
 * the character through callbacks, either from a swatch or from FreeColour.
 */
#pragma once

// The creator's hair and facial hair panels: pieces, swatches of the basic hair colours and a
// free colour through the colour picker, for hair, eyebrows and beard.

#include <functional>
#include <vector>

#include "data/hub/table_fwd.h"
#include "engine/core/color.h"
#include "engine/core/object.h"
#include "engine/ui/widget_template.h"
#include "ui/frontend/creator/creator_panel_base.h"

namespace engine::ui {
class Button;
class Image;
}  // namespace engine::ui

namespace ui {

// A forward declaration is enough here, because the panels hold these boxes only through Ref and
// pointers.
class UICharacterCreatorPanelClothBox;

// Reads an HTML colour text ("#" added when missing); a text it cannot read keeps `color`.
engine::Color colorFromText(const std::string& text, engine::Color color);

class UICharacterCreatorPanelHairColorBox : public engine::Component {
  public:
    using Callback = std::function<void(engine::Color)>;

    // May be null; the box then keeps its default colour.
    DB::CList_SkinsPtr colorBD;
    engine::Ref<engine::ui::Image> colorSprite;
    // Not set by the layout: Init looks the button up among the box's own objects.
    engine::Ref<engine::ui::Button> selectbutton;
    Callback callback;
    // Painted on the swatch by Init and replaced by the row's other tone on a press; it is also
    // the fallback when a colour text cannot be read.
    engine::Color color = engine::Color::white();

    // Sets the data, paints the swatch, connects the button and makes the box active, so a copy of
    // an inactive template becomes visible.
    void Init(const DB::CList_SkinsPtr& row, Callback onChosen);
    void OnSelectedPressed();
};

// A free colour for one look colour: the picker starts from the preview's colour, which every
// reported colour tints and the character wears.
struct FreeColour {
    engine::Ref<engine::ui::Image> preview;
    // May be empty; the picker then changes nothing but the preview.
    std::function<void(engine::Color)> apply;
    void pick() const;
};

class UICharacterCreatorPanelHair : public UICharacterCreatorPanelBase {
  public:
    engine::Ref<engine::GameObject> boxParentColors;
    engine::ui::WidgetTemplate boxBasecolor;
    engine::Ref<engine::ui::Button> HairColorPickButton;
    engine::Ref<engine::ui::Image> HairColorPreviewImage;
    engine::Ref<engine::GameObject> boxParentHairs;
    engine::ui::WidgetTemplate boxBaseHair;
    // In spawn order: a box's index is its place here, so sorting or erasing entries would move
    // the worn mark to the wrong box.
    std::vector<engine::Ref<UICharacterCreatorPanelClothBox>> spawnedBoxes;
    std::vector<engine::Ref<UICharacterCreatorPanelHairColorBox>> colorBoxes;
    // Place of the box pressed last. It starts at 0 before any press, which only means that the
    // first press hides a mark already hidden.
    int equippedIndex = 0;

    engine::Routine Init() override;
    void RefreshData() override;
    void Show() override;
    void InitColorPicker();
    void OnColorButton();
    UICharacterCreatorPanelHairColorBox* SpawnAndInitColorBox(const DB::CList_SkinsPtr& row);
    UICharacterCreatorPanelClothBox* SpawnAndInitClothBox(const DB::CList_ClothPtr& cloth,
                                                          int index);
    void onClothEquipped(int newIndex);
    void OnHairColorSelected(engine::Color color);
};

class UICharacterCreatorPanelFacialHair : public UICharacterCreatorPanelBase {
  public:
    engine::Ref<engine::GameObject> boxParentColorsCejas;
    engine::ui::WidgetTemplate boxBasecolorsCejas;
    engine::Ref<engine::ui::Button> HairColorPickButtonsCejas;
    engine::Ref<engine::ui::Image> HairColorPreviewImagesCejas;
    engine::Ref<engine::GameObject> boxParentColorsBarba;
    engine::ui::WidgetTemplate boxBasecolorsBarba;
    engine::Ref<engine::ui::Button> HairColorPickButtonsBarba;
    engine::Ref<engine::ui::Image> HairColorPreviewImagesBarba;
    engine::Ref<engine::GameObject> boxParentFacial;
    engine::ui::WidgetTemplate boxBaseFacial;
    std::vector<engine::Ref<UICharacterCreatorPanelClothBox>> spawnedBoxes;
    // Runs parallel to beardBoxes, one entry per colour row, as long as both templates give a
    // copy.
    std::vector<engine::Ref<UICharacterCreatorPanelHairColorBox>> eyebrowBoxes;
    std::vector<engine::Ref<UICharacterCreatorPanelHairColorBox>> beardBoxes;
    // The first eyebrow swatch, where Show puts the gamepad focus; empty when no swatch was made.
    engine::Ref<engine::GameObject> firstSelectableObject;
    int equippedIndex = 0;
    // Set at the start of Init and used there for the previews' first colours.
    engine::Ref<characters::Customizer> myCustomizer;

    engine::Routine Init() override;
    void RefreshData() override;
    void Show() override;
    void OnColorButtonCejas();
    void OnColorButtonBarba();
    void SpawnAndInitColorBox(const DB::CList_SkinsPtr& row);
    UICharacterCreatorPanelClothBox* SpawnAndInitClothBox(const DB::CList_ClothPtr& cloth,
                                                          int index);
    void onClothEquipped(int newIndex);
    void OnCejasColorSelected(engine::Color color);
    void OnBarbaColorSelected(engine::Color color);
};

}  // namespace ui
