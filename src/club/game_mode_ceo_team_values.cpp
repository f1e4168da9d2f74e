/*
 * Reads and changes the team's match values: energy, initiative, scouting, training, hype and
 * chemistry. The point values live in the row from CEOTeamData; without that row, getters give 0
 * and setters do nothing. Setters limit most values before storing them and raise a core value
 * event, while the increase methods compare levels before and after to send level events and move
 * story missions on. A level is 100 points, so levels are derived from the points and not stored.
 */
#include <algorithm>
#include <cmath>

#include "base/club/ceo_team_events.h"
#include "base/events/event_manager.h"
#include "club/game_mode_ceo_team.h"
#include "core/data_manager/game_mode_data_manager.h"
#include "core/sound/sound_manager.h"
#include "data/catalogs/missions.h"
#include "data/club/balance.h"
#include "data/club/team_data.h"
#include "data/hub/dao.h"
#include "data/ports/club_story_port.h"
#include "engine/core/log.h"
#include "match/kyn_next_match_info.h"

using house::CEOTeamMember;

namespace club {

namespace {

constexpr float kMaxScoutingPoints = 300;

// Drops the fraction: 99.9 points are level 0, 100 are level 1 and 250 are level 2.
int levelOf(float points) {
    return static_cast<int>(points) / 100;
}

void playPopupSound() {
    core::SoundManager::Instance()->PlaySound2D("GUI/marvek_audio_fx_popup_mail",
                                                core::SoundManager_SoundLayer::GuiFx, false);
}

void raiseChanged(CoreValues value) {
    core::GameMode_EventManager::TriggerEvent(CEOCoreValueChangedEvent(value));
}

bool isBlockUnlocked(const char* block) {
    return DB::DAO::Ceo_HistoryBlocks->findFirst(&DB::CCeo_HistoryBlocks::id_block, block) !=
           nullptr;
}

}  // namespace

float GameMode_CEOTeam::TeamEnergy() {
    auto row = CEOTeamData();
    return row ? row->TeamEnergy : 0;
}

void GameMode_CEOTeam::setTeamEnergy(float value) {
    auto row = CEOTeamData();
    if (!row) return;
    float old = row->TeamEnergy;
    row->TeamEnergy = std::clamp(value, 0.0f, 100.0f);
    // Measured after the clamp: from 95, setting 110 stores 100 and records a change of 5, not 15.
    _lastDeltaEnergy = row->TeamEnergy - old;
    if (old != value) raiseChanged(CoreValues::Relax);
}

float GameMode_CEOTeam::Iniciative() {
    auto row = CEOTeamData();
    return row ? row->match_iniciative : 0;
}

void GameMode_CEOTeam::setIniciative(float value) {
    auto row = CEOTeamData();
    if (!row) return;
    float old = row->match_iniciative;
    int levelBefore = levelOf(old);
    // There is a floor at 0 but no upper limit here, unlike scouting.
    row->match_iniciative = std::max(value, 0.0f);
    int levelAfter = levelOf(row->match_iniciative);
    // Runs for a fall as well as a rise: 190 to 210 sends level 2, and 210 to 190 sends level 1.
    // The row is already updated when listeners hear of it.
    if (levelAfter != levelBefore) {
        core::GameMode_EventManager::TriggerEvent(CEOIniciativeLvlChangedEvent(levelAfter));
        playPopupSound();
    }
    if (old != value) raiseChanged(CoreValues::Initiative);
}

int GameMode_CEOTeam::getIniciativeLevel() {
    return levelOf(Iniciative());
}

float GameMode_CEOTeam::RelativeIniciativeAttackChance() {
    // The 1 keeps the own side above 0 at level 0, so it cannot make the divisor 0.
    float own = static_cast<float>(getIniciativeLevel() + 1);
    float rival = static_cast<float>(match::KYNNextMatchInfo::Instance()->getCeoRivalIniciative());
    // A rival at 0 makes the quotient infinite, which the clamp turns into 70.
    float chance = (own - rival) / (std::min(own, rival) * 0.5f) / 10.0f * 100.0f + 50.0f;
    if (std::isnan(chance)) chance = 70;
    // The gap is measured against half the smaller side, and equal sides give 50. Own 3 against
    // rival 2 is 1 / 1, or 60; own 2 against 3 gives 40. A gap as large as the smaller side
    // already reaches a limit: 4 against 2 gives 70.
    return std::clamp(chance, 30.0f, 70.0f);
}

float GameMode_CEOTeam::ScoutingPoints() {
    auto row = CEOTeamData();
    return row ? row->match_scouting : 0;
}

void GameMode_CEOTeam::setScoutingPoints(float value) {
    auto row = CEOTeamData();
    if (!row) return;
    float old = row->match_scouting;
    // The cap makes level 3 the highest scouting level.
    row->match_scouting = std::clamp(value, 0.0f, kMaxScoutingPoints);
    if (old != value) raiseChanged(CoreValues::Scouting);
}

void GameMode_CEOTeam::increaseScoutingPoints(float value) {
    float before = ScoutingPoints();
    setScoutingPoints(before + value);
    // Read back because the setter may have cut the sum: 290 plus 50 ends at 300, which still
    // crosses from level 2 to 3.
    float after = ScoutingPoints();
    const bool levelChanged = levelOf(before) != levelOf(after);
    // At the cap no level can be crossed any more: a mission that starts there still counts.
    if (!levelChanged && after < kMaxScoutingPoints) return;
    if (levelChanged)
        core::GameMode_EventManager::TriggerEvent(CEOScoutingLvlChangeEvent(levelOf(after)));

    struct MissionStep {
        const char* mission;
        float points;
        bool blocksTask;
    };
    // Points are the total a mission needs, not the amount added. TASK_SCOUTING_3 is the one step
    // that leaves the scouting task unblocked.
    static constexpr MissionStep kSteps[] = {{"TASK_SCOUTING", 100, true},
                                             {"TASK_SCOUTING_2", 200, true},
                                             {"TASK_SCOUTING_3", 100, false},
                                             {"TASK_SCOUTING_4", 200, true}};
    ClubStoryPort& story = clubStoryPort();
    // There is no stop at the first hit: with 210 points, each listed mission in progress gets its
    // own story action.
    for (const MissionStep& step : kSteps) {
        if (!story.isInProgress(step.mission) || after < step.points) continue;
        story.historyAction("EVENT_PRESSET_SCOUTING", 1, true, false);
        if (step.blocksTask) story.blockTasks(CEOTimerTask::TeamScouting);
    }
}

int GameMode_CEOTeam::getScoutingLevel() {
    return levelOf(ScoutingPoints());
}

void GameMode_CEOTeam::resetScoutingPoints() {
    setScoutingPoints(0);
    // Sent even when the level was 0 before, so listeners are told of every reset.
    core::GameMode_EventManager::TriggerEvent(CEOScoutingLvlChangeEvent(getScoutingLevel()));
}

float GameMode_CEOTeam::TrainingPoints() {
    auto row = CEOTeamData();
    return row ? row->match_training : 0;
}

void GameMode_CEOTeam::setTrainingPoints(float value) {
    auto row = CEOTeamData();
    if (!row) return;
    float old = row->match_training;
    row->match_training = std::max(value, 0.0f);
    if (old != value) raiseChanged(CoreValues::Training);
}

void GameMode_CEOTeam::IncreaseTrainingPoints(float value) {
    // Levels are taken on both sides of the setter, which raises the plain value event itself.
    // From 80, adding 150 gives 230: one level event with 2, not one for each level passed.
    int before = GetTrainingLevel();
    setTrainingPoints(TrainingPoints() + value);
    int after = GetTrainingLevel();
    // A fall or an unchanged level ends here, with no sound and no story progress.
    if (after <= before) return;
    core::GameMode_EventManager::TriggerEvent(CEOTrainingLvlChangeEvent(after));
    playPopupSound();
    ClubStoryPort& story = clubStoryPort();
    for (const char* mission : {"TASK_TRAIN", "TASK_TRAIN_2"})
        if (story.isInProgress(mission))
            story.historyAction("EVENT_PRESSET_TRAINING", 1, true, false);
}

int GameMode_CEOTeam::GetTrainingLevel() {
    return static_cast<int>(TrainingPoints() / 100);
}

void GameMode_CEOTeam::ResetTrainingPoints() {
    setTrainingPoints(0);
    core::GameMode_EventManager::TriggerEvent(CEOTrainingLvlChangeEvent(GetTrainingLevel()));
}

// Cuts off the fraction; code that needs exact hype reads the row, as AddFollowersHype does.
int GameMode_CEOTeam::GetFollowersHype() {
    auto row = CEOTeamData();
    return row ? static_cast<int>(row->followers_hype) : 0;
}

void GameMode_CEOTeam::SetFollowersHype(float hype) {
    auto row = CEOTeamData();
    if (!row) return;
    float old = row->followers_hype;
    row->followers_hype = hype;
    // The sound marks a rise in level; a fall is silent but still raises the value event.
    if (levelOf(hype) > levelOf(old)) playPopupSound();
    if (old != hype) raiseChanged(CoreValues::Hype);
}

void GameMode_CEOTeam::AddFollowersHype(float amount) {
    auto row = CEOTeamData();
    if (!row) return;
    // The floor at 0 is applied here, because SetFollowersHype stores what it is given.
    SetFollowersHype(std::max(row->followers_hype + amount, 0.0f));
}

int GameMode_CEOTeam::GetHypeLevel() {
    auto row = CEOTeamData();
    return row ? levelOf(row->followers_hype) : 0;
}

float GameMode_CEOTeam::calculeHypeMultiplierMatch() {
    auto& balance = DB::DAO::Ceo_GameBalance;
    // Whole balls count, so a setting of 0.9 becomes 0 and takes the branch below.
    float balls = std::trunc(balance->gb_hype_max_bolitas.value());
    float coefficient = balance->gb_hype_bolitas_coeficiente.value();
    // Without hype balls the quotient would be no number and spoil the match income.
    if (balls <= 0) {
        engine::Log::warning("gb_hype_max_bolitas is below 1; the hype multiplier is 0");
        return 0;
    }
    // Hype level 2 with 4 balls and a coefficient of 2 gives 0.5 squared, or 0.25.
    return std::pow(static_cast<float>(GetHypeLevel()) / balls, coefficient);
}

int GameMode_CEOTeam::TeamChemistry() {
    // -1 marks a value not worked out yet; otherwise the kept one is returned without a refresh.
    if (_teamChemistry == -1) refreshTeamChemistry();
    return static_cast<int>(_teamChemistry);
}

float GameMode_CEOTeam::LastDeltaTeam_Chemistry() {
    auto members = liveMembers();
    // Keeps the average below from dividing by 0.
    if (members.empty()) return 0;
    float sum = 0;
    for (house::CEOTeamMember* member : members)
        sum += member->LastDeltaTeam_Chemistry;
    return sum / static_cast<float>(members.size());
}

bool GameMode_CEOTeam::canSeeRivalIniciative() {
    // The rival's initiative is hidden just when the scouting block is unlocked and this match has
    // not revealed it.
    return match::KYNNextMatchInfo::Instance()->canSeeMatchRival(DB::ScoutRevealType::INICIATIVE) ||
           !isBlockUnlocked("HUD_PRESSET_SCOUTING");
}

bool GameMode_CEOTeam::canSeeTraining() {
    return match::KYNNextMatchInfo::Instance()->canSeeMatchRival(DB::ScoutRevealType::TRAINING);
}

bool GameMode_CEOTeam::canSeeRivalTactic() {
    return match::KYNNextMatchInfo::Instance()->canSeeMatchRival(DB::ScoutRevealType::TACTICS);
}

}  // namespace club
