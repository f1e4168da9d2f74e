/*
 * Fills the competition-start alert and reports the player's choice to the night's flow. Viewing
 * and closing both end in answer, which sends a CEOTeamSleepFinishEvent with a league id, or 0 for
 * none.
 */
#include "ui/club/competition/ui_ceo_alert_start_competition.h"

#include <memory>

#include "club/flow/ceo_flow_state_events.h"
#include "club/flow/ceo_state_team_sleep.h"
#include "club/flow/player_controller_ceo.h"
#include "core/game_mode/game_mode_base.h"
#include "core/localization/locale_manager.h"
#include "data/league/competitions.h"
#include "data/league/fixtures.h"
#include "engine/core/random.h"
#include "engine/ui/selectable.h"
#include "ui/framework/resource_sprite.h"
#include "ui/framework/widget_setters.h"

namespace ui {

void UICEOAlertStartCompetition::Init(const club::GameMode_CEO::MessageInfo& message) {
    // Allows one new answer each time the alert is filled; otherwise a reused alert would ignore
    // its buttons.
    answered_ = false;
    setPlainText(nameText.get(), message.competitionName);
    if (logoImage) logoImage->sprite = namedSprite(message.leagueIconSprite.path);
    if (trophyImage) trophyImage->sprite = namedSprite(message.trophySprite.path);
    // A draw other than 1 or 2 selects the third description.
    const int drawn = engine::Random::Range(1, 4);
    const std::string& key = drawn == 1   ? description_key_1
                             : drawn == 2 ? description_key_2
                                          : description_key_3;
    if (descriptionText) descriptionText->setText(core::LocaleManager::getLiteral(key));
    club::CEOState_TeamSleep::hasStartCompetition = false;
}

void UICEOAlertStartCompetition::ShowData() {
    if (!viewButton) return;
    // Clearing first keeps a repeated ShowData from stacking listeners.
    viewButton->onClick.removeAllListeners();
    viewButton->onClick.addListener(this, &UICEOAlertStartCompetition::onClickView);
}

void UICEOAlertStartCompetition::onClickView() {
    // The league comes from the club's next match, not from the message; without a match this
    // answers 0, like closing.
    auto match = DB::Ckyn_league_dataDAO::getMyNextMatch();
    answer(match ? match->idLeague : 0);
}

void UICEOAlertStartCompetition::CloseScreen() {
    answer(0);
}

void UICEOAlertStartCompetition::answer(int leagueId) {
    if (answered_) return;
    // Set before closing, so a call arriving while the screen closes returns at once.
    answered_ = true;
    UIScreenBase::CloseScreen(false);
    if (core::GameMode_Base* mode = core::GM::Get())
        if (club::PlayerControllerCEO* controller = mode->PlayerCEO())
            controller->ManageEvent(std::make_shared<club::CEOTeamSleepFinishEvent>(leagueId));
}

}  // namespace ui
