/*
 * Covers what the story does when a house scene starts: it creates practice matches, resets the
 * starting values, schedules the timed missions and, on request, marks the whole story done. A
 * test prepares tables, clock and static flags first and then runs the start-up, because the
 * fixture does not run it. Several tests start twice, since a start-up also happens on a club with
 * saved progress and must not repeat or undo earlier work. The last test replaces the small
 * catalogs with the mission table from the game's resources.
 */
#include <gtest/gtest.h>

#include "data/catalogs/sponsor_catalogs.h"
#include "data/catalogs/sponsors.h"
#include "data/club/sponsor_state.h"

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "club/story_fixture.h"
#include "core/events/time_events.h"
#include "core/time/schedule_manager.h"
#include "data/catalogs/missions.h"
#include "data/league/fixtures.h"
#include "data/league/teams.h"
#include "data/world/init_teams.h"
#include "engine/core/resources.h"
#include "support/stand_in_house.h"

using club::GameMode_CEOHistory;
using core::CalendarDateType;
using core::ScheduleManager;

namespace {

class StoryStartUpTest : public StoryTest {
  protected:
    void SetUp() override {
        // Set before the base SetUp, which reads it to decide whether to load a scene.
        scene = "HOUSE_CEO_1";
        StoryTest::SetUp();
    }

    // Bronze teams 2 to 5 with levels 40, 10, 30, 20; the club (team 1) plays there too.
    static void bronzeLeague() {
        // Team 6 has the lowest level of all but plays in silver, so it would show up as the first
        // opponent if the division were not checked.
        load(tableSection("kyn_team_data", {"id", "current_division"},
                          {{"1", "LeagueBronze"},
                           {"2", "LeagueBronze"},
                           {"3", "LeagueBronze"},
                           {"4", "LeagueBronze"},
                           {"5", "LeagueBronze"},
                           {"6", "LeagueSilver"}}));
        load(tableSection(
            "Ceo_List_Init_Teams_Data", {"id", "team_level"},
            {{"1", "5"}, {"2", "40"}, {"3", "10"}, {"4", "30"}, {"5", "20"}, {"6", "1"}}));
    }

    // Practice matches are stored in the common match table under league id -1.
    static std::vector<DB::Ckyn_league_match_dataPtr> practiceMatches() {
        return DB::DAO::kyn_league_match_data->fillByidLeague(-1);
    }

    static std::vector<std::string> timeEntries() {
        std::vector<std::string> out;
        for (const auto& entry : ScheduleManager::Instance->FutureCalendars)
            if (entry->eventType == CalendarDateType::CEO_MISSION_TIME_TRIGGER)
                out.push_back(entry->extraId + "@" +
                              std::to_string(ScheduleManager::GetDateToTime(entry->date)));
        return out;
    }
};

TEST_F(StoryStartUpTest, PracticeMatchesFallOnOddDaysAtEightInTheEvening) {
    bronzeLeague();
    startClockAt(3.5);
    startStory();
    auto matches = practiceMatches();
    ASSERT_EQ(matches.size(), 50u);
    // Opponents by ascending level: 3, 5, 4, 2; day 5 is i = 1.
    EXPECT_FLOAT_EQ(matches.front()->date, 5.8333333f);
    EXPECT_EQ(matches.front()->idTeam2, 5);
    // Eight in the evening is 20 / 24 = 0.8333 of a day, hence 5.8333 for day 5. The club is
    // entered as the first team.
    EXPECT_EQ(matches.front()->idTeam1, 1);
    EXPECT_FLOAT_EQ(matches[1]->date, 7.8333333f);
    // Two days on, the index has moved from 1 to 3, which is team 2 with level 40.
    EXPECT_EQ(matches[1]->idTeam2, 2);
    // Fifty matches two days apart: 5 + 49 x 2 = 103.
    EXPECT_FLOAT_EQ(matches.back()->date, 103.8333333f);

    // A second start-up finds them and makes no more.
    startStory();
    EXPECT_EQ(practiceMatches().size(), 50u);
    GameMode_CEOHistory::cleanAllHistoryMatches();
    EXPECT_EQ(DB::DAO::kyn_league_match_data->count(), 0u);
}

TEST_F(StoryStartUpTest, NoPracticeMatchesOnceTheLeaguesAreUnlockedOrWithoutOpponents) {
    startClockAt(3.5);
    engine::LogCapture log;
    // With no bronze team loaded the start-up warns and carries on instead of failing.
    startStory();
    EXPECT_TRUE(practiceMatches().empty());
    EXPECT_TRUE(
        log.contains(engine::LogLevel::Warning, "No Bronze team to play practice matches against"));

    bronzeLeague();
    // Opponents exist now, so the empty result below comes from the unlocked block and not from a
    // missing league.
    GameMode_CEOHistory::unlockHistoryBlock(DB::CEOHistoryBlock::LEAGUES);
    startStory();
    EXPECT_TRUE(practiceMatches().empty());
}

TEST_F(StoryStartUpTest, StartingValuesHoldTheClubUntilTheirBlock) {
    load(tableSection("Ceo_Team_Data", {"id", "TeamEnergy", "match_iniciative"},
                      {{"1", "40", "7"}}));
    // Points the mode at team 1, the row loaded above, whose 7 for the initiative differs from the
    // 1 expected after a start.
    sheet("mode_CEO_team_id")->Value = 1;
    core::GameMode_DataManager* data = mode->DataManager();
    club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get();
    // Runs twice to show that the reset belongs to each start while the block is locked, not just
    // to the first one.
    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start);
        data->ChangeMoney(core::DataMoneyChangedEvent(5000));
        team->setTeamEnergy(40);
        startStory();
        EXPECT_FLOAT_EQ(data->GetMoney(), 0);
        EXPECT_FLOAT_EQ(team->TeamEnergy(), 100);
        EXPECT_FLOAT_EQ(team->Iniciative(), 1);
    }
    GameMode_CEOHistory::unlockHistoryBlock(DB::CEOHistoryBlock::HUD_PRESSET_INICIATIVE);
    // The last start left the money at 0, so adding 5000 gives exactly the 5000 expected after the
    // unlock.
    data->ChangeMoney(core::DataMoneyChangedEvent(5000));
    team->setTeamEnergy(40);
    startStory();
    EXPECT_FLOAT_EQ(data->GetMoney(), 5000);
    EXPECT_FLOAT_EQ(team->TeamEnergy(), 40);
}

TEST_F(StoryStartUpTest, ABlockUnlocksOnce) {
    EventRecorder<club::CEOHistoryBlockUnlockedEvent> unlocked;
    GameMode_CEOHistory::unlockHistoryBlock(DB::CEOHistoryBlock::SALARIES);
    GameMode_CEOHistory::unlockHistoryBlock(DB::CEOHistoryBlock::SALARIES);
    // The second call adds neither a row nor an event, so listeners do not react twice to one
    // unlock.
    EXPECT_EQ(DB::DAO::Ceo_HistoryBlocks->count(), 1u);
    ASSERT_EQ(unlocked.events.size(), 1u);
    EXPECT_EQ(unlocked.events[0].block, DB::CEOHistoryBlock::SALARIES);
    EXPECT_TRUE(GameMode_CEOHistory::isHistoryBlockUnlocked(DB::CEOHistoryBlock::SALARIES));
}

TEST_F(StoryStartUpTest, TimeMissionsOfTheHouseAreScheduledWithTheStoryTimeOffset) {
    // The house number decides which missions are considered; TASK_OPEN_LINEUP belongs to house 1
    // and drops out although its time is still ahead.
    StandInHouse::install([] { return 2; });
    missions(
        {{.id = "TASK_HIRE_COACH", .triggerType = "TIME", .triggerValue = "3.5", .house = 2},
         {.id = "TASK_OPEN_MARKET", .triggerType = "TIME", .triggerValue = "0.5", .house = 2},
         {.id = "TASK_OPEN_LINEUP", .triggerType = "TIME", .triggerValue = "5", .house = 1},
         {.id = "TASK_ASSIGN_CAPTAIN", .triggerType = "TIME", .triggerValue = "6", .house = 2}});
    // Story time is the clock less this value, and a mission's trigger time is moved by it the
    // other way: 3.5 becomes 203.5 on the clock.
    sheet("HistoryTime")->Value = 200;
    startClockAt(201);  // story time 1
    startStory();
    // TASK_OPEN_MARKET at 0.5 is already past at story time 1. TASK_ASSIGN_CAPTAIN at 6 gets no
    // entry either, here or after the clock moves on.
    EXPECT_EQ(timeEntries(), std::vector<std::string>{"TASK_HIRE_COACH@203.500000"});

    // At story time 4 the mission lies behind.
    ScheduleManager::Instance->setCurrentDate(ScheduleManager::GetTimeToDate(204));
    GameMode_CEOHistory* story = history;
    // Preparing again also has to leave no old entry behind, or a mission whose time has gone by
    // would still be waiting in the calendar.
    story->prepareHouseTimeCalendars();
    EXPECT_TRUE(timeEntries().empty());
}

TEST_F(StoryStartUpTest, TheSkipMarksTheWholeStoryDoneOnceOnTheFirstStart) {
    // One mission starts by time and the other by the first one's completion, so the skip has to
    // close both kinds.
    missions({{.id = "TASK_MOVE_CAMERA", .triggerType = "TIME", .triggerValue = "0.01"},
              {.id = "NEXT_MATCH",
               .triggerType = "COMPLETE_MISSION",
               .triggerValue = "TASK_MOVE_CAMERA"}});
    bronzeLeague();
    // Sponsor 1, and objective 1 doubling its season money.
    auto sponsor = std::make_shared<DB::CCeo_List_Sponsors>();
    sponsor->id = 1;
    sponsor->seasson_money = 1000;
    DB::DAO::Ceo_List_Sponsors->save(sponsor, false);
    auto objective = std::make_shared<DB::CCeo_List_Sponsors_Objectives>();
    objective->id = 1;
    objective->bonus_multiplier = 2;
    DB::DAO::Ceo_List_Sponsors_Objectives->save(objective, false);
    startClockAt(3.5);
    // A static flag that asks the next start-up for the skip. The start-up clears it again, and a
    // later start then runs as usual.
    GameMode_CEOHistory::ignoreTutorialHard = true;
    engine::LogCapture log;
    startStory();

    EXPECT_FALSE(GameMode_CEOHistory::ignoreTutorialHard);
    auto contracts = DB::DAO::Ceo_Sponsor_State->fillByactive(1);
    // Checked with an assertion, since the lines below read the first contract.
    ASSERT_EQ(contracts.size(), 1u);
    EXPECT_EQ(contracts[0]->id_sponsor, 1);
    EXPECT_EQ(contracts[0]->is_main_sponsor, 1);
    // Season money of 1000 times the objective's multiplier of 2.
    EXPECT_EQ(contracts[0]->season_money, 2000);
    // Signed for the season the pending league start begins.
    EXPECT_EQ(contracts[0]->season, 1);
    EXPECT_TRUE(GameMode_CEOHistory::isMissionCompleted(DB::CEOMissions::TASK_MOVE_CAMERA));
    EXPECT_TRUE(GameMode_CEOHistory::isMissionCompleted(DB::CEOMissions::NEXT_MATCH));
    // Nothing may stay uncollected, or it would be found again as open progress.
    EXPECT_EQ(DB::DAO::Ceo_Missions->fillBycollected(false).size(), 0u);
    // One row for each block of the enum, so a newly added block is covered without changing this
    // test.
    EXPECT_EQ(DB::DAO::Ceo_HistoryBlocks->count(), enumCount<DB::CEOHistoryBlock>());
    // Bronze opponents are loaded, but the skip has unlocked the leagues too, so no practice match
    // is made.
    EXPECT_TRUE(practiceMatches().empty());
    EXPECT_TRUE(timeEntries().empty());
    EXPECT_FALSE(
        club::CEOTutorialManager::hasToShowTutorial(DB::CEOMissionTutorial::TUTORIAL_CAMERA));
    // The skip sets the clock itself: it stood at 3.5 before the start-up.
    EXPECT_FLOAT_EQ(ScheduleManager::Instance->GetTime(), 0.4f);
    EXPECT_TRUE(ScheduleManager::Instance->isCeoHistoryCountingTime());
    EXPECT_EQ(club::GameMode_CEO::getCurrentTimePeriod(),
              club::GameMode_CEO::CEOGamePeriod::Period_League);
    EXPECT_EQ(club::GameMode_CEO::getPendingSpecialState(),
              club::GameMode_CEO::CEOPendingSpecialState::LeagueStart);

    // A later start keeps the story as it stands.
    ScheduleManager::Instance->setCurrentDate(ScheduleManager::GetTimeToDate(9));
    startStory();
    // A repeated skip would have put the clock back to 0.4.
    EXPECT_FLOAT_EQ(ScheduleManager::Instance->GetTime(), 9.0f);
}

TEST_F(StoryStartUpTest, TheSkipKeepsTheMainSponsorThatAClubTakenOverSigned) {
    bronzeLeague();
    for (int id : {1, 2}) {
        auto sponsor = std::make_shared<DB::CCeo_List_Sponsors>();
        sponsor->id = id;
        sponsor->seasson_money = 1000 * id;
        DB::DAO::Ceo_List_Sponsors->save(sponsor, false);
    }
    startClockAt(0.2);
    ASSERT_NE(club::GameMode_CEOTeam::Get(), nullptr);
    // Signed before the start-up, with sponsor 2, because sponsor 1 is the one the skip signs for
    // a club without a main sponsor. The two ids make it plain which contract survived.
    club::GameMode_CEOTeam::Get()->SetMainSponsor(DB::DAO::Ceo_List_Sponsors->getByid(2), nullptr,
                                                  1);
    GameMode_CEOHistory::ignoreTutorialHard = true;
    startStory();

    EXPECT_FALSE(GameMode_CEOHistory::ignoreTutorialHard);
    auto contracts = DB::DAO::Ceo_Sponsor_State->fillByactive(1);
    // One active contract also means that the skip did not add its own beside the existing one.
    ASSERT_EQ(contracts.size(), 1u);
    EXPECT_EQ(contracts[0]->id_sponsor, 2);
    EXPECT_EQ(contracts[0]->season, 1);
}

// The story as it ships: the first house's practice month leads by time to the league's
// invitation, whose Go (it reports the tournament's objective) starts the club's creation.
TEST_F(StoryStartUpTest, TheFirstHousesStoryLeadsByTimeToTheLeagueInvitation) {
    // A missing resource becomes an empty text, which the assertion after the loop reports.
    std::istringstream all(engine::Resources::loadText("db/datos_est").value_or(""));
    std::string table, line;
    for (bool inside = false; std::getline(all, line);) {
        // Sections begin with a line of three hash signs. Copying starts at the missions header,
        // which is kept as part of the section, and ends at the next header.
        if (line.rfind("###", 0) == 0) {
            if (inside) break;
            inside = line == "###Ceo_List_Missions";
        }
        // getline removes the line break, so it is put back to keep the rows apart.
        if (inside) table += line + "\n";
    }
    ASSERT_FALSE(table.empty());
    load(table);
    StandInHouse::install([] { return 1; });
    startClockAt(0);
    startStory();

    ScheduleManager* clock = ScheduleManager::Instance.get();
    core::CalendarDatePtr invitation;
    double lastOther = 0;
    // Splits the timed entries into the invitation and the rest, keeping the latest time among the
    // rest. The invitation must come strictly after that time, so a lesson moved behind it in the
    // mission table fails the test.
    for (const auto& entry : clock->FutureCalendars) {
        if (entry->eventType != CalendarDateType::CEO_MISSION_TIME_TRIGGER) continue;
        const double at = ScheduleManager::GetDateToTime(entry->date);
        if (entry->extraId == "GO_TO_TOURNAMENT")
            invitation = entry;
        else
            lastOther = std::max(lastOther, at);
    }
    // Without an invitation the test stops here and prints the entries that were scheduled.
    ASSERT_TRUE(invitation) << ::testing::PrintToString(timeEntries());
    // The house's own lessons come first.
    EXPECT_GT(ScheduleManager::GetDateToTime(invitation->date), lastOther);

    // Delivers the entry by hand instead of letting the clock run up to its date.
    core::CalendarEvent due;
    due.calendarDates = {invitation};
    core::GameMode_EventManager::TriggerEvent(due);
    EXPECT_TRUE(history->isInProgress(DB::CEOMissions::GO_TO_TOURNAMENT));

    // The action completes the invitation, and that completion starts the mission for creating the
    // team.
    act(DB::CEOMissionObjective::EVENT_GO_TOURNAMENT, 1);
    EXPECT_TRUE(GameMode_CEOHistory::isMissionCompleted(DB::CEOMissions::GO_TO_TOURNAMENT));
    EXPECT_TRUE(history->isInProgress(DB::CEOMissions::TASK_CREATE_TEAM));
}

}  // namespace
