// The story mode's player values kept by the data manager.

#include <algorithm>
#include <cmath>

#include "base/events/event_manager.h"
#include "core/data_manager/game_mode_data_manager.h"
#include "core/time/schedule_manager.h"
#include "data/hub/player_history_sheet.h"
#include "engine/core/log.h"

namespace core {

namespace K = DB::SheetKey;

namespace {

// A missing row reads as 0, so the callers below need no null check of their own.
float valueOf(const GameMode_DataManager::SheetRow& row) {
    return row ? row->Value : 0.0f;
}

// A null row drops the amount silently. Nothing is bounded here: a caller that needs limits must
// clamp afterwards, as ChangeExam does.
void add(const GameMode_DataManager::SheetRow& row, float amount) {
    if (row) row->Value += amount;
}

// The exact float comparison holds because the flag setters below store exactly 1 or 0. Any other
// value, such as 2, reads as false, and so does a missing row.
bool isOne(const GameMode_DataManager::SheetRow& row) {
    return valueOf(row) == 1.0f;
}

}  // namespace

// --- Values read as integers ---

int GameMode_DataManager::GetPhotoUploads() const {
    return truncated(ridirivirUploadedPhotos);
}
int GameMode_DataManager::getLikes() const {
    return truncated(ridirivirLikes);
}
int GameMode_DataManager::getRidirivirTotalViews() const {
    return truncated(ridirivirViews);
}
int GameMode_DataManager::getRidirivirFollowers() const {
    return truncated(ridirivirFollowers);
}
int GameMode_DataManager::getVidrelCashGained() const {
    return truncated(vidrelCashGained);
}
int GameMode_DataManager::getVidrelStreamAmount() const {
    return truncated(vidrelStreamAmount);
}
int GameMode_DataManager::getTotalXP() const {
    return truncated(playerTotalXP);
}
int GameMode_DataManager::getChallengeXP() const {
    return truncated(playerChallengeXP);
}
int GameMode_DataManager::GetLastExamPassed() const {
    return truncated(lastExamPassed);
}
int GameMode_DataManager::GetDialogueQuizPoints() const {
    // The row is looked up by key on each call; ChangeDialogueQuizPoints and
    // ResetDialogueQuizPoints work on the same key.
    return truncated(GetPlayerHistorySheet(K::dialogue_quiz_points));
}
int GameMode_DataManager::getDayCommunicationXP() const {
    return truncated(day_acc_communication_xp);
}
int GameMode_DataManager::getDayinteligenceXP() const {
    return truncated(day_acc_inteligence_xp);
}
int GameMode_DataManager::getDayGamesXP() const {
    return truncated(day_acc_games_xp);
}
int GameMode_DataManager::getDayInitFocus() const {
    return truncated(day_init_focus);
}
int GameMode_DataManager::getDayInitFamilyRelation() const {
    return truncated(day_init_family_relation);
}
int GameMode_DataManager::getDayDays() const {
    return truncated(day_init_days);
}
int GameMode_DataManager::getDayInitExam() const {
    return truncated(day_init_exam);
}
int GameMode_DataManager::getDayInitKnowledge() const {
    return truncated(day_init_knowledge);
}

// --- Additions without limits ---

void GameMode_DataManager::addRidirivirViews(float amount) {
    add(ridirivirViews, amount);
}
void GameMode_DataManager::addRidirivirFollowers(float amount) {
    add(ridirivirFollowers, amount);
}
void GameMode_DataManager::addVidrelCashGained(float amount) {
    add(vidrelCashGained, amount);
}
void GameMode_DataManager::addVidrelStreamAmount(int amount) {
    add(vidrelStreamAmount, static_cast<float>(amount));
}
void GameMode_DataManager::ChangeDialogueQuizPoints(int delta) {
    // A negative delta takes points away, and no floor stops the total from going below 0.
    add(GetPlayerHistorySheet(K::dialogue_quiz_points), static_cast<float>(delta));
}

// --- Changes raised on the bus ---

void GameMode_DataManager::ChangeRidirivirLikes(DataLikesChangedEvent& e) {
    // The row changes before the event goes out, so a listener that asks for the likes gets the
    // new total. The event is raised even when the row is missing.
    add(ridirivirLikes, static_cast<float>(e.amount));
    GameMode_EventManager::TriggerEvent(e);
}

void GameMode_DataManager::ChangeRidirivirUploadings(DataPhotoUploadsChangedEvent& e) {
    add(ridirivirUploadedPhotos, static_cast<float>(e.amount));
    GameMode_EventManager::TriggerEvent(e);
}

void GameMode_DataManager::ChangeTotalViewers(DataTotalViewersChangedEvent& e) {
    add(totalViewers, static_cast<float>(e.amount));
    GameMode_EventManager::TriggerEvent(e);
}

void GameMode_DataManager::ChangeExam(DataExamChangedEvent& e) {
    add(playerExamenLevel, e.amount);
    // Clamping comes before the event so that listeners never read a level outside the limits. The
    // event still carries the requested amount: with a maximum of 100, a level of 95 and an amount
    // of 10 store 100, while e.amount stays 10.
    ClampValues(playerExamenLevel);
    GameMode_EventManager::TriggerEvent(e);
}

// --- Flags ---

void GameMode_DataManager::SetStudyFirstTime() {
    write(hasStudied, 1);
}
bool GameMode_DataManager::HasStudied() const {
    return isOne(hasStudied);
}
void GameMode_DataManager::SetThrowTrashFirstTime() {
    write(hasThrownTrash, 1);
}
bool GameMode_DataManager::HasThrownTrash() const {
    return isOne(hasThrownTrash);
}
void GameMode_DataManager::SetCheckRelationshipGameOverOnTravelFlag(bool value) {
    write(checkRelationshipGameOverOnTravelFlag, value ? 1.0f : 0.0f);
}
bool GameMode_DataManager::IsCheckRelationshipGameOverOnTravelFlag() const {
    return isOne(checkRelationshipGameOverOnTravelFlag);
}
void GameMode_DataManager::ChangeCurrentExamDone(bool done) {
    write(isCurrentExamDone, done ? 1.0f : 0.0f);
}

// --- Exams ---

void GameMode_DataManager::ResetPlayerExamLevel() {
    // Starts over from the same balance value that GetExamChanceByDay uses as its lower bound.
    write(playerExamenLevel, balance("gb_Inicial_Exam_Chance"));
}

// Both limits are inclusive. std::clamp requires minValue to be no greater than maxValue, so keep
// that order when changing them.
void GameMode_DataManager::ClampValues(const SheetRow& row) {
    if (row)
        row->Value =
            std::clamp(row->Value, static_cast<float>(minValue), static_cast<float>(maxValue));
}

void GameMode_DataManager::SetLastExamPassed(int value) {
    write(lastExamPassed, static_cast<float>(value));
}

// Records the present exam level under the current weekday. A second call on the same day
// overwrites the first, and from Friday to Sunday nothing is written because those days have no
// row.
void GameMode_DataManager::SetExamChanceIncreaseDay() {
    if (!ScheduleManager::Instance) return;
    // Points at the member row that the switch picks. The default case returns, so the pointer is
    // set whenever the write below is reached.
    const SheetRow* day = nullptr;
    switch (ScheduleManager::Instance->CurrentDate().dayOfWeek()) {
        case DayOfWeek::Monday:
            day = &examChanceIncreaseDay1;
            break;
        case DayOfWeek::Tuesday:
            day = &examChanceIncreaseDay2;
            break;
        case DayOfWeek::Wednesday:
            day = &examChanceIncreaseDay3;
            break;
        case DayOfWeek::Thursday:
            day = &examChanceIncreaseDay4;
            break;
        default:
            return;
    }
    write(*day, valueOf(playerExamenLevel));
}

// A recorded level can raise the chance but not lower it: with an initial chance of 20, a stored
// 35 gives 35, while a stored 10 or a missing row gives 20.
float GameMode_DataManager::GetExamChanceByDay(DayOfWeek day) const {
    float initial = balance("gb_Inicial_Exam_Chance");
    switch (day) {
        case DayOfWeek::Monday:
            return std::max(initial, valueOf(examChanceIncreaseDay1));
        case DayOfWeek::Tuesday:
            return std::max(initial, valueOf(examChanceIncreaseDay2));
        case DayOfWeek::Wednesday:
            return std::max(initial, valueOf(examChanceIncreaseDay3));
        case DayOfWeek::Thursday:
            return std::max(initial, valueOf(examChanceIncreaseDay4));
        default:
            return initial;
    }
}

// Zero stands for "nothing recorded": as long as the initial chance is not negative,
// GetExamChanceByDay then falls back to it.
void GameMode_DataManager::ClearExamChancesDay() {
    write(examChanceIncreaseDay1, 0);
    write(examChanceIncreaseDay2, 0);
    write(examChanceIncreaseDay3, 0);
    write(examChanceIncreaseDay4, 0);
}

void GameMode_DataManager::SetWentToStudy() {
    // Without a clock the study time is stored as 0, yet the weekly count below still goes up by
    // one.
    float now = ScheduleManager::Instance
                    ? ScheduleManager::GetDateToTime(ScheduleManager::Instance->CurrentDate())
                    : 0.0f;
    write(GetPlayerHistorySheet(K::last_study_time), now);
    add(GetPlayerHistorySheet(K::week_study_times), 1);
}

// --- Experience and levels ---

void GameMode_DataManager::GiveChallengeExperiencePoints(int xp, ScreenRect origin) {
    // The challenge and total rows grow by the same xp before the event is raised, so listeners
    // find both up to date. The main level follows from the total row alone.
    add(playerChallengeXP, static_cast<float>(xp));
    add(playerTotalXP, static_cast<float>(xp));
    GameMode_EventManager::TriggerEvent(ChangeChallengeExperienceEvent(xp, origin));
}

int GameMode_DataManager::getMainLevel() const {
    // The cast drops any fraction, so a requirement of 99.9 counts as 99 and one of 0.5 becomes 0,
    // which the next check catches before the integer division.
    int perLevel = static_cast<int>(balance("gb_Player_XP_Level_Required"));
    if (perLevel == 0) {
        engine::Log::warning("gb_Player_XP_Level_Required is 0: the player level is 0");
        return 0;
    }
    // Whole levels only, counted from 0: with 100 XP per level, 99 XP is level 0 and 250 XP is
    // level 2.
    return getTotalXP() / perLevel;
}

// Call this before the increment is added to the total XP, since it adds the increment itself to
// look ahead.
void GameMode_DataManager::checkHasToShowLevel(float increment) {
    // An increment of 0 would leave equal remainders and pass the test below, so it has to stop
    // here. The negated form also turns away NaN.
    if (!(increment > 0)) return;
    // With a divisor of 0 both remainders would be NaN and the test below false, so this guard
    // mainly adds the warning.
    if (reqTotalExp == 0) {
        engine::Log::warning("gb_Player_XP_Level_Required is 0: no level-up is shown");
        return;
    }
    float total = static_cast<float>(getTotalXP());
    float per = static_cast<float>(reqTotalExp);
    // For an increment smaller than one level, a remainder that shrinks means a level boundary was
    // passed. With 100 per level, 95 plus 10 compares 95 with 5 and sets the flag; 40 plus 10
    // compares 40 with 50 and does not. Equal remainders count as well, as when the increment is
    // exactly one level.
    if (std::fmod(total, per) >= std::fmod(total + increment, per)) setShowLevelUp(true);
}

// The flag is kept in a history row and stays set until this is called with false.
void GameMode_DataManager::setShowLevelUp(bool show) {
    write(GetPlayerHistorySheet(K::has_to_show_lvl_up), show ? 1.0f : 0.0f);
    engine::Log::info(show ? "ESABLE" : "DISABLE");
}

bool GameMode_DataManager::isLvlUpActive() const {
    // Any value other than 0 counts as active here, unlike the isOne flags above.
    return valueOf(GetPlayerHistorySheet(K::has_to_show_lvl_up)) != 0;
}

void GameMode_DataManager::ResetDialogueQuizPoints() {
    write(GetPlayerHistorySheet(K::dialogue_quiz_points), 0);
}

// Takes the baselines for the level-up checks below, which compare the TP values only. Call it
// before the gain to be detected; calling it again moves the baselines, and the checks turn false
// until TP rises once more.
void GameMode_DataManager::initTaskXPs() {
    initCommunicationXP = valueOf(communication_XP);
    initCommunicationTP = valueOf(communication_TP);
    initAptitudeXP = valueOf(aptitude_XP);
    initAptitudeTP = valueOf(aptitude_TP);
    initGamesXP = valueOf(games_XP);
    initGamesTP = valueOf(games_TP);
}

bool GameMode_DataManager::hasLvlUp() const {
    return hasCommunicationLvlUp() || hasAptitudeLvlUp() || hasGamesLvlUp();
}
bool GameMode_DataManager::hasCommunicationLvlUp() const {
    // The comparison is strict: a TP equal to the baseline, or lowered beneath it, is no level-up.
    return valueOf(communication_TP) > initCommunicationTP;
}
bool GameMode_DataManager::hasAptitudeLvlUp() const {
    return valueOf(aptitude_TP) > initAptitudeTP;
}
bool GameMode_DataManager::hasGamesLvlUp() const {
    return valueOf(games_TP) > initGamesTP;
}

// --- Day snapshots ---

void GameMode_DataManager::resetDayCommunication() {
    write(day_acc_communication_xp, 0);
}
void GameMode_DataManager::resetDayIntelligence() {
    write(day_acc_inteligence_xp, 0);
}
void GameMode_DataManager::resetDayGames() {
    write(day_acc_games_xp, 0);
}
void GameMode_DataManager::resetDayInitRelation() {
    // The accumulators above restart at 0, but this row takes a copy of the current value. Later
    // changes of the relationship leave the copy alone until the next call.
    write(day_init_family_relation, valueOf(playerFamilyRelationship));
}
void GameMode_DataManager::resetDayInitExam() {
    write(day_init_exam, valueOf(playerExamenLevel));
}
void GameMode_DataManager::resetDayInitKnowledge() {
    write(day_init_knowledge, valueOf(gameKnowledge));
}
void GameMode_DataManager::incrementtDayDays() {
    add(day_init_days, 1);
}

// --- Sleep window and limits ---

bool GameMode_DataManager::IsSleepStayUpLimit() const {
    // Without a clock there is no time of day to test, so the answer is false.
    if (!ScheduleManager::Instance) return false;
    return IsSleepStayUpLimit(ScheduleManager::Instance->CurrentDate().timeOfDay());
}

bool GameMode_DataManager::IsSleepStayUpLimit(GameTimeSpan timeOfDay) const {
    // Both balance values are cut to whole hours, so 2.5 becomes 2:00.
    GameTimeSpan limit =
        GameTimeSpan::fromHours(static_cast<int>(balance("gb_Sleep_Stay_Up_Limit")));
    GameTimeSpan wakeUp =
        GameTimeSpan::fromHours(static_cast<int>(balance("gb_Sleep_Wake_Up_time")));
    // The window lies within one day here, with its start included and its end excluded: from 2 to
    // 8, 3:00 is inside and 8:00 is not. Equal hours make an empty window.
    if (limit <= wakeUp) return timeOfDay >= limit && timeOfDay < wakeUp;
    // The window runs over midnight, so either side is enough: from 23 to 7, both 23:30 and 6:59
    // are inside and 12:00 is outside.
    return timeOfDay >= limit || timeOfDay < wakeUp;
}

GameMode_DataManager::LimitType GameMode_DataManager::IsBasicValueOffLimits(float current,
                                                                            float delta, int min,
                                                                            int max) {
    // Only tests the outcome; applying the delta is left to the caller. Both limits belong to the
    // range: with 0 to 100 and a current value of 90, a delta of 10 is IN_RANGE and 11 is FULL.
    float value = current + delta;
    if (value > static_cast<float>(max)) return LimitType::FULL;
    if (value < static_cast<float>(min)) return LimitType::NOT_ENOUGH;
    return LimitType::IN_RANGE;
}

bool GameMode_DataManager::IsBasicValueNotEnough(float current, float delta, int min, int max) {
    float value = current + delta;
    // Gives the same answer as comparing IsBasicValueOffLimits with NOT_ENOUGH. The second
    // condition matters only if min is greater than max, where FULL takes precedence.
    return value < static_cast<float>(min) && !(value > static_cast<float>(max));
}

// --- Snacks ---

GameMode_DataManager::SheetRow GameMode_DataManager::GetPlayerSnack(const std::string& id) const {
    // Null entries are skipped before their id is read, and the first exact match in list order
    // wins.
    for (const auto& row : playerSnackList)
        if (row && row->id.get() == id) return row;
    return nullptr;
}

int GameMode_DataManager::GetPlayerSnacksCount() const {
    // Adds up the rows' values, not the number of rows: two snacks held 2 and 3 times give 5.
    int count = 0;
    for (const auto& row : playerSnackList)
        count += truncated(row);
    return count;
}

}  // namespace core
