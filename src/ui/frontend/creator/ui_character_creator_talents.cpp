/*
 * Offers the play profiles, then drives the name screen and starts the chosen game mode. FillData
 * either preselects the balanced profile or, when the player controller is in the CEO_Customizer
 * state, goes straight on to the name. Picking a profile changes the animation, description and
 * mark held by this screen. onClickContinue shows the name screen and registers OnComplete as its
 * finish callback, so control returns here once a name is accepted. OnComplete writes to the data
 * manager first and loads the next scene last.
 */
#include "ui/frontend/creator/ui_character_creator_talents.h"

#include <memory>
#include <string>

#include "characters/customizer.h"
#include "characters/wardrobe_events.h"
#include "club/flow/new_game_ports.h"
#include "core/data_manager/game_mode_data_manager.h"
#include "core/game_mode/game_mode_base.h"
#include "core/options/game_options.h"
#include "core/player/player_controller_base.h"
#include "core/save/save_game.h"
#include "core/scene/scene_loader.h"
#include "core/screens/screen_service.h"
#include "core/time/schedule_manager.h"
#include "data/hub/dao.h"
#include "data/story/story_catalogs.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/world/animator.h"
#include "ui/framework/canvas_loader.h"
#include "ui/framework/game_mode_gui_manager.h"
#include "ui/framework/locale_text.h"
#include "ui/frontend/creator/creator_panel_base.h"
#include "ui/frontend/creator/ui_character_creator_name.h"

namespace ui {

namespace {

constexpr const char* kCustomizerState = "CEO_Customizer";

// Changes ASCII letters only and does not depend on the locale; the result is used as an animator
// trigger, so "balanced" becomes "BALANCED".
std::string upper(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

core::PlayerControllerBase* player() {
    core::GameMode_Base* mode = core::GM::Get();
    return mode ? mode->Player() : nullptr;
}

}  // namespace

void UICharacterCreatorTalents::FillData() {
    // Starts at idle so that the balanced choice made below differs from the current profile;
    // onClickProfile would otherwise return early and set neither text nor mark.
    currentProfile = ProfileType::idle;
    namePanelScreen = nullptr;
    // The position in profileButtons is used as the ProfileType value, so the buttons have to be
    // listed in the order of the enum.
    for (int index = 0; index < static_cast<int>(profileButtons.size()); ++index)
        if (engine::ui::Button* button = profileButtons[index].get()) {
            button->onClick.removeAllListeners();
            button->onClick.addListener([this, index] { onClickProfile(index); });
        }
    if (engine::ui::Button* button = continueButton.get()) {
        button->onClick.removeAllListeners();
        button->onClick.addListener(this, &UICharacterCreatorTalents::onClickContinue);
    }
    if (engine::ui::Button* button = backButton.get()) {
        button->onClick.removeAllListeners();
        button->onClick.addListener(this, &UICharacterCreatorTalents::onClickBack);
    }
    core::PlayerControllerBase* controller = player();
    // This path skips the profile choice altogether: no animator is fetched, no profile is
    // selected and no next-step event is sent.
    if (controller && controller->GetCurrentStateName() == kCustomizerState) {
        onClickContinue();
        return;
    }
    characters::Customizer* customizer = UICharacterCreatorPanelBase::playerCustomizer();
    charAnimator = engine::Ref<engine::Animator>(customizer ? customizer->GetAnimator() : nullptr);
    firstTime = true;
    onClickProfile(static_cast<int>(ProfileType::balanced));
    if (controller)
        controller->ManageEvent(std::make_shared<characters::NextStepCustomizeMenuEvent>());
}

// Ignores the profile already chosen and indexes outside 0 to 5. On opening, index 0 against the
// current 5 passes, the enum name "balanced" gives the trigger "BALANCED", and the same lower-case
// name is the id of the template row.
void UICharacterCreatorTalents::onClickProfile(int index) {
    if (index == static_cast<int>(currentProfile)) return;
    if (index < 0 || index > static_cast<int>(ProfileType::idle)) return;
    std::string name = enumName(static_cast<ProfileType>(index));
    if (engine::Animator* animator = charAnimator.get()) {
        // Between two profiles the animator is first sent to IDLE; the first choice after opening
        // has no earlier pose to leave.
        if (!firstTime) animator->setTrigger("IDLE");
        animator->setTrigger(upper(name));
    }
    firstTime = false;
    // Clears the marks without looking up the previous one, so exactly the new profile can be
    // marked afterwards.
    for (engine::Ref<engine::ui::Image>& mark : profileSelected)
        if (engine::ui::Image* shown = mark.get()) shown->gameObject().setActive(false);
    currentProfile = static_cast<ProfileType>(index);
    template_ = DB::DAO::Templates_CreatePlayer_Profiles->getByid(DB::DbString(name));
    // Without a template row the description keeps its earlier text.
    if (TextZanth* text = panelDescription.get(); text && template_)
        text->SetKeyLabel(template_->Loco_Key_description.str());
    // There may be fewer marks than profiles, so the index is checked against this list
    // separately.
    if (index < static_cast<int>(profileSelected.size()))
        if (engine::ui::Image* shown = profileSelected[index].get())
            shown->gameObject().setActive(true);
}

void UICharacterCreatorTalents::onClickContinue() {
    if (engine::GameObject* panel = plofilePanel.get()) panel->setActive(false);
    GameMode_GUIManager* manager = UI::Get();
    if (!manager) return;
    // The hidden choice gives up the focus, so the keys move on the name screen.
    manager->ClearFocus();
    // The screen has to be shown before it is looked up, and the callback is set after that, on
    // the screen found.
    manager->ShowGUI(GUIType::CHARACTER_CREATION_NAME);
    CanvasLoader* loader = manager->GetGUI(GUIType::CHARACTER_CREATION_NAME, "");
    // A missing loader or a screen of another type gives null; namePanelScreen is then empty and
    // UpdateName leaves the name as it was.
    auto* name =
        loader ? dynamic_cast<UICharacterCreatorPanelName*>(loader->screen.get()) : nullptr;
    namePanelScreen = engine::Ref<UICharacterCreatorPanelName>(name);
    if (name) name->SetFinishButtonCallback([this] { OnComplete(); });
}

void UICharacterCreatorTalents::UpdateName() {
    core::GameMode_Base* mode = core::GM::Get();
    core::GameMode_DataManager* data = mode ? mode->DataManager() : nullptr;
    if (data && namePanelScreen) data->ChangePlayerName(namePanelScreen->GetInputFieldText());
}

void UICharacterCreatorTalents::OnComplete() {
    // Must come before the name screen is closed below, because the name is read from its input
    // field.
    UpdateName();
    core::GameMode_Base* mode = core::GM::Get();
    core::GameMode_DataManager* data = mode ? mode->DataManager() : nullptr;
    if (data) data->ChangeFavouriteProTeam(core::GameOptions::GetFavouriteTeam());
    core::screens().close(GUIType::CHARACTER_CREATION_NAME);
    if (data) {
        data->resetDayCommunication();
        data->resetDayGames();
        data->resetDayIntelligence();
        data->resetDayInitExam();
        data->resetDayInitKnowledge();
        data->resetDayInitRelation();
        data->incrementtDayDays();
    }
    // The return value is not needed, only the effect of the call. It comes after the name,
    // favourite team and day counters are set and before a scene is loaded.
    DB::SaveGame::GetSaveGameData();
    switch (core::GameMode_DataManager::getGameType()) {
        case core::GameType::AMATEUR_OPEN_MODE:
            // Of the modes handled here, only this one moves the clock, and it does so before HOME
            // is loaded.
            if (core::ScheduleManager* clock = core::ScheduleManager::Instance.get())
                clock->AddHoursHard(9, false);
            core::SceneLoader::LoadScene(core::SceneType::HOME);
            break;
        case core::GameType::HISTORY:
            core::SceneLoader::LoadScene(core::SceneType::HOME);
            break;
        case core::GameType::CEO_MODE:
            core::SceneLoader::LoadScene(core::SceneType::CEO_SELECT_TEAM);
            break;
        case core::GameType::PRO_MODE:
            // The cinematic is chosen before its scene is loaded, so the choice is already in
            // place when the scene starts.
            club::cinematicPort().setCinematicType(club::CEOCinematicType::PresentacionCEO);
            core::SceneLoader::LoadScene(core::SceneType::CEO_CINEMATICS);
            break;
        default:
            break;
    }
}

void UICharacterCreatorTalents::onClickBack() {
    core::ScreenService& service = core::screens();
    service.open(GUIType::CHARACTER_CREATION);
    service.close(GUIType::CHARACTER_CREATOR_TALENTS);
    engine::Animator* animator = charAnimator.get();
    // The animator is empty when FillData went straight to the name, and there is then no pose to
    // undo.
    if (!animator) return;
    // A trigger stays set until a transition uses it, so a pending profile trigger could still
    // fire after IDLE and leave the character in a profile pose.
    for (const char* trigger : {"AGGRESSIVE", "BALANCED", "DEFENSIVE", "WINNER"})
        animator->resetTrigger(trigger);
    animator->setTrigger("IDLE");
}

}  // namespace ui
