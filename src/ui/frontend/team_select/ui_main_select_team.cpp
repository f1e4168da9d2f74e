/*
 * Lets the player step through the licensed teams and store one as the favourite. Init loads the
 * list, shows the first team and wires the input: bumpers under a pad, clicks on the arrow buttons
 * otherwise, with the arrow keys read in update. A step moves the index in onClickNextTeam, and
 * changeTeam then refreshes the name, logo and line-up from `currentTeam`. Accepting saves the
 * team's id and tells the title mode to go on. onDisable takes back the bumper callbacks and the
 * pad focus and empties the line-up.
 */
#include "ui/frontend/team_select/ui_main_select_team.h"

#include <string>

#include "core/analytics/my_analytics.h"
#include "core/game_mode/game_mode_main_menu.h"
#include "core/options/game_options.h"
#include "data/hub/dao.h"
#include "data/world/init_teams.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/render/render_texture.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/world/camera.h"
#include "input/input_event_manager.h"
#include "input/pad_buttons.h"
#include "ui/framework/console_ui_manager.h"
#include "ui/framework/game_mode_gui_manager.h"
#include "ui/framework/widget_setters.h"
#include "ui/framework/widgets/league_sprites.h"
#include "ui/frontend/team_select/team_select_render.h"

namespace ui {

namespace {

using input::InputEventManager;

// Old listeners go first, so running Init again does not make one click act twice. This drops
// listeners added elsewhere as well.
void rebind(engine::ui::Button* button, std::function<void()> action) {
    if (!button) return;
    button->onClick.removeAllListeners();
    button->onClick.addListener(std::move(action));
}

void showGlyph(const engine::Ref<engine::GameObject>& object, bool left) {
    if (!object) return;
    if (auto* image = object->getComponentInChildren<engine::ui::Image>(true))
        image->sprite = GameMode_GUIManager::GetButtonSprite(input::ButtonsNavTop::Gui_Tab_B, left);
}

// Null when there is no current mode or it is not the title's, so each caller tests the result.
core::GameMode_MainMenu* titleMode() {
    return dynamic_cast<core::GameMode_MainMenu*>(core::GameMode_Base::Get());
}

}  // namespace

void UIMainSelectTeam::Init() {
    teams = DB::DAO::Ceo_List_Init_Teams_Data->fillByreal_licence(1);
    teamIndex = 0;
    // The title mode is told even though nothing was chosen, so that it does not wait for an
    // Accept that cannot come. Returning here leaves the buttons unwired, and the null
    // `currentTeam` makes changeTeam and onClickAccept do nothing.
    if (teams.empty()) {
        // The game data offers no team to choose: the menu opens without a favourite.
        currentTeam = nullptr;
        engine::Log::warning("No licensed team to choose as the favourite team");
        if (core::GameMode_MainMenu* mode = titleMode()) mode->teamSelected();
        return;
    }
    currentTeam = teams.front();
    // Handing over the texture once is enough: later teams are drawn into the same target. Without
    // a render or camera the picture is left as it is and the choice still works.
    if (teamMembers)
        if (TeamSelectRender* render = TeamSelectRender::Get())
            if (engine::Camera* camera = render->getCam())
                teamMembers->renderTexture = camera->targetTexture;
    changeTeam();

    const bool pad = InputEventManager::IsGamePadControlled();
    ShowGamepadIcons(pad);
    if (pad) {
        listenToBumpers(true);
        // The choice's pads answer while it is on top of the pad focus.
        if (ConsoleUIManager* console = ConsoleUIManager::Instance())
            console->ActivateConsoleUI(&gameObject());
    } else {
        rebind(prevButton.get(), [this] { OnLeftTeam(); });
        rebind(nextButton.get(), [this] { OnRightTeam(); });
    }
    rebind(acceptButton.get(), [this] { onClickAccept(); });
    // Forgets the navigation applied last, so the next update sets it on the buttons again
    // whichever control is in use.
    navigationByKeys_.reset();
}

void UIMainSelectTeam::applyNavigation(bool byKeys) {
    // An empty optional equals neither true nor false, so the first call after Init passes; after
    // that only a change between keys and pad does.
    if (navigationByKeys_ == byKeys) return;
    navigationByKeys_ = byKeys;
    using engine::ui::Navigation;
    using Target = engine::Ref<engine::ui::Selectable>;
    // By keys, left and right switch teams (update): they do not also walk the focus, which goes
    // down from an arrow to Accept and back up. The pad walks it freely: its bumpers switch.
    const Target accept(acceptButton.get()), previous(prevButton.get());
    const Navigation free{};
    for (engine::ui::Button* arrow : {prevButton.get(), nextButton.get()})
        if (arrow)
            arrow->navigation =
                byKeys ? Navigation{Navigation::Mode::Explicit, {}, accept, {}, {}} : free;
    // Up from Accept leads to the previous arrow, even when the focus came down from the next one.
    if (acceptButton)
        acceptButton->navigation =
            byKeys ? Navigation{Navigation::Mode::Explicit, previous, {}, {}, {}} : free;
}

void UIMainSelectTeam::changeTeam() {
    if (!currentTeam) return;
    const DB::CCeo_List_Init_Teams_Data& team = *currentTeam;
    std::vector<int> ids;
    for (const auto& contract : DB::DAO::Ceo_List_Init_team_members->fillByid_team(team.id))
        if (contract) ids.push_back(contract->id_gamer);
    if (teamName) teamName->setPlainText(DB::CCeo_List_Init_Teams_DataDAO::getName(team));
    // The callback holds its own copy of the logo reference and not `this`, so it can run after
    // the choice is gone: it then finds the reference empty and returns.
    DB::CCeo_List_Init_Teams_DataDAO::getTeamIcon(
        team, [logo = teamLogo](int, DB::LeagueSpritePtr sprite) {
            if (!logo) return;
            // A logo without a picture is not drawn as a blank square.
            auto shown = widgets::toSprite(sprite);
            logo->sprite = shown;
            logo->gameObject().setActive(shown && shown->texture);
        });
    if (TeamSelectRender* render = TeamSelectRender::Get())
        render->GenerateTeamRecording(ids, team);
}

void UIMainSelectTeam::onClickNextTeam(int step) {
    if (teams.empty()) return;
    const int count = static_cast<int>(teams.size());
    // Stepping past either end lands on the opposite end. With six teams, index 5 and step 1 give
    // 6 and so 0, while index 0 and step -1 give 5. This is no modulo: a step of 3 from index 4
    // also lands on 0.
    teamIndex += step;
    if (teamIndex < 0)
        teamIndex = count - 1;
    else if (teamIndex >= count)
        teamIndex = 0;
    currentTeam = teams[static_cast<size_t>(teamIndex)];
    changeTeam();
}

void UIMainSelectTeam::ShowGamepadIcons(bool show) {
    if (!UI::Get()) return;
    setShown(_iconLeft, show);
    setShown(_iconRight, show);
    if (show) {
        showGlyph(_iconLeft, true);
        showGlyph(_iconRight, false);
    }
    setShown(acceptGlyph, show);
}

void UIMainSelectTeam::onClickAccept() {
    if (!currentTeam) return;
    // Stored before the title mode is told, so whatever teamSelected starts already finds the new
    // favourite.
    core::GameOptions::SetFavouriteTeam(currentTeam->id);
    if (core::GameMode_MainMenu* mode = titleMode()) mode->teamSelected();
    core::MyAnalytics::LogActionEvent(core::AnalyticsActionTags::PRO_TEAM_SELECTED,
                                      currentTeam->name.str());
}

void UIMainSelectTeam::listenToBumpers(bool on) {
    // The flag makes repeated calls harmless: a second Init adds no second pair of callbacks, and
    // onDisable can switch off without knowing whether a pad was in use.
    if (on == listeningToBumpers_) return;
    listeningToBumpers_ = on;
    // The callbacks are made anew on each call, so removal depends on their matching the added
    // ones by object and method.
    auto right = input::InputCallback<>::of(this, &UIMainSelectTeam::OnRightTeam);
    auto left = input::InputCallback<>::of(this, &UIMainSelectTeam::OnLeftTeam);
    if (on) {
        InputEventManager::OnTabBRight.add(right);
        InputEventManager::OnTabBLeft.add(left);
    } else {
        InputEventManager::OnTabBRight.remove(right);
        InputEventManager::OnTabBLeft.remove(left);
    }
}

void UIMainSelectTeam::update() {
    const bool pad = InputEventManager::IsGamePadControlled();
    applyNavigation(!pad);
    // Under a pad the bumper callbacks switch teams, so the keys are not read.
    if (teams.empty() || pad) return;
    // Only while the keys are on this choice (or on nothing), not on a screen opened over it.
    if (engine::ui::EventSystem* system = engine::ui::EventSystem::current())
        if (engine::GameObject* focused = system->currentSelectedGameObject();
            focused && !focused->transform().isChildOf(transform()))
            return;
    if (engine::Input::getKeyDown(engine::KeyCode::LeftArrow)) OnLeftTeam();
    if (engine::Input::getKeyDown(engine::KeyCode::RightArrow)) OnRightTeam();
}

// The bumper events outlive this object's active time, so its callbacks have to be removed here.
// The pad focus is given up only while this choice holds it, which leaves a screen that has taken
// it since undisturbed.
void UIMainSelectTeam::onDisable() {
    TeamSelectRender::Clear();
    listenToBumpers(false);
    ConsoleUIManager* console = ConsoleUIManager::existing();
    if (console && console->IsCurrentConsoleUI(&gameObject()))
        console->DeactivateConsoleUI(&gameObject());
}

}  // namespace ui
