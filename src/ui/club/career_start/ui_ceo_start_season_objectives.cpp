#include "ui/club/career_start/ui_ceo_start_season_objectives.h"

#include <memory>
#include <string>

#include "base/util/enum_util.h"
#include "club/flow/ceo_flow_state_events.h"
#include "club/game_mode_ceo.h"
#include "club/game_mode_ceo_team.h"
#include "core/data_manager/game_mode_data_manager.h"
#include "core/game_mode/game_mode_base.h"
#include "core/localization/locale_manager.h"
#include "core/player/player_controller_base.h"
#include "core/scene/scene_loader.h"
#include "data/league/competitions.h"
#include "ui/framework/game_mode_gui_manager.h"
#include "ui/framework/widget_setters.h"
#include "ui/framework/widgets/league_sprites.h"

namespace ui {

namespace {

void sendToPlayer(const core::BaseEventPtr& event) {
    core::GameMode_Base* mode = core::GM::Get();
    if (core::PlayerControllerBase* player = mode ? mode->Player() : nullptr)
        player->ManageEvent(event);
}

void bind(const engine::Ref<engine::ui::Button>& button, UICEOStartSeasonObjectives* page,
          void (UICEOStartSeasonObjectives::*action)()) {
    if (!button) return;
    button->onClick.removeAllListeners();
    button->onClick.addListener(page, action);
}

}  // namespace

void UICEOStartSeasonObjectives::FillData() {
    bind(backButton, this, &UICEOStartSeasonObjectives::onClickBack);
    bind(continueButton, this, &UICEOStartSeasonObjectives::onClickContinue);
    club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get();
    // The club's name is typed by the player: shown as plain text.
    setPlainText(nameTeamText, team ? team->TeamName() : std::string());
    // The shield shows once it has arrived: no white square before, or when there is none.
    setShown(teamImage.get(), false);
    if (team)
        team->GetTeamSprite(
            [self = engine::Ref<UICEOStartSeasonObjectives>(this)](int, DB::LeagueSpritePtr logo) {
                auto sprite = widgets::toSprite(logo);
                if (!self || !self->teamImage || !sprite) return;
                self->teamImage->sprite = sprite;
                setShown(self->teamImage.get(), true);
            });
    // The budget is what the club has to spend: the money the other screens show.
    core::GameMode_DataManager* data = core::DM::Get();
    setPlainText(budgetText, core::LocaleManager::formatMoney(data ? data->GetMoney() : 0.0f, 0));
    const auto leagues = DB::Ckyn_league_dataDAO::getMyCurrentLeagues();
    for (std::size_t i = 0; i < competitionsBox.size(); ++i) {
        UICEOEndSeasonCompetition* box = competitionsBox[i].get();
        if (!box) continue;
        // The club's own league, not the final stage of its family it may never reach.
        if (i < leagues.size() && leagues[i])
            box->InitForPlayedLeague(*leagues[i]);
        else
            box->DisableAll();
    }
}

void UICEOStartSeasonObjectives::onClickBack() {
    sendToPlayer(std::make_shared<club::CEONewGame_PreviousStep>());
}

void UICEOStartSeasonObjectives::onClickContinue() {
    if (core::SceneLoader::ActualScene() == core::SceneType::CEO_MANAGER_START) {
        club::GameMode_CEO::SetTeamCreated();
        sendToPlayer(std::make_shared<club::CEONewGame_NextStep>());
        return;
    }
    if (GameMode_GUIManager* manager = UI::Get())
        manager->DisableGUI(GUIType::CEO_SEASON_OBJECTIVES);
    sendToPlayer(std::make_shared<club::CEOCloseObjectivesEvent>());
}

}  // namespace ui
