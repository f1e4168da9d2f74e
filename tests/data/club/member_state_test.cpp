/*
 * Exercises the state row kept for each team member: its defaults, the drawn bans and injuries,
 * the healing, and the changes made by matches and by the end of a season. SetUp loads small
 * catalogs; the tests queue numbers in the scripted random source, call the static methods of
 * CCeo_My_TeamMembers_StateDAO and read the row. Effects outside the row are followed through bus
 * events, the calendar and the events handed to the player. Bans and injuries are dated from the
 * clock, so tests that draw them start it first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/club/ceo_flow_events.h"
#include "base/club/ceo_team_events.h"
#include "base/ui/gui_type.h"
#include "data/catalogs/gamer_data.h"
#include "data/catalogs/injuries_bans.h"
#include "data/club/balance.h"
#include "data/club/club_state_fixture.h"
#include "data/club/member_state.h"
#include "data/club/member_state_events.h"
#include "data/store/calendar.h"

using club::CEONotificationType;
using club::CEORefreshNotificationEvent;
using club::CEOShowTMGUIEvent;
using core::CalendarDate;
using core::CalendarDateType;
using core::GameDate;
using core::GameMode_Base;
using core::GameMode_EventManager;
using core::ScheduleManager;

namespace DB {
namespace {

// Chance works as a rising threshold, not as a weight: a draw takes the lowest row that is not
// below it. Draws up to 10 give the light ban, 11 to 40 the cheating one, and 41 to 99 the drugs
// one.
const std::string kBans =
    tableSection("Ceo_List_Bans", {"id", "icon", "ban_time", "Chance", "locale"},
                 {{"Ban_Insult_Light", "", "2", "10", ""},
                  {"Ban_Cheats_Heavy", "", "7", "40", ""},
                  {"Ban_Drugs_Heavy", "", "3", "100", ""}});
// With a threshold of 100 every draw from 0 to 99 gives this injury, so a test only has to choose
// its length.
const std::string kInjuries =
    tableSection("Ceo_List_Injurys",
                 {"id", "locale", "recovery_time_min", "recovery_time_max", "player_media_debuff",
                  "training_debuff", "chance"},
                 {{"Tendinitis", "", "3", "5", "0.8", "0.8", "100"}});
// Starts away from the defaults, so that the change to Normal and 50 can be seen when the state
// row is created.
const std::string kGamers =
    tableSection("Gamer_Data_Ceo", {"id", "Mood", "Mood_State"}, {{"7", "20", "Sad"}});
// Becomes the ceo_relationship of a newly created row.
const std::string kBalance =
    tableSection("Ceo_GameBalance", {"id", "value"}, {{"gb_Init_team_relation", "65"}});

class MemberStateTest : public ClubStateTest {
  protected:
    void SetUp() override {
        ClubStateTest::SetUp();
        // Has to follow the base SetUp, which starts from empty tables.
        load(kBans + kInjuries + kGamers + kBalance);
        gamer = DAO::Gamer_Data_Ceo->getByid(7);
    }
    CCeo_My_TeamMembers_StateDAO& table() { return *DAO::Ceo_My_TeamMembers_State; }
    // The record of gamer 7 from Gamer_Data_Ceo. Creating the state row writes to this same
    // object, so tests can read Mood and Mood_State here without fetching it again.
    CGamer_Data_CeoPtr gamer;
};

TEST_F(MemberStateTest, GetMemberStateCreatesTheDefaultRowOnce) {
    auto row = CCeo_My_TeamMembers_StateDAO::getMemberState(7);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->id.get(), 7);
    EXPECT_FLOAT_EQ(row->ceo_relationship, 65);
    EXPECT_FLOAT_EQ(row->health, 100);
    EXPECT_FLOAT_EQ(row->mood_historial, 100);
    EXPECT_FLOAT_EQ(row->special_mood_value, 100);
    EXPECT_EQ(row->weekly_event_pending, "NONE");
    EXPECT_EQ(row->individual_task, "None");
    // Creating the state row reaches into the gamer's own record too: Sad and 20 become Normal and
    // 50.
    EXPECT_EQ(gamer->Mood_State, "Normal");
    EXPECT_FLOAT_EQ(gamer->Mood, 50);
    EXPECT_EQ(table().au, 8);
    EXPECT_EQ(table().getByid(7), row);
    EXPECT_EQ(CCeo_My_TeamMembers_StateDAO::getMemberState(7), row);

    // A second generation replaces the stored row with a fresh one.
    row->health = 10;
    auto fresh = CCeo_My_TeamMembers_StateDAO::generateMemberState(7);
    // Whoever still holds the old pointer now has a detached row: its health of 10 no longer
    // reaches the table.
    EXPECT_NE(fresh, row);
    EXPECT_EQ(table().getByid(7), fresh);
    EXPECT_EQ(table().count(), 1u);
}

TEST_F(MemberStateTest, SetBanDrawsByThresholdAndDatesTheEnd) {
    struct Case {
        int draw;
        const char* ban;
        float days;
    };
    // 10 and 11 sit on both sides of the first threshold: a draw equal to Chance still takes that
    // row, and one more moves on to the next.
    for (Case c : {Case{10, "Ban_Insult_Light", 2}, Case{11, "Ban_Cheats_Heavy", 7},
                   Case{99, "Ban_Drugs_Heavy", 3}}) {
        SCOPED_TRACE(c.draw);
        // Each case needs its own world, or the previous clock would still hold its calendar
        // entry. The reset takes the bus along, so a new one is made before anything is announced.
        engine::Runtime::reset();
        engine::GameObject::create("Bus")->addComponent<GameMode_EventManager>();
        // Calendar rows live in the tables and outlast the runtime reset; left in place, they
        // would break the count of 1 below.
        DAO::Calendar->clear();
        ScheduleManager* clock = startClockAt(10.5);
        // The member row also outlasts the reset, so from the second case on setBan has to
        // overwrite an earlier ban.
        auto row = CCeo_My_TeamMembers_StateDAO::getMemberState(7);
        EventRecorder<DB::CEOBanInjuryStateEvent> announced;
        random->pushInt(c.draw);

        CCeo_My_TeamMembers_StateDAO::setBan(*gamer);

        EXPECT_EQ(row->ban_id, c.ban);
        EXPECT_FLOAT_EQ(row->ban_start_date, 10.5f);
        // The end is the start plus ban_time with the day fraction kept: 10.5 + 2 = 12.5. The
        // calendar entry falls due at that same moment.
        EXPECT_FLOAT_EQ(row->ban_end_date, 10.5f + c.days);
        EXPECT_TRUE(CCeo_My_TeamMembers_StateDAO::isBanned(7));
        ASSERT_EQ(announced.events.size(), 1u);
        EXPECT_EQ(announced.events[0].gamerId, 7);
        ASSERT_EQ(clock->FutureCalendars.size(), 1u);
        const CalendarDate& entry = *clock->FutureCalendars[0];
        EXPECT_EQ(entry.eventType, CalendarDateType::CEO_GAMER_BAN_INJURY_HEAL);
        EXPECT_EQ(entry.date, GameDate::startDate().addDays(10.5 + c.days));
        // The entry carries -1 and not gamer 7, so it does not tell who heals.
        EXPECT_EQ(entry.extraId, "-1");
        EXPECT_EQ(entry.duration, 1);
        // The ban is entered twice, in the running clock and as a row of the Calendar table.
        EXPECT_EQ(DAO::Calendar->count(), 1u);
    }
}

TEST_F(MemberStateTest, SetInjuryLastsAWholeNumberOfDaysInItsRange) {
    startClockAt(20.25);
    auto row = CCeo_My_TeamMembers_StateDAO::getMemberState(7);
    for (int days : {3, 4, 5}) {
        // Two numbers are taken per injury, first which one and then its length, so they have to
        // be queued in this order.
        random->pushInt(0);     // the injury draw
        random->pushInt(days);  // its length, from 3 up to 6 excluded
        CCeo_My_TeamMembers_StateDAO::setInjury(*gamer);
        EXPECT_EQ(row->injury_id, "Tendinitis");
        // The same row is injured three times, and each call replaces the end date: 23.25, 24.25,
        // then 25.25.
        EXPECT_FLOAT_EQ(row->injury_end_date, 20.25f + static_cast<float>(days));
    }
    EXPECT_TRUE(CCeo_My_TeamMembers_StateDAO::isInjuried(7));
    // No state row was made for gamer 8 in this test; the answer is then a plain false.
    EXPECT_FALSE(CCeo_My_TeamMembers_StateDAO::isInjuried(8));
}

TEST_F(MemberStateTest, ABanOpensTheBanScreenThroughThePlayer) {
    auto* mode = makeMode<GameMode_Base>();
    auto* player = mode->gameObject().addComponent<RecordingPlayer>();
    // The ban screen is requested through the player of the current game mode, so both have to be
    // in place before setBan runs.
    mode->setPlayer(player);
    startClockAt(3);
    CCeo_My_TeamMembers_StateDAO::getMemberState(7);
    random->pushInt(50);

    CCeo_My_TeamMembers_StateDAO::setBan(*gamer);

    ASSERT_EQ(player->events.size(), 1u);
    auto shown = std::dynamic_pointer_cast<CEOShowTMGUIEvent>(player->events[0]);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->guiType, ui::GUIType::CEO_GAMER_BANINJURY);
    EXPECT_EQ(shown->gamerId, 7);
    EXPECT_EQ(shown->returnGuiType, ui::GUIType::NONE);
    EXPECT_TRUE(shown->hasHud);
}

TEST_F(MemberStateTest, ADrawAboveEveryThresholdChangesNothing) {
    ScheduleManager* clock = startClockAt(3);
    auto row = CCeo_My_TeamMembers_StateDAO::getMemberState(7);
    // Catalogs whose highest threshold is 40: the draws 41 to 99 find no row.
    DAO::Ceo_List_Bans->clear();
    // The rows from SetUp reach 100 and would catch any draw, so both catalogs are emptied before
    // the smaller ones are loaded.
    DAO::Ceo_List_Injurys->clear();
    load(tableSection("Ceo_List_Bans", {"id", "ban_time", "Chance"},
                      {{"Ban_Insult_Light", "2", "40"}}) +
         tableSection("Ceo_List_Injurys",
                      {"id", "recovery_time_min", "recovery_time_max", "chance"},
                      {{"Tendinitis", "3", "5", "40"}}));
    EventRecorder<DB::CEOBanInjuryStateEvent> announced;
    engine::LogCapture log;

    random->pushInt(99);
    CCeo_My_TeamMembers_StateDAO::setBan(*gamer);
    // 41 is the first draw beyond the threshold of 40, while the 99 above is the highest one.
    random->pushInt(41);
    CCeo_My_TeamMembers_StateDAO::setInjury(*gamer);

    // A draw without result has to leave no trace: no id or end date on the row, no event on the
    // bus and no calendar entry, just the warning.
    EXPECT_TRUE(row->ban_id.isNullOrEmpty());
    EXPECT_FLOAT_EQ(row->ban_end_date, 0);
    EXPECT_TRUE(row->injury_id.isNullOrEmpty());
    EXPECT_FLOAT_EQ(row->injury_end_date, 0);
    EXPECT_TRUE(announced.events.empty());
    EXPECT_TRUE(clock->FutureCalendars.empty());
    EXPECT_TRUE(
        log.contains(engine::LogLevel::Warning, "The ban draw gave none; gamer 7 is not banned"));
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning,
                             "The injury draw gave none; gamer 7 stays healthy"));
}

TEST_F(MemberStateTest, RecoveryHealsAtTheEndDateAndNotOneTickEarlier) {
    ScheduleManager* clock = startClockAt(10.5);
    auto row = CCeo_My_TeamMembers_StateDAO::getMemberState(7);
    random->pushInt(99);  // the 3-day ban
    CCeo_My_TeamMembers_StateDAO::setBan(*gamer);
    random->pushInt(0);
    random->pushInt(4);
    CCeo_My_TeamMembers_StateDAO::setInjury(*gamer);  // ends at 14.5
    ASSERT_FLOAT_EQ(row->ban_end_date, 13.5f);

    // Five game minutes before the end the ban must still stand; at exactly 13.5 it is over, so
    // the end date itself counts as healed.
    clock->setCurrentDate(GameDate::startDate().addDays(13.5).addMinutes(-5));
    CCeo_My_TeamMembers_StateDAO::checkTeamRecovery();
    EXPECT_EQ(row->ban_id, "Ban_Drugs_Heavy");

    // Created only now, so that refreshes sent by the calls above are not counted.
    EventRecorder<CEORefreshNotificationEvent> refreshed;
    clock->setCurrentDate(GameDate::startDate().addDays(13.5));
    CCeo_My_TeamMembers_StateDAO::checkTeamRecovery();
    EXPECT_TRUE(row->ban_id.isNullOrEmpty());
    EXPECT_FLOAT_EQ(row->ban_end_date, 0);
    // Healing clears the id and the end date but leaves the start date, so a start date alone does
    // not mean that a ban is running.
    EXPECT_FLOAT_EQ(row->ban_start_date, 10.5f);
    // Ban and injury are judged by their own end dates: at 13.5 the injury still has a day to go.
    EXPECT_EQ(row->injury_id, "Tendinitis");
    ASSERT_EQ(refreshed.events.size(), 1u);
    EXPECT_EQ(refreshed.events[0].type, CEONotificationType::GAMER_BAN);
    // The refresh names no single gamer: it carries -1 although gamer 7 was healed.
    EXPECT_EQ(refreshed.events[0].gamerId, -1);
}

TEST_F(MemberStateTest, HealingARowWithoutBanStillAnnouncesIt) {
    auto row = CCeo_My_TeamMembers_StateDAO::getMemberState(7);
    EventRecorder<DB::CEOBanInjuryStateEvent> announced;
    EventRecorder<CEORefreshNotificationEvent> refreshed;

    // healBan does not look whether there is a ban to end. A caller who wants no events for a
    // healthy member has to check first, as checkTeamRecovery may run over many rows.
    CCeo_My_TeamMembers_StateDAO::healBan(row);

    ASSERT_EQ(announced.events.size(), 1u);
    EXPECT_EQ(announced.events[0].gamerId, 7);
    ASSERT_EQ(refreshed.events.size(), 1u);
    EXPECT_EQ(refreshed.events[0].type, CEONotificationType::GAMER_BAN);
}

TEST_F(MemberStateTest, SeasonClearKeepsRelationAndMatchesAndResetsTheRest) {
    auto row = CCeo_My_TeamMembers_StateDAO::getMemberState(7);
    // Every field is moved off its default first, so that a field the clearing skips would show up
    // below.
    row->ban_id = "Ban_Drugs_Heavy";
    row->ban_end_date = 30;
    row->injury_id = "Tendinitis";
    row->ceo_relationship = 12;
    row->matches_since_contract = 9;
    row->waiting_for_gift = true;
    row->ask_gift_date = 40;
    row->pending_office = true;
    row->conflict_start_date = 22;
    row->health = 35;
    row->mood_historial = 20;
    row->weekly_event_pending = "BAN";
    row->weekly_event_date = 31;

    CCeo_My_TeamMembers_StateDAO::clearStateEndSeason(row);

    EXPECT_TRUE(row->ban_id.isNullOrEmpty());
    EXPECT_TRUE(row->injury_id.isNullOrEmpty());
    EXPECT_FLOAT_EQ(row->ceo_relationship, 12);
    EXPECT_EQ(row->matches_since_contract, 9);
    EXPECT_FALSE(row->waiting_for_gift);
    // The gift and conflict dates go back to -1, while weekly_event_date below goes back to 0.
    EXPECT_FLOAT_EQ(row->ask_gift_date, -1);
    EXPECT_FLOAT_EQ(row->conflict_start_date, -1);
    EXPECT_FALSE(row->pending_office);
    EXPECT_FLOAT_EQ(row->health, 100);
    EXPECT_FLOAT_EQ(row->mood_historial, 100);
    EXPECT_EQ(row->weekly_event_pending, "NONE");
    EXPECT_FLOAT_EQ(row->weekly_event_date, 0);
}

TEST_F(MemberStateTest, MatchesAndRelationsChangeEveryRow) {
    auto a = CCeo_My_TeamMembers_StateDAO::getMemberState(7);
    auto b = CCeo_My_TeamMembers_StateDAO::getMemberState(30);  // a substitute without record
    a->ceo_relationship = 90;
    CCeo_My_TeamMembers_StateDAO::updateMatchPlayed();
    CCeo_My_TeamMembers_StateDAO::updateMatchPlayed();
    // Sets a fixed 50, not the 65 from gb_Init_team_relation that new rows start with: here 90 and
    // 65 both end at 50.
    CCeo_My_TeamMembers_StateDAO::resetAllCeoRelations();
    EXPECT_EQ(a->matches_since_contract, 2);
    EXPECT_EQ(b->matches_since_contract, 2);
    EXPECT_FLOAT_EQ(a->ceo_relationship, 50);
    EXPECT_FLOAT_EQ(b->ceo_relationship, 50);
}

TEST_F(MemberStateTest, SettingTheIdTwiceThrows) {
    CCeo_My_TeamMembers_State row;
    // The id can be given once; a second assignment throws, so a row cannot change its key later.
    row.id = 7;
    EXPECT_THROW(row.id = 8, ArgumentError);
}

}  // namespace
}  // namespace DB
