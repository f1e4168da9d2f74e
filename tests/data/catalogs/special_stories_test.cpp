/*
 * Checks which special stories may be drawn, how told stories are counted, and what effects and
 * visits do to task multipliers and the calendar. The story fixture loads five stories that differ
 * in one condition each, and the tests change contracts, missions, house and log to let them in or
 * out. The effect fixture loads a catalog of amounts and types, against which inForce() sets the
 * running effects by id. Draws come from scripted numbers where one exact result is wanted, and
 * from a seeded run where the whole set of possible stories is.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/data_manager/game_mode_data_manager.h"
#include "data/catalogs/missions.h"
#include "data/catalogs/special_characters.h"
#include "data/catalogs/special_stories.h"
#include "data/club/club_state_fixture.h"
#include "data/league/contracts.h"
#include "data/time/calendar_date.h"
#include "support/stand_in_house.h"

using core::CalendarDate;
using core::CalendarDateType;
using core::GameDate;
using core::ScheduleManager;

namespace DB {
namespace {

using StateDAO = CCeo_Special_Characters_Effects_StateDAO;
using StoriesDAO = CCeo_List_Special_Characters_HistoriesDAO;

// Story 1: plain, repeatable. 2: sends a gamer away. 3: breaks a structure. 4: told once.
// 5: only from house 3 on.
std::string storiesText() {
    // The outcomes that restrict a story stand in the b columns, GAMER_OUT in result_2b and
    // BROKEN_STRUCTURE in result_1b, so a filter that read only the a columns would let stories 2
    // and 3 through.
    std::vector<std::string> header{"id",        "owner_id",  "result_1a",  "result_1b",
                                    "result_2a", "result_2b", "repeatable", "house_unlock"};
    return tableSection(
        "Ceo_List_Special_Characters_Histories", header,
        {{"1", "police", "MONEY_PAY_600", "", "FOLLOWERS_GAIN_500", "", "True", "1"},
         {"2", "mum_1", "MONEY_PAY_600", "", "", "GAMER_OUT", "True", "1"},
         {"3", "mum_2", "", "BROKEN_STRUCTURE", "MONEY_PAY_600", "", "True", "1"},
         {"4", "girlfriend", "MONEY_PAY_600", "", "", "", "False", "1"},
         {"5", "investigator", "MONEY_PAY_600", "", "", "", "True", "3"}});
}

// Gives team 1 the wanted number of contracts. The extra row matters at 5: counting all teams
// would make 6 and wrongly admit the story that sends a gamer away. The count must stay below 99
// to keep the ids apart.
std::string contractsText(int count) {
    std::vector<std::vector<std::string>> rows;
    for (int i = 1; i <= count; ++i)
        rows.push_back({std::to_string(i), std::to_string(100 + i), "1"});
    rows.push_back({"99", "199", "2"});  // another team's contract
    return tableSection("kyn_team_member", {"id", "id_gamer", "id_team"}, rows);
}

class SpecialStoriesTest : public ClubStateTest {
  protected:
    void SetUp() override {
        ClubStateTest::SetUp();
        load(storiesText());
        setHouse(1);
    }
    static void setHouse(int house) {
        // The house is captured by value, because the function is called long after setHouse has
        // returned.
        StandInHouse::install([house] { return house; });
    }

    // The ids of the stories that many seeded draws give, in ascending order.
    static std::vector<int> drawable() {
        // The fixed seed makes the result repeatable, and 200 draws from at most five stories
        // leave practically no chance of missing one. Passing false keeps the draws out of the
        // log; otherwise story 4 would drop out after its first draw. As this reseeds the random
        // source, it comes after any scripted draws.
        engine::Random::seed(7);
        std::set<int> ids;
        for (int i = 0; i < 200; ++i)
            if (auto story = StoriesDAO::GetRandomStory(false)) ids.insert(story->id);
        return {ids.begin(), ids.end()};
    }
};

TEST_F(SpecialStoriesTest, TheStoryDrawFiltersByContractsRepairHouseAndLog) {
    struct Case {
        const char* name;
        int contracts;
        bool repairDone;
        int house;
        bool toldFour;
        std::vector<int> expected;
    };
    // Story 2 needs more than five contracts, so that five remain after the loss. Story 3 needs
    // the completed repair mission, story 4 an empty log entry, and story 5 a house of at least 3.
    // Story 1 has no such condition and is expected in every case.
    const std::vector<Case> cases{
        {"five contracts keep the gamer", 5, false, 1, false, {1, 4}},
        {"six contracts can lose one", 6, false, 1, false, {1, 2, 4}},
        {"repair mission done", 5, true, 1, false, {1, 3, 4}},
        {"a told one-off story", 6, true, 1, true, {1, 2, 3}},
        {"house_unlock equal to the house", 6, true, 3, false, {1, 2, 3, 4, 5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // SetUp runs once for all five cases, so rows of the case before must go. The last case
        // loads no log, for example, and the entry left by the fourth would still hide story 4.
        DAO::kyn_team_member->clear();
        DAO::Ceo_Missions->clear();
        DAO::Ceo_Special_Characters_Histories_Log->clear();
        load(contractsText(c.contracts));
        if (c.repairDone)
            load(tableSection("Ceo_Missions", {"id", "id_mission", "completed"},
                              {{"1", "STRUCTURES_REPAIR", "True"}}));
        if (c.toldFour)
            load(tableSection("Ceo_Special_Characters_Histories_Log", {"id", "amount"},
                              {{"4", "1"}}));
        setHouse(c.house);
        EXPECT_EQ(drawable(), c.expected);
    }
}

TEST_F(SpecialStoriesTest, AStartedStoryIsCountedAndAOneOffStoryNotToldAgain) {
    random->pushInt(1);  // stories left: 1 and 4
    auto story = StoriesDAO::GetRandomStory(true);
    ASSERT_TRUE(story);
    EXPECT_EQ(story->id, 4);
    ASSERT_TRUE(DAO::Ceo_Special_Characters_Histories_Log->getByid(4));
    EXPECT_EQ(DAO::Ceo_Special_Characters_Histories_Log->getByid(4)->amount, 1);

    // With story 4 told, only story 1 is left, so index 0 picks it both times. Its log row is
    // created by the first telling and raised to 2 by the second.
    random->pushInt(0);
    StoriesDAO::GetRandomStory(true);
    random->pushInt(0);
    StoriesDAO::GetRandomStory(true);
    EXPECT_EQ(DAO::Ceo_Special_Characters_Histories_Log->getByid(1)->amount, 2);
    EXPECT_EQ(drawable(), (std::vector<int>{1}));
    // The draws work on new lists: the shared list keeps every story.
    EXPECT_EQ(DAO::Ceo_List_Special_Characters_Histories->fill()->size(), 5u);
}

TEST_F(SpecialStoriesTest, NoStoryLeftGivesNone) {
    // Every story unlocks at house 1 or later, so house 0 rules them all out. Both draws must then
    // return null, and the first must log nothing although it was asked to count.
    setHouse(0);
    EXPECT_EQ(StoriesDAO::GetRandomStory(true), nullptr);
    EXPECT_EQ(StoriesDAO::getRandomHistoryForTutorial(), nullptr);
    EXPECT_TRUE(DAO::Ceo_Special_Characters_Histories_Log->fill()->empty());
}

TEST_F(SpecialStoriesTest, TheTutorialVisitOnlyLooksAtTheHouse) {
    // Index 2 among stories 1, 2, 3 and 4 is story 3. The normal draw would offer only 1 and 4
    // here, as there are no contracts and no finished repair; only story 5 is held back, by the
    // house. The visit is not logged either.
    random->pushInt(2);
    auto story = StoriesDAO::getRandomHistoryForTutorial();
    ASSERT_TRUE(story);
    EXPECT_EQ(story->id, 3);  // a structure story, before the repair mission
    EXPECT_TRUE(DAO::Ceo_Special_Characters_Histories_Log->fill()->empty());
}

class EffectStateTest : public ClubStateTest {
  protected:
    void SetUp() override {
        ClubStateTest::SetUp();
        load(tableSection("Ceo_List_Special_Characters_Effects",
                          {"id", "effect_type", "amount", "duration"},
                          {{"BONUS_ENERGY_24", "BONUS_ENERGY", "1.5", "24"},
                           {"DEBUFF_ENERGY_48", "DEBUFF_ENERGY", "0.5", "48"},
                           {"BONUS_HYPE_24", "bonus_hype", "1.25", "24"},
                           {"BONUS_TRAINING_72", "BONUS_TRAINING", "1", "72"}}));
    }
    // Puts effects in force in the order given, which matters because the last fitting one wins.
    // An empty list loads no rows.
    static void inForce(std::vector<std::string> ids) {
        std::vector<std::vector<std::string>> rows;
        for (const auto& id : ids)
            rows.push_back({id, "1", "2"});
        load(tableSection("Ceo_Special_Characters_Effects_State", {"id", "startTime", "endTime"},
                          rows));
    }
};

TEST_F(EffectStateTest, TheLastFittingEffectGivesTheTaskItsMultiplier) {
    struct Case {
        std::vector<std::string> effects;
        const char* task;
        float multiplier;
        StateDAO::BonusStatus status;
    };
    using S = StateDAO::BonusStatus;
    // The first two cases hold the same effects in opposite order: the results are 0.5 and 1.5,
    // not the product 0.75. An energy effect does not touch team_meeting or team_marketing. The
    // status follows the multiplier: below 1 is negative, above 1 positive, and exactly 1 none.
    const std::vector<Case> cases{
        {{"BONUS_ENERGY_24", "DEBUFF_ENERGY_48"}, "team_rest", 0.5f, S::NEGATIVE},
        {{"DEBUFF_ENERGY_48", "BONUS_ENERGY_24"}, "team_rest", 1.5f, S::POSITIVE},
        {{"BONUS_ENERGY_24"}, "team_meeting", 1.0f, S::NONE},
        {{"BONUS_ENERGY_24", "BONUS_HYPE_24"}, "team_marketing", 1.25f, S::POSITIVE},
        {{"BONUS_TRAINING_72"}, "team_communication", 1.0f, S::NONE},
        {{}, "team_rest", 1.0f, S::NONE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.task);
        DAO::Ceo_Special_Characters_Effects_State->clear();
        inForce(c.effects);
        EXPECT_FLOAT_EQ(StateDAO::GetTotalBonusMultiplierToTask(c.task), c.multiplier);
        EXPECT_EQ(StateDAO::GetTotalBonusMultiplierToTaskStatus(c.task), c.status);
    }
}

TEST_F(EffectStateTest, CurrentEffectsCarryTheCatalogAmountAndTypeIgnoringCase) {
    inForce({"BONUS_HYPE_24", "DEBUFF_ENERGY_48"});
    auto effects = StateDAO::GetCurrentEffects();
    ASSERT_EQ(effects.size(), 2u);
    EXPECT_EQ(effects[0].id, "BONUS_HYPE_24");
    // The catalog spells this type in small letters, and it must still be recognised. Amount and
    // type come from the catalog, the two times from the row in force.
    EXPECT_EQ(effects[0].effectType, SpecialCharacterEffectType::BONUS_HYPE);
    EXPECT_FLOAT_EQ(effects[0].amount, 1.25f);
    EXPECT_FLOAT_EQ(effects[0].startTime, 1);
    EXPECT_FLOAT_EQ(effects[0].endTime, 2);
    EXPECT_EQ(effects[1].effectType, SpecialCharacterEffectType::DEBUFF_ENERGY);
}

TEST_F(EffectStateTest, ClearingAllEffectsAlsoDropsTheirEndEntries) {
    auto* clock = startClockAt(2.0);
    // All three entries share the date and the effect id and differ only in type, so the checks
    // below show that the type alone decides what is removed, and that both end entries go.
    for (auto type : {CalendarDateType::CEO_SPECIAL_CHARACTER_EFFECT_END,
                      CalendarDateType::CEO_SPECIAL_CHARACTER_VISIT,
                      CalendarDateType::CEO_SPECIAL_CHARACTER_EFFECT_END})
        clock->ScheduleEvent(std::make_shared<CalendarDate>(GameDate::startDate().addDays(3.0),
                                                            type, "BONUS_ENERGY_24", 1));
    inForce({"BONUS_ENERGY_24", "DEBUFF_ENERGY_48"});

    StateDAO::clearAllEffects();
    EXPECT_TRUE(DAO::Ceo_Special_Characters_Effects_State->fill()->empty());
    EXPECT_FALSE(clock->IsEventTypeScheduled(CalendarDateType::CEO_SPECIAL_CHARACTER_EFFECT_END));
    EXPECT_TRUE(clock->IsEventTypeScheduled(CalendarDateType::CEO_SPECIAL_CHARACTER_VISIT));
}

TEST_F(EffectStateTest, ClearingWithNoEffectInForceStillDropsTheEndEntries) {
    auto* clock = startClockAt(2.0);
    clock->ScheduleEvent(std::make_shared<CalendarDate>(
        GameDate::startDate().addDays(3.0), CalendarDateType::CEO_SPECIAL_CHARACTER_EFFECT_END,
        "BONUS_ENERGY_24", 1));
    // No effect is loaded here, so the calendar clean-up must not depend on finding rows to clear.
    StateDAO::clearAllEffects();
    EXPECT_FALSE(clock->IsEventTypeScheduled(CalendarDateType::CEO_SPECIAL_CHARACTER_EFFECT_END));
}

TEST_F(EffectStateTest, AWeeklyVisitIsPutInTheCalendarThisWeek) {
    auto* clock = startClockAt(7.0);
    random->pushInt(2);  // Tuesday: one day on from today, counted as the Monday
    random->pushInt(4);  // the fifth free hour: 15:00
    // Each call draws the day first and the hour second. Hours count from 11:00, so index 4 is
    // 15:00. The pushed numbers are used up by the first call.
    StoriesDAO::GenerateWeekHistories();
    StoriesDAO::GenerateWeekHistories();  // a second call: a second visit (Sunday, 11:00)
    EXPECT_EQ(clock->GetEventTypeScheduledAmount(CalendarDateType::CEO_SPECIAL_CHARACTER_VISIT), 2);
    auto visit = clock->GetFutureCalendar(CalendarDateType::CEO_SPECIAL_CHARACTER_VISIT);
    ASSERT_TRUE(visit);
    EXPECT_EQ(visit->extraId, "-1");
    EXPECT_EQ(visit->duration, 1);
    // Of the two visits the calendar gives the earlier one. Today is day 7, so Tuesday is day 8,
    // and 15:00 adds 15/24, which makes 8.625.
    EXPECT_FLOAT_EQ(ScheduleManager::GetDateToTime(visit->date), 8.0f + 15.0f / 24.0f);
}

}  // namespace
}  // namespace DB
