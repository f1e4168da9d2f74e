/*
 * Runs the information panels beside the match and the sponsor mission box. The controller sets up
 * both panels and toggles the analysis, whose three lanes compare player and rival as percentages
 * and are refreshed when a turn finishes in the view. The mission box works separately: it is set
 * up per round, then follows score events while it is enabled. Lane data and the current challenge
 * are fetched in the Init methods, so these have to run again when either is replaced.
 */
#include "ui/club/match/simulator/match_info_panels.h"

#include "base/events/event_manager.h"
#include "core/localization/locale_manager.h"
#include "data/catalogs/missions.h"
#include "data/catalogs/sponsor_catalogs.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/world/animator.h"
#include "match/ceo_match_data.h"
#include "match/kyn_match_simulator.h"
#include "match/kyn_sponsor_challenges_manager.h"
#include "match/match_events.h"
#include "ui/framework/widgets/widget_icons.h"

namespace ui {

using core::GameMode_EventManager;
using core::LocaleManager;
using match::LaneFight;
using widgets::setLabel;
using Base = UICEOMatchSimulatorInfoPanelBase;
using Analysis = UICEOMatchSimulatorInfoPanelAnalysis;
using AnalysisLane = UICEOMatchSimulatorInfoPanelAnalysisLane;
using Controller = UICEOMatchSimulatorInfoPanelController;
using MissionBox = UICEOMatchSimulatorSponsorMissionBox;

// --- Panels ---

void Base::Init() {
    // Init can run more than once; removing first prevents a double update per turn.
    GameMode_EventManager::RemoveListener<match::CEOMatchUITurnFinishedEvent>(
        this, &Base::OnCEOMatchUITurnFinished);
    GameMode_EventManager::AddListener<match::CEOMatchUITurnFinishedEvent>(
        this, &Base::OnCEOMatchUITurnFinished);
}

void Base::OnCEOMatchUITurnFinished(match::CEOMatchUITurnFinishedEvent&) {
    UpdateValues();
}

void Base::onDestroy() {
    // The registration made in Init lasts until here, so hiding the panel does not end it by
    // itself.
    GameMode_EventManager::RemoveListener<match::CEOMatchUITurnFinishedEvent>(
        this, &Base::OnCEOMatchUITurnFinished);
}

float AnalysisLane::Percentualize(float playerAmount, float rivalAmount) {
    float total = playerAmount + rivalAmount;
    // Gives the player's share: 3 against 1 is 75. When both are zero the bar stands in the middle
    // at 50, which also avoids a division by zero.
    return total == 0 ? 50 : playerAmount / total * 100;
}

void AnalysisLane::Init(LaneFight lane) {
    matchData = match::KYNMatchSimulator::matchData;
    // Both are cleared before the early return, so a repeated Init without match data, or for the
    // dragon lane, cannot leave pointers from an earlier match. UpdateValues then does nothing.
    playerAnalysisLane = rivalAnalysisLane = nullptr;
    if (!matchData || lane == LaneFight::DRAGON_LANE) return;
    playerAnalysisLane = matchData->analysis.playerTeam.lane(lane);
    rivalAnalysisLane = matchData->analysis.rivalTeam.lane(lane);
}

void AnalysisLane::UpdateValues() {
    const match::CEOMatchDataAnalysisLane* player = playerAnalysisLane;
    const match::CEOMatchDataAnalysisLane* rival = rivalAnalysisLane;
    if (!player || !rival) return;
    auto set = [](engine::ui::Slider* bar, int p, int r) {
        if (bar) bar->setValue(Percentualize(static_cast<float>(p), static_cast<float>(r)));
    };
    set(attacksAmountSlider.get(), player->attacksAmount, rival->attacksAmount);
    set(wonAttacksSlider.get(), player->attacksWon, rival->attacksWon);
    set(nexusDamageSlider.get(), player->nexusDamage, rival->nexusDamage);
}

void Analysis::Init() {
    // The base registers for the turn event; leaving this call out would freeze the bars at their
    // first values.
    Base::Init();
    if (topLane) topLane->Init(LaneFight::TOP_LANE);
    if (midLane) midLane->Init(LaneFight::MID_LANE);
    if (botLane) botLane->Init(LaneFight::BOTTOM_LANE);
    // Comes after the lanes are set up, because a lane without its data skips the update.
    UpdateValues();
}

void Analysis::UpdateValues() {
    for (Lane* lane : {topLane.get(), midLane.get(), botLane.get()})
        if (lane) lane->UpdateValues();
}

// --- Controller ---

void Controller::Init() {
    if (x15SpeedButtonGO) x15SpeedButtonGO->setActive(false);
    if (buttonAnalysis) {
        // Without this, a second Init would leave two listeners, and one click would flip the
        // panel twice and so appear to do nothing.
        buttonAnalysis->onClick.removeAllListeners();
        // The listener holds a reference that it checks on the click, so a click after the
        // controller is gone has no effect.
        buttonAnalysis->onClick.addListener([self = engine::Ref<Controller>(this)] {
            if (self) self->OnClickButtonAnalysis();
        });
    }
    showingAnalysis = false;
    setLabel(buttonAnalysisText.get(), LocaleManager::getLiteral("_ui_ceo_match_show_analysis"));
    if (analysisPanel) analysisPanel->Init();
    if (logsPanel) logsPanel->Init();
    // The panel is initialized first and hidden last, so it starts out of sight with its values
    // filled in, matching showingAnalysis.
    if (analysisPanel) analysisPanel->Hide();
}

void Controller::OnClickButtonAnalysis() {
    // Flipped before the label is chosen. The label names what the next click does, so a visible
    // panel offers to hide it.
    showingAnalysis = !showingAnalysis;
    setLabel(buttonAnalysisText.get(),
             LocaleManager::getLiteral(showingAnalysis ? "_ui_ceo_match_hide_analysis"
                                                       : "_ui_ceo_match_show_analysis"));
    if (!analysisPanel) return;
    if (showingAnalysis)
        analysisPanel->Show();
    else
        analysisPanel->Hide();
}

// --- Sponsor mission box ---

void MissionBox::SetUpForRound() {
    // Checked on each call, so a box hidden in one round appears in a later one once the block is
    // unlocked.
    if (DB::CCeo_HistoryBlocksDAO::isHistoryBlockUnlocked("SPONSORS")) {
        gameObject().setActive(true);
        Init();
    } else {
        gameObject().setActive(false);
    }
}

void MissionBox::onEnable() {
    GameMode_EventManager::AddListener<match::CEOSponsorChallengeScoreEvent>(
        this, &MissionBox::OnGameEvent);
}

void MissionBox::onDisable() {
    GameMode_EventManager::RemoveListener<match::CEOSponsorChallengeScoreEvent>(
        this, &MissionBox::OnGameEvent);
}

std::string MissionBox::getProgressText(int amount) const {
    return std::to_string(amount) + "/" +
           std::to_string(challenge ? challenge->amount_required : 0);
}

void MissionBox::Init() {
    match::KYNSponsorChallengesManager* challenges = match::KYNSponsorChallengesManager::Instance();
    challenge = challenges ? challenges->getChallenge() : nullptr;
    // With no challenge the texts are left as they are.
    if (!challenge) return;
    setLabel(missionTitleText.get(),
             DB::CCeo_List_Sponsor_ChallengesDAO::getChallengeName(*challenge));
    setLabel(missionDescriptionBox.get(),
             DB::CCeo_List_Sponsor_ChallengesDAO::getChallengeDesc(*challenge));
    setLabel(missionProgressText.get(), getProgressText(challenges->getCurrentAmount()));
    setLabel(rewardText.get(),
             LocaleManager::formatMoney(
                 match::KYNSponsorChallengesManager::GetRealReward(*challenge), 0));
    // A challenge may already have ended when the box is set up, so its outcome is shown here
    // without waiting for another event.
    if (challenges->getIsFailed()) {
        if (missionAnim) missionAnim->setTrigger("Failed");
    } else if (challenges->getIsCompleted()) {
        if (missionAnim) missionAnim->setTrigger("Completed");
    }
}

void MissionBox::OnGameEvent(match::CEOSponsorChallengeScoreEvent& e) {
    match::KYNSponsorChallengesManager* challenges = match::KYNSponsorChallengesManager::Instance();
    // A false result means there is nothing to update, and the box stays unchanged. The amount is
    // read after this call, so it includes whatever the call changed.
    if (!challenges || !challenges->OnChallengeEvent(e.type)) return;
    int amount = challenges->getCurrentAmount();
    if (challenges->getIsCompleted())
        showCompleted(amount);
    else if (challenges->getIsFailed())
        showFailed(amount);
    else
        refreshAmount(amount);
}

void MissionBox::showCompleted(int amount) {
    // The amount is refreshed for an ended challenge too, so the text shows the final count beside
    // the animation.
    refreshAmount(amount);
    if (missionAnim) missionAnim->setTrigger("Completed");
}

void MissionBox::showFailed(int amount) {
    refreshAmount(amount);
    if (missionAnim) missionAnim->setTrigger("Failed");
}

void MissionBox::refreshAmount(int amount) {
    setLabel(missionProgressText.get(), getProgressText(amount));
}

}  // namespace ui
