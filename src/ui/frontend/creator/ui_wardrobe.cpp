/*
 * Fills six slot panels with the owned clothes and shows one at a time. FillData binds the buttons
 * and the panels map, so it has to run before AnimationIn, whose routine hides the panels, has
 * them spawn their boxes and opens the torso one. After that a slot button leads to ShowPanel,
 * which swaps actualPanel and sends the player an event naming the slot. A change of input device
 * either clears the focus or shows the current panel again.
 */
#include "ui/frontend/creator/ui_wardrobe.h"

#include <set>
#include <string>
#include <utility>

#include "base/events/event_manager.h"
#include "core/game_mode/game_mode_base.h"
#include "core/player/player_controller_base.h"
#include "core/scene/scene_loader.h"
#include "data/characters/cloth.h"
#include "data/characters/owned_cloth.h"
#include "data/hub/dao.h"
#include "input/input_event_manager.h"
#include "input/input_events.h"
#include "input/input_manager.h"
#include "ui/framework/game_mode_gui_manager.h"
#include "ui/frontend/creator/creator_cloth_panel.h"

namespace ui {

using core::GameMode_EventManager;
using Panel = characters::CharacterCreatorPanel;

std::vector<DB::CList_ClothPtr> ownedRowsOf(DB::ClothType slot) {
    std::set<std::string> owned;
    for (const auto& row : *DB::DAO::player_own_Cloth->fill())
        if (row) owned.insert(row->id.get().str());
    // Nothing owned (no saved rows yet) is an empty wardrobe; the scene is not asked for.
    if (owned.empty()) return {};
    // Slot All is exempt: it asks for the full catalogue even in the customize scene.
    const bool startingOnly = slot != DB::ClothType::All &&
                              core::SceneLoader::ActualScene() == core::SceneType::CUSTOMIZE_MENU;
    std::vector<DB::CList_ClothPtr> rows = clothRowsOf(slot, startingOnly);
    // Masks have no button of their own in the wardrobe, so they share the hat list.
    if (slot == DB::ClothType::Hat)
        for (DB::CList_ClothPtr& mask : clothRowsOf(DB::ClothType::Mask, startingOnly))
            rows.push_back(std::move(mask));
    std::vector<DB::CList_ClothPtr> out;
    // Walks the catalogue rows, not the owned ids: the result keeps the catalogue's order, and an
    // owned id without a catalogue row is dropped.
    for (DB::CList_ClothPtr& row : rows)
        if (row && owned.count(row->id.str())) out.push_back(std::move(row));
    return out;
}

engine::Routine UIWardrobePanel::Init() {
    // Only the references are cleared here; the box objects of an earlier Init are not destroyed.
    spawnedBoxes.clear();
    for (const DB::CList_ClothPtr& row : ownedRowsOf(clothType))
        SpawnAndInitClothBox(row);
    co_return;
}

UICharacterCreatorPanelClothBox* UIWardrobePanel::SpawnAndInitClothBox(
    const DB::CList_ClothPtr& cloth) {
    // Without a bound parent the boxes go directly under the panel.
    engine::GameObject* parent = boxParent ? boxParent.get() : &gameObject();
    engine::GameObject* copy = boxBase.instantiate(parent->transform());
    if (!copy) return nullptr;
    auto* box = copy->getComponent<UICharacterCreatorPanelClothBox>();
    if (!box) box = copy->addComponent<UICharacterCreatorPanelClothBox>();
    // The box gets its cloth while the copy has not yet been activated here.
    box->Init(cloth);
    copy->setActive(true);
    spawnedBoxes.emplace_back(box);
    return box;
}

void UIWardrobePanel::Show() {
    gameObject().setActive(true);
    // Needs the boxes Init has spawned, and runs on every Show, so showing a visible panel again
    // moves the focus back to its first box.
    focusFirstBox(spawnedBoxes);
}

void UIWardrobePanel::Hide() {
    gameObject().setActive(false);
}

void UIWardrobe::FillData() {
    const std::pair<Panel,
                    std::pair<engine::Ref<engine::ui::Button>*, engine::Ref<UIWardrobePanel>*>>
        table[] = {{Panel::Torso, {&torsoButton, &torsoPanel}},
                   {Panel::Legs, {&legsButton, &legsPanel}},
                   {Panel::Shoes, {&shoesButton, &shoesPanel}},
                   {Panel::Glasses, {&glassesButton, &glassesPanel}},
                   {Panel::Piercings, {&piercingsButton, &piercingsPanel}},
                   {Panel::Hat, {&hatsButton, &hatsPanel}}};
    panels.clear();
    for (const auto& [key, parts] : table) {
        panels[key] = *parts.second;
        if (engine::ui::Button* button = parts.first->get()) {
            // Clears whatever was bound before, so a second FillData does not make one click
            // switch panels twice.
            button->onClick.removeAllListeners();
            button->onClick.addListener([this, key = key] { ShowPanel(key); });
        }
    }
    if (engine::ui::Button* complete = completedButton.get()) {
        complete->onClick.removeAllListeners();
        complete->onClick.addListener(this, &UIWardrobe::OnComplete);
    }
    listen(true);
}

void UIWardrobe::listen(bool on) {
    // Makes repeated calls harmless: a second FillData adds no second listener, and onDestroy
    // after onDisable removes nothing twice. Once onDisable has run, FillData is what starts the
    // listening again.
    if (on == listening_) return;
    listening_ = on;
    if (on)
        GameMode_EventManager::AddListener<input::InputDeviceChangedEvent>(
            this, &UIWardrobe::OnDeviceChanged);
    else
        GameMode_EventManager::RemoveListener<input::InputDeviceChangedEvent>(
            this, &UIWardrobe::OnDeviceChanged);
}

void UIWardrobe::onDisable() {
    listen(false);
}

void UIWardrobe::onDestroy() {
    listen(false);
    UIScreenBase::onDestroy();
}

void UIWardrobe::AnimationIn() {
    UIScreenBase::AnimationIn();
    startRoutine(Show());
}

engine::Routine UIWardrobe::Show() {
    for (auto& [key, panel] : panels)
        if (panel) panel->Hide();
    co_await engine::nextFrame();
    // The panels are filled one after another, each awaited, so the torso panel opens only when
    // its boxes exist and can take the focus.
    for (auto& [key, panel] : panels)
        if (panel) co_await panel->Init();
    ShowPanel(Panel::Torso);
}

void UIWardrobe::ShowPanel(Panel panel) {
    if (UIWardrobePanel* shown = actualPanel.get()) shown->Hide();
    auto found = panels.find(panel);
    // A slot without an entry leaves actualPanel empty; the old panel is hidden all the same and
    // the event below still goes out.
    actualPanel = found == panels.end() ? engine::Ref<UIWardrobePanel>() : found->second;
    if (UIWardrobePanel* next = actualPanel.get()) next->Show();
    core::GameMode_Base* mode = core::GM::Get();
    if (core::PlayerControllerBase* player = mode ? mode->Player() : nullptr)
        player->ManageEvent(std::make_shared<characters::ChangeCustomizeMenuEvent>(panel));
}

void UIWardrobe::OnComplete() {
    core::SceneLoader::LoadScene(core::SceneType::HOME);
}

void UIWardrobe::OnDeviceChanged(input::InputDeviceChangedEvent&) {
    // Without a gamepad no box should stay focused; with one, the Show below gives the focus back
    // to the first box of the current panel.
    if (!input::InputEventManager::IsGamePadControlled()) {
        if (GameMode_GUIManager* manager = UI::Get()) manager->ClearFocus();
        return;
    }
    if (UIWardrobePanel* shown = actualPanel.get()) shown->Show();
}

}  // namespace ui
