/*
 * Fills the game over screen and carries out its three choices. FillData writes the club's name
 * and the text for the reason, asks for the emblem, wires the buttons and logs the event. Team
 * offers go to the player controller as an event, reloading goes through the save game, and the
 * main menu is a scene load.
 */
#include "ui/club/career_end/ui_ceo_game_over.h"

#include <memory>
#include <string>

#include "base/util/enum_util.h"
#include "club/flow/ceo_flow_state_events.h"
#include "club/game_mode_ceo.h"
#include "club/game_mode_ceo_team.h"
#include "core/analytics/my_analytics.h"
#include "core/game_mode/game_mode_base.h"
#include "core/localization/locale_manager.h"
#include "core/player/player_controller_base.h"
#include "core/save/save_data_manager.h"
#include "core/save/save_game.h"
#include "core/scene/scene_loader.h"
#include "core/time/schedule_manager.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "ui/framework/widget_setters.h"
#include "ui/framework/widgets/league_sprites.h"

namespace ui {

namespace {

// Old listeners go first, so filling the screen again leaves one action per button and not two.
void bind(const engine::Ref<engine::ui::Button>& button, UICEOGameOver* screen,
          void (UICEOGameOver::*action)()) {
    if (!button) return;
    button->onClick.removeAllListeners();
    button->onClick.addListener(screen, action);
}

}  // namespace

void UICEOGameOver::FillData() {
    club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get();
    // The club's name is typed by the player: shown as plain text.
    setPlainText(teamName, team ? team->TeamName() : std::string());
    // The emblem shows once it has arrived: no white square before, or when there is none.
    setShown(teamLogo.get(), false);
    if (team)
        team->GetTeamSprite(
            [self = engine::Ref<UICEOGameOver>(this)](int, DB::LeagueSpritePtr logo) {
                auto sprite = widgets::toSprite(logo);
                // The emblem may arrive after FillData has returned, when the screen or its image
                // is gone, so the lambda holds a Ref and tests it.
                if (!self || !self->teamLogo || !sprite) return;
                self->teamLogo->sprite = sprite;
                setShown(self->teamLogo.get(), true);
            });
    // The key is the prefix plus the enum's name, so each game over type needs a literal under
    // exactly that name.
    setText(descriptionText,
            core::LocaleManager::getLiteral("_ui_ceo_gameover_" +
                                            enumName(club::GameMode_CEO::GetGameOverType())));
    bind(teamOffersButton, this, &UICEOGameOver::TeamOffersButton);
    bind(reloadGameButton, this, &UICEOGameOver::LoadGameButton);
    bind(mainMenuButton, this, &UICEOGameOver::MainMenuButton);
    // Without a game id there is no slot to reload: the button would reset and load nothing.
    if (reloadGameButton) reloadGameButton->setInteractable(!DB::SaveGame::GameID().empty());
    // Logged on each fill, with 0 minutes when there is no schedule manager.
    core::ScheduleManager* clock = core::ScheduleManager::Instance.get();
    core::MyAnalytics::LogActionEvent(core::AnalyticsActionTags::GAME_OVER,
                                      clock ? clock->getCurrentTickTimeInMinutes() : 0.0f);
}

void UICEOGameOver::TeamOffersButton() {
    core::GameMode_Base* mode = core::GM::Get();
    // With no game mode or no player the press does nothing.
    if (core::PlayerControllerBase* player = mode ? mode->Player() : nullptr)
        player->ManageEvent(std::make_shared<club::CEOSeasonEnd_ShowTeamOffersEvent>());
}

void UICEOGameOver::LoadGameButton() {
    const std::string& gameId = DB::SaveGame::GameID();
    DB::ISaveDataManager* saves = DB::SaveDataManager::Instance();
    // The id is tested again here, since the button's state was set when the screen was filled.
    if (gameId.empty() || !saves) return;
    DB::SaveGame::LoadSlotFilename(saves->GetSaveDataPath(gameId));
}

void UICEOGameOver::MainMenuButton() {
    core::SceneLoader::LoadScene(core::SceneType::MAIN, false);
}

}  // namespace ui
