/*
 * Builds the swatches and piece boxes of the hair and facial hair panels and carries the chosen
 * colours to the character. Each panel's Init reads the same list of hair colours, makes a swatch
 * per row and body part, and then makes the piece boxes. A pressed swatch calls back into its
 * panel, which passes the colour to the customizer; the colour buttons go through FreeColour and
 * the picker screen instead. Pieces follow the path of the cloth panel's boxes, with one worn mark
 * per panel. The customizer is looked up again for each colour change, and the change is dropped
 * when there is none.
 */
#include "ui/frontend/creator/creator_hair_panels.h"

#include <string>

#include "characters/customizer.h"
#include "core/screens/creator_requests.h"
#include "core/screens/screen_service.h"
#include "data/characters/character_aspect.h"
#include "data/characters/cloth.h"
#include "data/characters/skins.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "input/input_manager.h"
#include "ui/framework/game_mode_gui_manager.h"
#include "ui/frontend/creator/creator_cloth_panel.h"

namespace ui {

namespace {

void tint(const engine::Ref<engine::ui::Image>& image, engine::Color color) {
    if (engine::ui::Image* shown = image.get()) shown->color = color;
}

// White is the start colour for a picker whose preview image is not set.
engine::Color previewColor(const engine::Ref<engine::ui::Image>& image) {
    engine::ui::Image* shown = image.get();
    return shown ? shown->color : engine::Color::white();
}

engine::GameObject& parentOr(const engine::Ref<engine::GameObject>& parent,
                             engine::GameObject& fallback) {
    return parent ? *parent.get() : fallback;
}

// Returns null when the template gives no copy. The component that came with the copy is
// preferred, as it carries the bound image; an added one has no image to tint.
UICharacterCreatorPanelHairColorBox* spawnColorBox(
    const engine::ui::WidgetTemplate& base, engine::GameObject& parent,
    const DB::CList_SkinsPtr& row, UICharacterCreatorPanelHairColorBox::Callback callback) {
    engine::GameObject* copy = base.instantiate(parent.transform());
    if (!copy) return nullptr;
    auto* box = copy->getComponent<UICharacterCreatorPanelHairColorBox>();
    if (!box) box = copy->addComponent<UICharacterCreatorPanelHairColorBox>();
    box->Init(row, std::move(callback));
    return box;
}

// The panel is passed as the base class, and the box later finds out by dynamic_cast which panel
// to tell about a press.
UICharacterCreatorPanelClothBox* spawnPieceBox(const engine::ui::WidgetTemplate& base,
                                               engine::GameObject& parent,
                                               const DB::CList_ClothPtr& cloth,
                                               UICharacterCreatorPanelBase* panel, int index) {
    engine::GameObject* copy = base.instantiate(parent.transform());
    if (!copy) return nullptr;
    auto* box = copy->getComponent<UICharacterCreatorPanelClothBox>();
    if (!box) box = copy->addComponent<UICharacterCreatorPanelClothBox>();
    box->Init(cloth, panel, index);
    return box;
}

// Without a customizer this is 0, which makes showBoxesOfSex show only the pieces meant for both
// sexes.
int characterSex() {
    characters::Customizer* customizer = UICharacterCreatorPanelBase::playerCustomizer();
    return customizer ? customizer->GetSex() : 0;
}

}  // namespace

// "ff8800" is read as "#ff8800", and "#ff8800" is read as it stands. An empty text gets no "#" and
// is left for the parser to judge.
engine::Color colorFromText(const std::string& text, engine::Color color) {
    engine::Color read;
    if (engine::tryParseHtmlColor(text.empty() || text[0] == '#' ? text : "#" + text, read))
        return read;
    return color;
}

void UICharacterCreatorPanelHairColorBox::Init(const DB::CList_SkinsPtr& row, Callback onChosen) {
    colorBD = row;
    // The swatch is painted with hex_color, while a press hands out tone_min, so the colour worn
    // can differ from the one shown.
    if (row) color = colorFromText(row->hex_color.str(), color);
    tint(colorSprite, color);
    callback = std::move(onChosen);
    selectbutton = engine::Ref<engine::ui::Button>(
        gameObject().getComponentInChildren<engine::ui::Button>(true));
    if (engine::ui::Button* button = selectbutton.get()) {
        // Without this, a second Init on the same box would make one press call the callback
        // twice.
        button->onClick.removeAllListeners();
        button->onClick.addListener(this, &UICharacterCreatorPanelHairColorBox::OnSelectedPressed);
    }
    gameObject().setActive(true);
}

void UICharacterCreatorPanelHairColorBox::OnSelectedPressed() {
    // If tone_min cannot be read, the colour read in Init is handed out instead, so a press still
    // gives a usable colour.
    if (colorBD) color = colorFromText(colorBD->tone_min.str(), color);
    if (callback) callback(color);
}

void FreeColour::pick() const {
    engine::Color start = previewColor(preview);
    // Both lambdas take copies of the preview and of apply. The callers use a temporary FreeColour
    // that is gone once pick returns, so capturing this would leave the picker with dangling
    // callbacks.
    auto applyToPreview = [preview = preview, apply = apply](engine::Color chosen) {
        tint(preview, chosen);
        if (apply) apply(chosen);
    };
    // Accepting wears the preview's colour once more.
    auto accept = [preview = preview, apply = apply](bool) {
        if (apply) apply(previewColor(preview));
    };
    core::screens().open(core::ColorPickerRequest{start, accept, applyToPreview});
    // The character wears the start colour as soon as the picker is requested, before any colour
    // has been reported back.
    if (apply) apply(start);
}

engine::Routine UICharacterCreatorPanelHair::Init() {
    InitColorPicker();
    // The lists are emptied before each fill, so that the position handed to a box counts from 0
    // again and matches its place in spawnedBoxes.
    colorBoxes.clear();
    for (const DB::CList_SkinsPtr& row : DB::CCharacter_AspectDAO::GetHairColors(false))
        SpawnAndInitColorBox(row);
    spawnedBoxes.clear();
    int position = 0;
    for (const DB::CList_ClothPtr& row : clothRowsOf(DB::ClothType::Hair, true))
        SpawnAndInitClothBox(row, position++);
    co_return;
}

void UICharacterCreatorPanelHair::InitColorPicker() {
    // The preview takes over the colour the character already has, and the picker later starts
    // from it. Without a customizer the image keeps its layout colour.
    if (characters::Customizer* customizer = playerCustomizer())
        tint(HairColorPreviewImage, customizer->GetHairColor());
    if (engine::ui::Button* button = HairColorPickButton.get()) {
        button->onClick.removeAllListeners();
        button->onClick.addListener(this, &UICharacterCreatorPanelHair::OnColorButton);
    }
}

void UICharacterCreatorPanelHair::OnColorButton() {
    // This lambda captures nothing: playerCustomizer is static and is asked at each reported
    // colour, so the callback does not depend on the panel still existing.
    FreeColour{HairColorPreviewImage,
               [](engine::Color color) {
                   if (characters::Customizer* customizer = playerCustomizer())
                       customizer->ChangeHairColor(color);
               }}
        .pick();
}

UICharacterCreatorPanelHairColorBox* UICharacterCreatorPanelHair::SpawnAndInitColorBox(
    const DB::CList_SkinsPtr& row) {
    // The callback holds a bare this, so a swatch must not be pressed after its panel is gone.
    auto* box = spawnColorBox(boxBasecolor, parentOr(boxParentColors, gameObject()), row,
                              [this](engine::Color color) { OnHairColorSelected(color); });
    if (box) colorBoxes.emplace_back(box);
    return box;
}

UICharacterCreatorPanelClothBox* UICharacterCreatorPanelHair::SpawnAndInitClothBox(
    const DB::CList_ClothPtr& cloth, int index) {
    auto* box =
        spawnPieceBox(boxBaseHair, parentOr(boxParentHairs, gameObject()), cloth, this, index);
    if (box) spawnedBoxes.emplace_back(box);
    return box;
}

// Init makes the boxes without regard to sex; this is the step that hides the pieces of the other
// one, and it has to run again when the character's sex changes.
void UICharacterCreatorPanelHair::RefreshData() {
    showBoxesOfSex(spawnedBoxes, characterSex());
}

void UICharacterCreatorPanelHair::Show() {
    UICharacterCreatorPanelBase::Show();
    focusFirstBox(spawnedBoxes);
}

// Called by the pressed box before it shows its own mark, so only the previous mark is dealt with
// here.
void UICharacterCreatorPanelHair::onClothEquipped(int newIndex) {
    moveEquippedMark(spawnedBoxes, equippedIndex, newIndex);
}

void UICharacterCreatorPanelHair::OnHairColorSelected(engine::Color color) {
    if (characters::Customizer* customizer = playerCustomizer()) customizer->ChangeHairColor(color);
}

engine::Routine UICharacterCreatorPanelFacialHair::Init() {
    // This reference serves to read the two starting colours below; later changes ask
    // playerCustomizer again.
    myCustomizer = engine::Ref<characters::Customizer>(playerCustomizer());
    if (characters::Customizer* customizer = myCustomizer.get()) {
        tint(HairColorPreviewImagesCejas, customizer->GetCejasColor());
        tint(HairColorPreviewImagesBarba, customizer->GetBarbaColor());
    }
    eyebrowBoxes.clear();
    beardBoxes.clear();
    // Emptied so that the first eyebrow swatch made below becomes the gamepad's entry point, not
    // one from an earlier run.
    firstSelectableObject = nullptr;
    for (const DB::CList_SkinsPtr& row : DB::CCharacter_AspectDAO::GetHairColors(false))
        SpawnAndInitColorBox(row);
    spawnedBoxes.clear();
    int position = 0;
    for (const DB::CList_ClothPtr& row : clothRowsOf(DB::ClothType::FacialHair, true))
        SpawnAndInitClothBox(row, position++);
    if (engine::ui::Button* button = HairColorPickButtonsCejas.get()) {
        button->onClick.removeAllListeners();
        button->onClick.addListener(this, &UICharacterCreatorPanelFacialHair::OnColorButtonCejas);
    }
    if (engine::ui::Button* button = HairColorPickButtonsBarba.get()) {
        button->onClick.removeAllListeners();
        button->onClick.addListener(this, &UICharacterCreatorPanelFacialHair::OnColorButtonBarba);
    }
    co_return;
}

// One colour row gives two swatches, one for the eyebrows and one for the beard, so 5 rows make 10
// boxes. Each is stored only if its template gave a copy, and a failed eyebrow does not stop the
// beard.
void UICharacterCreatorPanelFacialHair::SpawnAndInitColorBox(const DB::CList_SkinsPtr& row) {
    if (auto* eyebrow =
            spawnColorBox(boxBasecolorsCejas, parentOr(boxParentColorsCejas, gameObject()), row,
                          [this](engine::Color color) { OnCejasColorSelected(color); })) {
        eyebrowBoxes.emplace_back(eyebrow);
        if (!firstSelectableObject) firstSelectableObject = &eyebrow->gameObject();
    }
    if (auto* beard =
            spawnColorBox(boxBasecolorsBarba, parentOr(boxParentColorsBarba, gameObject()), row,
                          [this](engine::Color color) { OnBarbaColorSelected(color); }))
        beardBoxes.emplace_back(beard);
}

UICharacterCreatorPanelClothBox* UICharacterCreatorPanelFacialHair::SpawnAndInitClothBox(
    const DB::CList_ClothPtr& cloth, int index) {
    auto* box =
        spawnPieceBox(boxBaseFacial, parentOr(boxParentFacial, gameObject()), cloth, this, index);
    if (box) spawnedBoxes.emplace_back(box);
    return box;
}

void UICharacterCreatorPanelFacialHair::OnColorButtonCejas() {
    // Handing over OnCejasColorSelected sends picked colours down the same way as swatch presses.
    FreeColour{HairColorPreviewImagesCejas,
               [this](engine::Color color) { OnCejasColorSelected(color); }}
        .pick();
}

void UICharacterCreatorPanelFacialHair::OnColorButtonBarba() {
    FreeColour{HairColorPreviewImagesBarba,
               [this](engine::Color color) { OnBarbaColorSelected(color); }}
        .pick();
}

void UICharacterCreatorPanelFacialHair::RefreshData() {
    showBoxesOfSex(spawnedBoxes, characterSex());
}

void UICharacterCreatorPanelFacialHair::Show() {
    UICharacterCreatorPanelBase::Show();
    if (!input::InputEventManager::IsGamePadControlled() || !firstSelectableObject) return;
    if (GameMode_GUIManager* manager = UI::Get()) {
        // Focus belongs on the swatch's button. If the box has no component or no button, the box
        // object itself is focused, so the gamepad still has a place to start.
        auto* box = firstSelectableObject->getComponent<UICharacterCreatorPanelHairColorBox>();
        engine::ui::Button* button = box ? box->selectbutton.get() : nullptr;
        manager->SetFocus(button ? &button->gameObject() : firstSelectableObject.get());
    }
}

void UICharacterCreatorPanelFacialHair::onClothEquipped(int newIndex) {
    moveEquippedMark(spawnedBoxes, equippedIndex, newIndex);
}

void UICharacterCreatorPanelFacialHair::OnCejasColorSelected(engine::Color color) {
    if (characters::Customizer* customizer = playerCustomizer())
        customizer->ChangeCejasColor(color);
}

void UICharacterCreatorPanelFacialHair::OnBarbaColorSelected(engine::Color color) {
    if (characters::Customizer* customizer = playerCustomizer())
        customizer->ChangeBarbaColor(color);
}

}  // namespace ui
