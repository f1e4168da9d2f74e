/*
 * Turns catalogue rows of clothing into pressable boxes and marks the one that was pressed. The
 * panel's Init picks the rows, copies a box template for each and then filters the boxes by the
 * character's sex. A press runs from the box to the customizer, then to the owning panel, which
 * takes the mark off the box chosen before, and ends with an event that names the changed slot.
 * The free functions work on plain lists of boxes, so the hair panels use them too.
 */
#include "ui/frontend/creator/creator_cloth_panel.h"

#include <string>

#include "base/events/event_manager.h"
#include "base/util/enum_util.h"
#include "characters/customizer.h"
#include "characters/wardrobe_events.h"
#include "core/analytics/my_analytics.h"
#include "core/game_mode/game_mode_base.h"
#include "data/characters/cloth.h"
#include "data/hub/dao.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "input/input_manager.h"
#include "ui/framework/game_mode_gui_manager.h"
#include "ui/framework/locale_text.h"
#include "ui/framework/resource_sprite.h"
#include "ui/frontend/creator/creator_hair_panels.h"

namespace ui {

void UICharacterCreatorPanelClothBox::Init(const DB::CList_ClothPtr& row) {
    baseInit(row);
}

// The position must be the box's place in the panel's list, because moveEquippedMark uses it to
// find the box again.
void UICharacterCreatorPanelClothBox::Init(const DB::CList_ClothPtr& row,
                                           UICharacterCreatorPanelBase* parent, int position) {
    uiParent = engine::Ref<UICharacterCreatorPanelBase>(parent);
    index = position;
    baseInit(row);
}

void UICharacterCreatorPanelClothBox::baseInit(const DB::CList_ClothPtr& row) {
    cloth = row;
    if (TextZanth* label = nameText.get(); label && row) label->SetKeyLabel(row->loco_key.str());
    if (engine::ui::Image* picture = clothSprite.get()) {
        auto sprite = DB::CList_ClothDAO::GetStoreSprite(row);
        // A row without a shop sprite empties the picture, so the template's own image is not
        // shown for it.
        picture->sprite = sprite ? resourceSprite(sprite->path) : nullptr;
    }
    selectbutton = engine::Ref<engine::ui::Button>(
        gameObject().getComponentInChildren<engine::ui::Button>(true));
    if (engine::ui::Button* button = selectbutton.get()) {
        // Clearing first means that a box initialised twice still handles a press once.
        button->onClick.removeAllListeners();
        button->onClick.addListener(this, &UICharacterCreatorPanelClothBox::OnSelectedPressed);
    }
    showEquipped(false);
}

void UICharacterCreatorPanelClothBox::OnSelectedPressed() {
    core::MyAnalytics::LogActionEvent(core::AnalyticsActionTags::C_CREATOR,
                                      core::AnalyticsActionTags::CREATOR_CHANGE_CLOTH);
    if (characters::Customizer* customizer = UICharacterCreatorPanelBase::playerCustomizer())
        customizer->SetCloth(cloth, true);
    if (UICharacterCreatorPanelBase* parent = uiParent.get()) {
        // Only the three panels that make boxes are told, by their exact class.
        if (auto* clothPanel = dynamic_cast<UICharacterCreatorPanelCloth*>(parent))
            clothPanel->onClothEquipped(index);
        else if (auto* facial = dynamic_cast<UICharacterCreatorPanelFacialHair*>(parent))
            facial->onClothEquipped(index);
        else if (auto* hair = dynamic_cast<UICharacterCreatorPanelHair*>(parent))
            hair->onClothEquipped(index);
    }
    // The mark goes on after the panel was told. On a second press of the same box
    // moveEquippedMark has just hidden it, and this line brings it back.
    showEquipped(true);
    DB::ClothType slot = DB::ClothType::All;
    // A null row, or a bodypart that names no ClothType, is announced as All.
    if (cloth)
        slot = parseEnum<DB::ClothType>(cloth->bodypart.str(), true).value_or(DB::ClothType::All);
    characters::CustomizerChangeEvent changed(slot);
    core::GameMode_EventManager::TriggerEvent(changed);
}

void UICharacterCreatorPanelClothBox::showEquipped(bool shown) {
    if (engine::ui::Image* mark = equippedImg.get()) mark->gameObject().setActive(shown);
}

bool UICharacterCreatorPanelClothBox::equippedShown() const {
    engine::ui::Image* mark = equippedImg.get();
    return mark && mark->gameObject().activeSelf();
}

std::vector<DB::CList_ClothPtr> clothRowsOf(DB::ClothType slot, bool startingOnly) {
    // For All the startingOnly flag plays no part; it is looked at for a single slot below.
    if (slot == DB::ClothType::All)
        return DB::DAO::List_Cloth->fillIf([](const DB::CList_Cloth& row) {
            return row.bodypart.str() != "Hair" && row.bodypart.str() != "FacialHair";
        });
    std::string name(enumNameView(slot));
    return DB::DAO::List_Cloth->fillIf([&name, startingOnly](const DB::CList_Cloth& row) {
        return row.bodypart.str() == name && (!startingOnly || row.inicial == 1);
    });
}

void showBoxesOfSex(const std::vector<engine::Ref<UICharacterCreatorPanelClothBox>>& boxes,
                    int sex) {
    for (const auto& box : boxes) {
        if (!box) break;
        // A piece of sex 0 suits everyone, and a box without a piece counts the same. When the
        // character's sex is passed as 0, just those boxes stay visible.
        int pieceSex = box->cloth ? static_cast<int>(box->cloth->sex) : 0;
        box->gameObject().setActive(pieceSex == 0 || pieceSex == sex);
    }
}

void focusFirstBox(const std::vector<engine::Ref<UICharacterCreatorPanelClothBox>>& boxes) {
    if (!input::InputEventManager::IsGamePadControlled()) return;
    GameMode_GUIManager* manager = UI::Get();
    if (!manager) return;
    // Boxes that showBoxesOfSex has hidden fail activeInHierarchy, so the filter has to run first
    // for the focus to land on a fitting piece.
    for (const auto& box : boxes)
        if (box && box->selectbutton && box->selectbutton->gameObject().activeInHierarchy()) {
            manager->SetFocus(&box->selectbutton->gameObject());
            return;
        }
}

void moveEquippedMark(std::vector<engine::Ref<UICharacterCreatorPanelClothBox>>& boxes,
                      int& equippedIndex, int newIndex) {
    // The remembered index may point outside the list or at a box that is gone, so both are
    // checked. Showing the new mark is left to the pressed box.
    if (equippedIndex >= 0 && equippedIndex < static_cast<int>(boxes.size()) &&
        boxes[equippedIndex])
        boxes[equippedIndex]->showEquipped(false);
    equippedIndex = newIndex;
}

engine::Routine UICharacterCreatorPanelCloth::Init() {
    spawnedBoxes.clear();
    int position = 0;
    for (const DB::CList_ClothPtr& row : clothRowsOf(clothType, true))
        SpawnAndInitClothBox(row, position++);
    // The filter works on spawnedBoxes, so it can run only once the loop has filled them.
    RefreshData();
    co_return;
}

UICharacterCreatorPanelClothBox* UICharacterCreatorPanelCloth::SpawnAndInitClothBox(
    const DB::CList_ClothPtr& cloth, int position) {
    engine::GameObject* parent = boxParent ? boxParent.get() : &gameObject();
    engine::GameObject* copy = boxBase.instantiate(parent->transform());
    if (!copy) return nullptr;
    auto* box = copy->getComponent<UICharacterCreatorPanelClothBox>();
    // A template without the component still gives a box that can be pressed, but its label,
    // picture and mark references are empty and those parts are skipped.
    if (!box) box = copy->addComponent<UICharacterCreatorPanelClothBox>();
    box->Init(cloth, this, position);
    spawnedBoxes.emplace_back(box);
    return box;
}

void UICharacterCreatorPanelCloth::RefreshData() {
    core::GameMode_Base* mode = core::GM::Get();
    // Without a mode or a player the boxes keep their present visibility.
    if (spawnedBoxes.empty() || !mode || !mode->Player()) return;
    characters::Customizer* customizer = playerCustomizer();
    showBoxesOfSex(spawnedBoxes, customizer ? customizer->GetSex() : 0);
}

void UICharacterCreatorPanelCloth::Show() {
    UICharacterCreatorPanelBase::Show();
    focusFirstBox(spawnedBoxes);
}

void UICharacterCreatorPanelCloth::onClothEquipped(int newIndex) {
    moveEquippedMark(spawnedBoxes, equippedIndex, newIndex);
}

}  // namespace ui
