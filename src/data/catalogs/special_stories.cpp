/*
 * Draws visitor stories for the club, counts the stories started and works out how the effects in
 * force change team tasks. GenerateWeekHistories only books a visit in the calendar; the story
 * comes from a separate call to GetRandomStory, which weighs house, contracts, repair mission and
 * story log. Effect state rows hold just an id and times, so GetCurrentEffects joins them with the
 * effect catalog, and the task multiplier and its status build on that list. The methods are
 * static and share state through the DAO tables and the clock.
 */
#include "data/catalogs/special_stories.h"

#include "data/catalogs/missions.h"
#include "data/catalogs/special_characters.h"
#include "data/club/current_house.h"
#include "data/hub/dao.h"
#include "data/hub/player_history_sheet.h"
#include "data/league/contracts.h"
#include "data/ports/clock_port.h"
#include "data/ports/session_port.h"
#include "data/time/calendar_date.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

using core::CalendarDate;
using core::CalendarDateType;

namespace DB {
namespace {

using Story = CCeo_List_Special_Characters_Histories;
using StoryList = CCeo_List_Special_Characters_HistoriesDAO::List;
using Type = SpecialCharacterEffectType;

// The club's league team: the saved "mode_CEO_team_id" (1 while unset).
int clubTeamId() {
    // An id from the session wins; the saved value is read only when the session gives none.
    if (auto id = base::port<DB::SessionPort>().getCEOTeamId()) return *id;
    auto row = DB::Cplayer_history_sheetDAO::GetPlayerHistorySheet("mode_CEO_team_id");
    int id = row ? static_cast<int>(row->Value) : 0;
    return id == 0 ? 1 : id;
}

size_t clubContracts() {
    return DAO::kyn_team_member->fillWhere(&Ckyn_team_member::id_team, clubTeamId()).size();
}

// One matching result out of the four is enough, so a story is held back even if only one of its
// answers could lead there.
bool hasResult(const Story& story, const char* result) {
    return story.result_1a == result || story.result_1b == result || story.result_2a == result ||
           story.result_2b == result;
}

// In house 2, stories with house_unlock 1 or 2 pass and those with 3 do not.
StoryList storiesOfHouse() {
    int house = currentHouseId();
    return DAO::Ceo_List_Special_Characters_Histories->fillIf(
        [house](const Story& story) { return story.house_unlock <= house; });
}

CCeo_List_Special_Characters_HistoriesPtr drawOne(const StoryList& stories) {
    if (stories.empty()) return nullptr;
    // Three stories need an index of 0, 1 or 2, so this relies on Range leaving out its upper
    // bound.
    int at = engine::Random::Range(0, static_cast<int>(stories.size()));
    return stories[static_cast<size_t>(at)];
}

// The team task that each pair of timed types works on.
bool fitsTask(Type type, std::string_view task) {
    switch (type) {
        case Type::BONUS_ENERGY:
        case Type::DEBUFF_ENERGY:
            return task == "team_rest";
        case Type::BONUS_CHEMISTRY:
        case Type::DEBUFF_CHEMISTRY:
            return task == "team_analisys";
        case Type::BONUS_SCOUTING:
        case Type::DEBUFF_SCOUTING:
            return task == "team_scouting";
        case Type::BONUS_TRAINING:
        case Type::DEBUFF_TRAINING:
            return task == "team_communication";
        case Type::BONUS_HYPE:
        case Type::DEBUFF_HYPE:
            return task == "team_marketing";
        // Types that are not timed fit no task, so they never alter a multiplier.
        default:
            return false;
    }
}

}  // namespace

void CCeo_List_Special_Characters_HistoriesDAO::GenerateWeekHistories() {
    DB::ClockPort* clock = DB::runningClock();
    // Without a running clock the week simply gets no visit from this call.
    if (!clock) {
        engine::Log::warning("No clock to schedule a special character visit");
        return;
    }
    float time = clock->GetAvailableTimeFrameThisWeek(1);
    clock->ScheduleEvent(
        std::make_shared<CalendarDate>(base::port<DB::ClockPort>().GetTimeToDate(time),
                                       CalendarDateType::CEO_SPECIAL_CHARACTER_VISIT, "-1", 1));
}

CCeo_List_Special_Characters_HistoriesPtr CCeo_List_Special_Characters_HistoriesDAO::GetRandomStory(
    bool storeStartedLog) {
    auto& log = DAO::Ceo_Special_Characters_Histories_Log;
    StoryList stories;
    // Any log row rules out a story that is not repeatable. Starts drawn without `storeStartedLog`
    // leave no row, so such a story can come up again.
    for (const auto& story : storiesOfHouse())
        if (story->repeatable || !log->getByid(story->id)) stories.push_back(story);

    // Both conditions concern the club, not a story, so they are read once before the loop. With 5
    // contracts GAMER_OUT stories are dropped; with 6 they stay.
    bool fewContracts = clubContracts() <= 5;
    bool repairDone = CCeo_MissionsDAO::isMissionCompleted("STRUCTURES_REPAIR");
    StoryList allowed;
    for (const auto& story : stories) {
        if (fewContracts && hasResult(*story, "GAMER_OUT")) continue;
        if (!repairDone && hasResult(*story, "BROKEN_STRUCTURE")) continue;
        allowed.push_back(story);
    }

    auto story = drawOne(allowed);
    if (story && storeStartedLog) {
        // Only a repeatable story can have a row here, since the filter above dropped the others;
        // its count goes up in place. A first start adds a row with count 1.
        if (auto row = log->getByid(story->id)) {
            row->amount += 1;
        } else {
            auto fresh = std::make_shared<CCeo_Special_Characters_Histories_Log>();
            fresh->id = story->id;
            fresh->amount = 1;
            log->save(fresh, true);
        }
    }
    return story;
}

CCeo_List_Special_Characters_HistoriesPtr
CCeo_List_Special_Characters_HistoriesDAO::getRandomHistoryForTutorial() {
    // Applies the house rule alone: the log, contracts and repair mission are ignored, and the
    // start is not logged.
    return drawOne(storiesOfHouse());
}

std::vector<SpecialCharacterEffect> CCeo_Special_Characters_Effects_StateDAO::GetCurrentEffects() {
    std::vector<SpecialCharacterEffect> effects;
    auto& catalog = DAO::Ceo_List_Special_Characters_Effects;
    for (const auto& row : DAO::Ceo_Special_Characters_Effects_State->datos) {
        // An id missing from the catalog gets the neutral amount 1, and its type stays
        // BROKEN_STRUCTURE, which fits no task.
        auto effect = catalog->getByid(row->id.get());
        effects.emplace_back(row->id.get().str(), effect ? effect->amount : 1.0f, row->startTime,
                             row->endTime);
    }
    return effects;
}

float CCeo_Special_Characters_Effects_StateDAO::GetTotalBonusMultiplierToTask(
    std::string_view teamTaskId) {
    float result = 1.0f;
    // Each fitting effect replaces the result instead of multiplying it: 1.5 followed by 0.8 gives
    // 0.8, not 1.2.
    for (const auto& effect : GetCurrentEffects())
        if (fitsTask(effect.effectType, teamTaskId)) result = effect.amount;
    return result;
}

CCeo_Special_Characters_Effects_StateDAO::BonusStatus
CCeo_Special_Characters_Effects_StateDAO::GetTotalBonusMultiplierToTaskStatus(
    std::string_view teamTaskId) {
    // NONE covers both no fitting effect and a last fitting effect whose amount is exactly 1.
    float multiplier = GetTotalBonusMultiplierToTask(teamTaskId);
    if (multiplier > 1.0f) return BonusStatus::POSITIVE;
    if (multiplier < 1.0f) return BonusStatus::NEGATIVE;
    return BonusStatus::NONE;
}

void CCeo_Special_Characters_Effects_StateDAO::clearAllEffects() {
    auto& state = DAO::Ceo_Special_Characters_Effects_State;
    // Walks the list from fill() rather than `datos`, as the loop deletes rows from that table.
    auto snapshot = state->fill();
    for (const auto& row : *snapshot)
        state->Delete(row);
    // The rows are gone even when no clock runs; only the calendar step is skipped.
    if (DB::ClockPort* clock = DB::runningClock())
        clock->ClearAllEventsOfType(CalendarDateType::CEO_SPECIAL_CHARACTER_EFFECT_END);
}

}  // namespace DB
