/*
 * Shows the club's chance to win, term by term, and plays the whole match on one press. ShowData
 * settles which set-up to use, fills both team boxes, has the simulator work out the chances,
 * writes them and then hides what the club has not scouted. OnContinueButtonClicked simulates the
 * match, books the result, hands it to the result screen and replaces the pre-match screens with
 * it. While enabled, the screen also holds the console focus.
 */
#include "ui/club/prematch/ui_ceo_prematch_autoresolve.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/ui/gui_type.h"
#include "base/util/enum_util.h"
#include "club/flow/ceo_state_play_match.h"
#include "club/game_mode_ceo_history.h"
#include "club/game_mode_ceo_team.h"
#include "core/localization/locale_manager.h"
#include "core/sound/sound_manager.h"
#include "data/catalogs/missions.h"
#include "data/league/teams.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "match/ceo_game_info.h"
#include "match/kyn_match_simulator.h"
#include "match/kyn_next_match_info.h"
#include "match/match_records.h"
#include "ui/club/match/match_result_screen_port.h"
#include "ui/club/prematch/prematch_scouting_info.h"
#include "ui/framework/console_ui_manager.h"
#include "ui/framework/game_mode_gui_manager.h"
#include "ui/framework/widget_setters.h"
#include "ui/framework/widgets/league_sprites.h"
#include "ui/framework/widgets/widget_icons.h"

namespace ui {

using Screen = UICEOPrematchAutoresolve;
using Item = UICEOPrematchAutoresolveTeamItem;
using core::LocaleManager;
using match::CEOGameInfo;
using match::KYNMatchSimulator;

namespace {

void setLabel(const engine::Ref<engine::ui::Text>& label, const std::string& text) {
    if (label) label->setText(text);
}

// Rounds to no decimals for display only; the chance fields keep their full values.
std::string percent(float value) {
    return LocaleManager::formatNumberShort(value, 0) + "%";
}

// "+" before a term of 0 or more; a negative one shows its own minus.
std::string signedPercent(float value) {
    // For example 5 gives "+5%", 0 gives "+0%" and -3 gives "-3%".
    return (value >= 0 ? "+" : "") + percent(value);
}

// The GUI manager's colour has priority; the widget colours serve only while there is no manager.
engine::Color levelColor(const std::string& key) {
    if (GameMode_GUIManager* manager = UI::Get()) return manager->GetGUIColor(key);
    return widgets::interfaceColor(key);
}

bool matchEndCompleted() {
    return club::GameMode_CEOHistory::isMissionCompleted(DB::CEOMissions::MATCH_END);
}

}  // namespace

void Item::Init(DB::Ckyn_team_dataPtr _team, bool isMyTeam) {
    team = std::move(_team);
    if (team) {
        // Team names are the player's own texts.
        if (teamName) teamName->setPlainText(DB::Ckyn_team_dataDAO::getTeamName(*team));
        widgets::requestTeamEmblem(*team, teamIcon.get());
    }

    auto* next = match::KYNNextMatchInfo::Instance();
    auto* club = club::GameMode_CEOTeam::Get();
    int training = next ? next->GetUnlockedStatBonus(!isMyTeam) : 0;
    int initiative = 0;
    if (isMyTeam)
        initiative = club ? club->getIniciativeLevel() : 0;
    else
        initiative = next ? next->getCeoRivalIniciative() : 0;
    setLabel(trainingLevelText, LocaleManager::formatNumber(training, 0));
    setLabel(iniciativeLevelText, LocaleManager::formatNumber(initiative, 0));

    if (teamAverageText) {
        // The average is cut to a whole number before the bonus is added: 71.8 with a bonus of 3
        // shows 74, where rounding the sum of 74.8 could show 75.
        float average = team ? std::trunc(DB::Ckyn_team_dataDAO::getTeamSkillsAvg(*team, true)) : 0;
        // getRelativeStatBonus takes true for the rival, hence the negated flag.
        int bonus = next ? next->getRelativeStatBonus(!isMyTeam) : 0;
        teamAverageText->setText(
            LocaleManager::formatNumberShort(average + static_cast<float>(bonus), 0));
    }

    // The club's own values are shown whatever has been scouted. For each item the panel and its
    // marker get opposite states, so they are not both visible.
    bool trainingSeen = isMyTeam || prematch_scouting::seesRivalTraining();
    setShown(trainingKnownPanel, trainingSeen);
    setShown(unknownTrainingGO, !trainingSeen);
    bool initiativeHidden = !isMyTeam && !prematch_scouting::seesRivalInitiative();
    setShown(unknownInitiativeGO, initiativeHidden);
    setShown(iniciativeKnownPanel, !initiativeHidden);
}

// Only stores the set-up, so it has to come before ShowData; a null here makes ShowData fall back
// to the simulator's.
void Screen::Init(match::CEOMatchDataPtr _matchData) {
    matchData = std::move(_matchData);
}

void Screen::ShowData() {
    continued_ = false;
    // Opened without a set-up (from the match's info screen): the match being prepared.
    if (!matchData) matchData = KYNMatchSimulator::matchData;
    // Without a set-up there is no match to show or to play.
    if (!matchData) return;
    if (continueButton) {
        engine::Ref<Screen> self(this);
        // Earlier listeners go first: ShowData runs again on a later showing, and handlers would
        // otherwise pile up on the button.
        continueButton->onClick.removeAllListeners();
        continueButton->onClick.addListener([self] {
            if (self) self->OnContinueButtonClicked();
        });
    }
    if (myTeamItem) myTeamItem->Init(matchData ? matchData->myTeam : nullptr, true);
    if (rivalTeamItem) rivalTeamItem->Init(matchData ? matchData->rivalTeam : nullptr, false);
    // The chances must be worked out before FillChances and the slider below, which read the
    // stored fields.
    CalculateChances();
    FillChances();
    if (averageSlider) {
        // A bar to read, not to drag.
        averageSlider->setInteractable(false);
        // The bar ends at 100 because averageChance is a percentage; the lower end stays as the
        // slider has it.
        averageSlider->setRange(averageSlider->minValue(), 100);
        averageSlider->setValue(averageChance);
    }
    setVisibility();
}

void Screen::AfterOpen() {
    if (continueButton) continueButton->select();
}

// Only the total is limited to 0 to 100, so 108 becomes 100 and -4 becomes 0. The terms keep their
// sign, which signedPercent shows.
void Screen::CalculateChances() {
    averageChance = KYNMatchSimulator::CalculateAutoresolveChanceAverage();
    trainingChance = KYNMatchSimulator::CalculateAutoresolveChanceTraining();
    initiativeChance = KYNMatchSimulator::CalculateAutoresolveChanceInitiative();
    tacticChance = KYNMatchSimulator::CalculateAutoresolveChanceTactic();
    totalChance = std::clamp(KYNMatchSimulator::CalculateAutoresolveChanceTotal(), 0.0f, 100.0f);
}

void Screen::FillChances() {
    setLabel(averageWinchanceText, percent(averageChance));
    setLabel(trainingWinchanceText, signedPercent(trainingChance));
    setLabel(initiativeWinchanceText, signedPercent(initiativeChance));
    setLabel(tacticWinchanceScoutedBonusText, signedPercent(tacticChance));
    if (!totalWinchanceText) return;
    // The total appears as a verdict, not as a number. The level picks the text, and its
    // enumerator name is the colour key, so renaming an enumerator also changes which colour is
    // looked up.
    auto level = CEOGameInfo::calculeMatchPreparation(totalChance);
    totalWinchanceText->setText(CEOGameInfo::getMatchPreparationLocale(level));
    totalWinchanceText->color = levelColor(std::string(enumNameView(level)));
}

void Screen::setVisibility() {
    bool tacticSeen = prematch_scouting::seesRivalTactic();
    setShown(tacticScoutedGO, tacticSeen);
    setShown(tacticWinchanceNotScoutedGO, !tacticSeen);
    // The total needs all three scouted: with tactic and training known but initiative not, the
    // marker takes its place.
    bool totalSeen = tacticSeen && prematch_scouting::seesRivalTraining() &&
                     prematch_scouting::seesRivalInitiative();
    // Before the first match's end the tactic does not count, and the total is always shown.
    if (!matchEndCompleted()) {
        setShown(tacticPanelGO, false);
        totalSeen = true;
    }
    if (totalWinchanceText) totalWinchanceText->gameObject().setActive(totalSeen);
    setShown(totalWinchanceHiddenGO, !totalSeen);
}

void Screen::OnContinueButtonClicked() {
    if (continued_) return;
    // Set before anything is played, so that a second press during the same showing can't simulate
    // and book another match. ShowData clears it.
    continued_ = true;
    club::CEOState_PlayMatch::bonusPoints = match::MatchBonusPoints{};
    KYNMatchSimulator* simulator = KYNMatchSimulator::Instance();
    match::MatchCEOResult result = simulator->SimulateAllMatch();
    // The set-up shown on the screen goes first, then the simulator's. With neither, the result is
    // not booked but still goes to the result screen.
    if (const auto& data = matchData ? matchData : KYNMatchSimulator::matchData)
        KYNMatchSimulator::updateAfterMatch(result, *data, true);
    // The result is handed over before ShowGUI at the end, so the screen has it when it opens.
    base::port<MatchResultScreenPort>().Init(result);
    GameMode_GUIManager* manager = UI::Get();
    if (manager) {
        manager->DisableGUI(GUIType::CEO_PREMATCH);
        manager->DisableGUI(GUIType::CEO_PREMATCH_INFO);
        manager->DisableGUI(GUIType::CEO_PREMATCH_AUTORESOLVE);
    }
    if (auto* sound = core::SoundManager::existing())
        sound->TransitionToEnvironment(core::SoundManager_Environment::Match, 0.5f);
    if (manager) manager->ShowGUI(GUIType::CEO_MATCH_RESULT);
}

void Screen::onEnable() {
    UIScreenBase::onEnable();
    if (auto* console = ConsoleUIManager::Instance()) console->ActivateConsoleUI(&gameObject());
}

void Screen::onDisable() {
    auto* console = ConsoleUIManager::existing();
    // Gives the focus up only if this screen still holds it; another screen may have taken it
    // since.
    if (console && console->IsCurrentConsoleUI(&gameObject()))
        console->DeactivateConsoleUI(&gameObject());
    UIScreenBase::onDisable();
}

}  // namespace ui
