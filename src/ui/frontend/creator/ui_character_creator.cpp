/*
 * Runs the look editor as one screen that swaps panels through coroutines. FillData fills the
 * panel map and wires the buttons; AnimationIn starts Show, which initialises the panels and then
 * asks for Main. From there a button press goes through ShowPanel to switchTo, which moves
 * actualPanel and tells the player controller. The Panel key ties the parts together, since
 * buttonOf and panelOf turn it into members. OnComplete leads back to the team scene or on to the
 * talents screen, depending on the static return point in CEOState_CreateTeam_Extras.
 */
#include "ui/frontend/creator/ui_character_creator.h"

#include <string>

#include "base/events/event_manager.h"
#include "characters/customizer.h"
#include "characters/photocall.h"
#include "club/flow/create_team_extras.h"
#include "core/game_mode/game_mode_base.h"
#include "core/player/player_controller_base.h"
#include "core/scene/scene_loader.h"
#include "core/screens/creator_requests.h"
#include "core/screens/screen_service.h"
#include "data/characters/character_aspect.h"
#include "data/characters/owned_cloth.h"
#include "data/hub/dao.h"
#include "engine/world/animator.h"
#include "engine/world/animator_controller.h"
#include "input/input_event_manager.h"
#include "input/input_events.h"
#include "input/input_manager.h"
#include "ui/framework/console_pad.h"
#include "ui/framework/console_ui_manager.h"
#include "ui/framework/game_mode_gui_manager.h"

namespace ui {

using club::CEOState_CreateTeam_Extras;
using club::SpecialReturnPointType;
using core::GameMode_EventManager;
using Panel = characters::CharacterCreatorPanel;

namespace {

constexpr float kChangeSeconds = 0.25f;
constexpr const char* kCreatorController = "Character/AC_Player_creator";
constexpr const char* kCreatorControllerFemale = "Character/AC_Player_creator_f";

// One test serves both the hidden back button in FillData and the way out in OnComplete, so the
// two cannot disagree.
bool editingGamer() {
    SpecialReturnPointType point = CEOState_CreateTeam_Extras::specialReturnPointType;
    return point == SpecialReturnPointType::TEAM_PLAYERS_TUTORIAL ||
           point == SpecialReturnPointType::TEAM_PLAYERS_POST_TUTORIAL;
}

void closeColorPicker() {
    core::screens().open(core::ColorPickerCloseRequest{});
}

// Without a game mode or a player the event is dropped and the panel switch still ends normally.
void tellPlayer(Panel panel) {
    core::GameMode_Base* mode = core::GM::Get();
    if (core::PlayerControllerBase* player = mode ? mode->Player() : nullptr)
        player->ManageEvent(std::make_shared<characters::ChangeCustomizeMenuEvent>(panel));
}

}  // namespace

// None is left out on purpose of the loops here: they dereference buttonOf(key) and panelOf(key)
// without a null check. The order counts too, because ActivateConsolePads stops at the first
// active panel it meets.
const std::vector<Panel>& creatorPanels() {
    static const std::vector<Panel> keys{
        Panel::Main, Panel::Head,  Panel::Body,    Panel::Hair,      Panel::FaceHair, Panel::Torso,
        Panel::Legs, Panel::Shoes, Panel::Glasses, Panel::Piercings, Panel::Hat};
    return keys;
}

bool closesColorPicker(Panel panel) {
    return panel == Panel::Body || panel == Panel::Hair || panel == Panel::FaceHair ||
           panel == Panel::Torso;
}

// A character without a looks row gets nothing. A new clothing slot has to be added to this list
// before its piece is given on completion.
void giveWornClothes(int bioId) {
    DB::CCharacter_AspectPtr looks = DB::DAO::Character_Aspect->getByid(bioId);
    if (!looks) return;
    for (const DB::DbString* piece : {&looks->torso, &looks->legs, &looks->foot, &looks->hat,
                                      &looks->piercings, &looks->glasses, &looks->neck})
        DB::Cplayer_own_ClothDAO::GiveCloth(piece->str());
}

// Returns the address of the member, not its content, so a non-null result can still hold an empty
// Ref. Callers therefore test the button itself after get().
engine::Ref<engine::ui::Button>* UICharacterCreator::buttonOf(Panel panel) {
    switch (panel) {
        case Panel::Main:
            return &genderButton;
        case Panel::Head:
            return &headButton;
        case Panel::Body:
            return &bodyButton;
        case Panel::Hair:
            return &hairButton;
        case Panel::FaceHair:
            return &faceHairButton;
        case Panel::Torso:
            return &torsoButton;
        case Panel::Legs:
            return &legsButton;
        case Panel::Shoes:
            return &shoesButton;
        case Panel::Glasses:
            return &glassesButton;
        case Panel::Piercings:
            return &piercingsButton;
        case Panel::Hat:
            return &hatbutton;
        case Panel::None:
            break;
    }
    return nullptr;
}

// Follows the same two-level rule as buttonOf. A new key needs a case in both switches as well as
// its entry in creatorPanels, or bindPanels would dereference null.
engine::Ref<UICharacterCreatorPanelBase>* UICharacterCreator::panelOf(Panel panel) {
    switch (panel) {
        case Panel::Main:
            return &genderPanel;
        case Panel::Head:
            return &headPanel;
        case Panel::Body:
            return &bodyPanel;
        case Panel::Hair:
            return &hairPanel;
        case Panel::FaceHair:
            return &faceHairPanel;
        case Panel::Torso:
            return &torsoPanel;
        case Panel::Legs:
            return &legsPanel;
        case Panel::Shoes:
            return &shoesPanel;
        case Panel::Glasses:
            return &glassesPanel;
        case Panel::Piercings:
            return &piercingsPanel;
        case Panel::Hat:
            return &hatPanel;
        case Panel::None:
            break;
    }
    return nullptr;
}

// Needs the panel and button members to be set already, because the map takes copies of the Refs
// as they are now. A panel member assigned later is not seen by switchTo until this runs again.
void UICharacterCreator::bindPanels(bool closingPicker) {
    panels.clear();
    for (Panel key : creatorPanels())
        panels[key] = *panelOf(key);
    for (Panel key : creatorPanels()) {
        engine::ui::Button* button = buttonOf(key)->get();
        if (!button) continue;
        // Old listeners go first, so filling the screen again does not make one press start
        // several ShowPanel routines.
        button->onClick.removeAllListeners();
        button->onClick.addListener([this, key, closingPicker] {
            startRoutine(ShowPanel(key));
            if (closingPicker && closesColorPicker(key)) closeColorPicker();
        });
    }
    if (engine::ui::Button* complete = completedButton.get()) {
        complete->onClick.removeAllListeners();
        complete->onClick.addListener([this, closingPicker] {
            OnComplete();
            if (closingPicker) closeColorPicker();
        });
    }
    if (engine::ui::Button* back = backButton.get()) {
        back->onClick.removeAllListeners();
        back->onClick.addListener([this, closingPicker] {
            OnBackButton();
            if (closingPicker) closeColorPicker();
        });
    }
}

// Wiring comes before the animator, so the buttons work even when there is no customizer to take
// an animator from.
void UICharacterCreator::FillData() {
    bindPanels(true);
    if (engine::ui::Button* back = backButton.get()) back->gameObject().setActive(!editingGamer());
    listen(true);
    characters::Customizer* customizer = UICharacterCreatorPanelBase::playerCustomizer();
    if (customizer) changePlayerAnimator(customizer->GetAnimator(), customizer->GetSex());
}

// The flag makes repeated calls harmless: onDisable and onDestroy both pass false, and only the
// first of them removes the listener.
void UICharacterCreator::listen(bool on) {
    if (on == listening_) return;
    listening_ = on;
    if (on)
        GameMode_EventManager::AddListener<input::InputDeviceChangedEvent>(
            this, &UICharacterCreator::OnDeviceChanged);
    else
        GameMode_EventManager::RemoveListener<input::InputDeviceChangedEvent>(
            this, &UICharacterCreator::OnDeviceChanged);
}

void UICharacterCreator::changePlayerAnimator(engine::Animator* animator, int sex) {
    if (!animator) return;
    // Any value other than Female takes the default controller.
    bool female = sex == static_cast<int>(DB::SexType::Female);
    if (auto controller = engine::AnimatorController::load(female ? kCreatorControllerFemale
                                                                  : kCreatorController))
        animator->setController(controller);
    // Set after the controller swap, and also when the load gave nothing and the animator keeps
    // its old controller.
    animator->setBool("ALLOW_BLENDING", true);
}

void UICharacterCreator::Open() {
    // Cleared at each opening; otherwise a player who came back from the talents could not
    // complete the creator a second time.
    completed_ = false;
    UIScreenBase::Open();
    // Both callbacks hold a Ref to the screen and test it before use, rather than relying on a
    // bare this.
    if (ConsoleUIManager* console = ConsoleUIManager::Instance())
        console->ActivateConsoleUI(
            &gameObject(),
            [self = engine::Ref<UICharacterCreator>(this)] {
                if (self) self->ActivateConsolePads();
            },
            [self = engine::Ref<UICharacterCreator>(this)] {
                if (self) self->DeactivateConsolePads();
            });
}

void UICharacterCreator::CloseScreen() {
    ConsoleUIManager* console = ConsoleUIManager::existing();
    // Only the current owner of the console UI switches it off, so closing this screen does not
    // take the pads from another one.
    if (console && console->IsCurrentConsoleUI(&gameObject()))
        console->DeactivateConsoleUI(&gameObject());
    UIScreenBase::CloseScreen();
}

void UICharacterCreator::AnimationIn() {
    UIScreenBase::AnimationIn();
    startRoutine(Show());
}

void UICharacterCreator::onDisable() {
    listen(false);
}

// Repeats the clean-up of onDisable and CloseScreen for a screen destroyed without passing through
// them; whatever was already released is skipped by the checks.
void UICharacterCreator::onDestroy() {
    listen(false);
    ConsoleUIManager* console = ConsoleUIManager::existing();
    if (console && console->IsCurrentConsoleUI(&gameObject()))
        console->DeactivateConsoleUI(&gameObject());
    UIScreenBase::onDestroy();
}

// Hides the panels, lets one frame pass, then initialises them one after another, each awaited
// before the next starts. The shown_ flag is set only after the last Init, so a caller polling
// shown() knows the panels are built, though Main itself appears later, after the delay in
// switchTo.
engine::Routine UICharacterCreator::Show() {
    for (auto& [key, panel] : panels)
        if (panel) panel->Hide();
    co_await engine::nextFrame();
    for (auto& [key, panel] : panels)
        if (panel) co_await panel->Init();
    shown_ = true;
    startRoutine(ShowPanel(Panel::Main));
}

// The button of the chosen panel is made non-interactable, which marks it and stops a second press
// on it. All are enabled first, so the previous choice needs no remembering; None leaves all of
// them enabled.
void UICharacterCreator::ChangeVisualPanel(Panel panel) {
    for (Panel key : creatorPanels())
        if (engine::ui::Button* button = buttonOf(key)->get()) button->setInteractable(true);
    if (engine::ui::Button* button = panel == Panel::None ? nullptr : buttonOf(panel)->get())
        button->setInteractable(false);
}

engine::Routine UICharacterCreator::ShowPanel(Panel panel) {
    ChangeVisualPanel(panel);
    co_await switchTo(panel);
}

// Differs from ShowPanel in that a panel already shown is only refreshed, with no animation, delay
// or event, and in that the navigation buttons are left alone.
engine::Routine UICharacterCreator::OpenPanel(Panel panel) {
    auto found = panels.find(panel);
    UICharacterCreatorPanelBase* wanted = found == panels.end() ? nullptr : found->second.get();
    if (wanted && actualPanel.get() == wanted) {
        wanted->RefreshData();
        co_return;
    }
    co_await switchTo(panel);
}

engine::Routine UICharacterCreator::switchTo(Panel panel) {
    // The first panel has nothing to change from, so it plays no trigger, yet it still waits the
    // 0.25 seconds below.
    if (actualPanel && anim) anim->setTrigger("Change");
    co_await engine::seconds(kChangeSeconds);
    // The panel to hide is read after the wait, not before, because another switch may have
    // finished meanwhile. With Hair pressed at 0 s and Hat at 0.1 s, Hair appears at 0.25 s and
    // the Hat routine hides it at 0.35 s. Reading it earlier would leave Hair visible under Hat.
    if (UICharacterCreatorPanelBase* shownNow = actualPanel.get()) shownNow->Hide();
    auto found = panels.find(panel);
    actualPanel =
        found == panels.end() ? engine::Ref<UICharacterCreatorPanelBase>() : found->second;
    if (UICharacterCreatorPanelBase* next = actualPanel.get()) {
        // Data is refreshed before the panel becomes visible, so it does not appear with old
        // values.
        next->RefreshData();
        next->Show();
    }
    // Sent even if the key has no panel, so the player controller follows the requested key.
    tellPlayer(panel);
}

// Leaving the gamepad only drops the UI focus. Changing to it brings the screen back to Main and
// closes the picker; if Main is already up, OpenPanel merely refreshes it.
void UICharacterCreator::OnDeviceChanged(input::InputDeviceChangedEvent&) {
    if (!input::InputEventManager::IsGamePadControlled()) {
        if (GameMode_GUIManager* manager = UI::Get()) manager->ClearFocus();
        return;
    }
    startRoutine(OpenPanel(Panel::Main));
    closeColorPicker();
}

void UICharacterCreator::ActivateConsolePads() {
    for (const auto& pad : consolePads)
        if (pad) pad->SetConsolePadActive(true);
    // Shows at most one panel, the first active one in creatorPanels order. It goes around
    // switchTo because the panel is already up and needs no delay or trigger.
    for (Panel key : creatorPanels()) {
        UICharacterCreatorPanelBase* panel = panelOf(key)->get();
        if (!panel || !panel->gameObject().activeInHierarchy()) continue;
        ChangeVisualPanel(key);
        panel->Show();
        return;
    }
}

void UICharacterCreator::DeactivateConsolePads() {
    for (const auto& pad : consolePads)
        if (pad) pad->SetConsolePadActive(false);
}

void UICharacterCreator::OnComplete() {
    if (completed_) return;
    // Set before any work, so a second press while the portraits are rendered neither gives the
    // clothes nor starts the rendering again.
    completed_ = true;
    const int bioId = CEOState_CreateTeam_Extras::editingGamerId;
    giveWornClothes(bioId);
    // When editing, the scene changes only after the portraits are done, and the screen stays as
    // it is until then.
    if (editingGamer()) {
        characters::Photocall::RegeneratePhotos(
            bioId, [] { core::SceneLoader::LoadScene(core::SceneType::CEO_CREATE_TEAM); });
        return;
    }
    // Here the talents screen opens at once, below, without waiting for the portraits. The
    // callback asks for it again once they are ready.
    characters::Photocall::RegeneratePhotos(bioId, [] {
        // A player back in the creator by now is not taken to the talents again.
        GameMode_GUIManager* manager = UI::Get();
        if (manager && !manager->IsScreenOpen(GUIType::CHARACTER_CREATION))
            manager->ShowGUI(GUIType::CHARACTER_CREATOR_TALENTS);
    });
    rotateCharacter();
    if (GameMode_GUIManager* manager = UI::Get()) {
        // The talents screen is shown before this one is disabled.
        manager->ShowGUI(GUIType::CHARACTER_CREATOR_TALENTS);
        manager->DisableGUI(GUIType::CHARACTER_CREATION);
    }
}

void UICharacterCreator::rotateCharacter() {
    core::GameMode_Base* mode = core::GM::Get();
    core::PlayerControllerBase* player = mode ? mode->Player() : nullptr;
    if (!player) return;
    // Looks along the world's +X axis.
    player->transform().setRotation(engine::Quat::euler(0, 90, 0));
}

void UICharacterCreator::OnBackButton() {
    core::SceneLoader::LoadScene(core::SceneType::MAIN);
}

}  // namespace ui
