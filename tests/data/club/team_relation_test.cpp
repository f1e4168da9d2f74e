/*
 * Checks the relations between the club and other teams: the bands, the weekly decay, meetings,
 * and the effects on followers and prices. The fixture supplies club 1 in the north conference, a
 * current club mode and a clock. Relation rows are added by hand and changed through the static
 * functions; the outcome is read from the row, from a history sheet that counts band changes, and
 * from the cookies queued on the event bus. A meeting takes its team from the
 * ceo_current_team_metting_id sheet, so that must be set before finishMeeting.
 */
#include <gtest/gtest.h>

#include "club/house/ceo_staff_member.h"
#include "core/data_manager/game_mode_data_manager.h"
#include "data/club/sponsor_fixture.h"
#include "data/club/team_relation.h"

using club::CEOCookieType;
using club::CEOQueueCookieEvent;
using club::CEOStaffType;
using club::GameMode_CEOTeam;
using core::GameMode_DataManager;
using core::GameMode_EventManager;
using core::LocaleManager;
using house::CEOStaffMember;

namespace DB {
namespace {

using TeamRelationTest = SponsorClubTest;

// A copy of the event fields the tests look at, kept because the event is only passed by reference
// during the call.
struct Cookie {
    CEOCookieType type;
    int extraId;
    std::string extravalue;
};

// Listens for as long as it lives. The bus holds its address, so it must not be copied or moved; a
// recorder made inside a loop sees only the cookies of that round.
class CookieRecorder {
  public:
    CookieRecorder() {
        GameMode_EventManager::AddListener<CEOQueueCookieEvent>(this, &CookieRecorder::on);
    }
    ~CookieRecorder() {
        GameMode_EventManager::RemoveListener<CEOQueueCookieEvent>(this, &CookieRecorder::on);
    }
    void on(CEOQueueCookieEvent& e) { cookies.push_back({e.type, e.extraId, e.extravalue}); }
    // Despite its name, this cookie type is also queued when a relation climbs, as the step from
    // 48 to 53 shows, so the band in extravalue tells the direction.
    std::vector<Cookie> relationDown() const {
        std::vector<Cookie> out;
        for (const auto& c : cookies)
            if (c.type == CEOCookieType::TeamRelationDown) out.push_back(c);
        return out;
    }
    std::vector<Cookie> cookies;
};

// Returns the saved row itself, so a test can follow later changes through the pointer without
// searching again.
CCeo_Team_RelationPtr addRelation(int idTeam, int amount, bool active = true, int meetings = 0) {
    auto row = std::make_shared<CCeo_Team_Relation>();
    row->idTeam = idTeam;
    row->amount = amount;
    row->is_active = active;
    row->week_meetings = meetings;
    DAO::Ceo_Team_Relation->save(row, true);
    return row;
}

float changes() {
    return GameMode_DataManager::GetPlayerHistorySheet("ceo_team_relation_changes")->Value;
}

TEST_F(TeamRelationTest, BandsAtTheirEdges) {
    struct Case {
        int amount;
        CEOTeamRelationType band;
    };
    // Each band includes its upper edge: 25, 50 and 75 still belong to the lower one. Amounts
    // below 0 or above 100 fall into the outer bands.
    const Case cases[] = {
        {25, CEOTeamRelationType::BAD},        {26, CEOTeamRelationType::INDIFERENT},
        {50, CEOTeamRelationType::INDIFERENT}, {51, CEOTeamRelationType::GOOD},
        {75, CEOTeamRelationType::GOOD},       {76, CEOTeamRelationType::EXCELENT},
        {-10, CEOTeamRelationType::BAD},       {300, CEOTeamRelationType::EXCELENT}};
    for (const auto& c : cases)
        EXPECT_EQ(CCeo_Team_RelationDAO::getRelationType(c.amount), c.band) << c.amount;
    // The text key ends in the band's name in lower case.
    LocaleManager::locale.emplace();
    (*LocaleManager::locale)["_ui_relation_team_npc_indiferent"] = "So-so";
    LocaleManager::isInitialized = true;
    EXPECT_EQ(CCeo_Team_RelationDAO::getRelationTypeText(26), "So-so");
    EXPECT_EQ(CCeo_Team_RelationDAO::getRelationTypeText(CEOTeamRelationType::INDIFERENT), "So-so");
}

TEST_F(TeamRelationTest, InitMakesOneRowPerTeamWithoutOne) {
    addRelation(2, 80);
    CCeo_Team_RelationDAO::InitTeamRelations();
    // The second call must find a row for each team and add none, so three teams still give three
    // rows. New rows start at 50 and inactive, and the existing 80 is kept.
    CCeo_Team_RelationDAO::InitTeamRelations();
    auto rows = DAO::Ceo_Team_Relation->fill();
    ASSERT_EQ(rows->size(), 3u);
    EXPECT_EQ(DAO::Ceo_Team_Relation->getByidTeam(2)->amount, 80);
    EXPECT_EQ(DAO::Ceo_Team_Relation->getByidTeam(1)->amount, 50);
    EXPECT_FALSE(DAO::Ceo_Team_Relation->getByidTeam(3)->is_active);
}

TEST_F(TeamRelationTest, WeeklyDecayOfActiveRelations) {
    struct Case {
        int amount;
        bool active;
        int after;
        const char* cookie;  // nullptr: none
    };
    // An active relation loses 2 a week. A cookie goes out only when that crosses a band edge, as
    // 27 to 25 does and 30 to 28 does not. The amount is not held at 0, so 1 becomes -1.
    const Case cases[] = {{27, true, 25, "BAD"},
                          {52, true, 50, "INDIFERENT"},
                          {30, true, 28, nullptr},
                          {1, true, -1, nullptr},
                          {60, false, 60, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amount);
        DAO::Ceo_Team_Relation->clear();
        // The counter lives in a history sheet, not in the relation table, so clearing the table
        // does not reset it.
        CCeo_Team_RelationDAO::clearTeamRelationChanges();
        auto row = addRelation(3, c.amount, c.active, 3);
        CookieRecorder recorder;
        CCeo_Team_RelationDAO::updateWeelkyRelations();
        EXPECT_EQ(row->amount, c.after);
        // The weekly count of meetings goes back to 0 for the inactive relation too, although its
        // amount stays.
        EXPECT_EQ(row->week_meetings, 0);
        auto down = recorder.relationDown();
        if (c.cookie) {
            ASSERT_EQ(down.size(), 1u);
            EXPECT_EQ(down[0].extraId, 3);
            EXPECT_EQ(down[0].extravalue, c.cookie);
            EXPECT_FLOAT_EQ(changes(), 1);
        } else {
            EXPECT_TRUE(down.empty());
            EXPECT_FLOAT_EQ(changes(), 0);
        }
    }
}

TEST_F(TeamRelationTest, FourMeetingsInOneWeek) {
    auto row = addRelation(2, 48);
    sheet("ceo_current_team_metting_id")->Value = 2;
    struct Step {
        int amount;
        const char* cookie;
        float changes;
    };
    // The gain depends on the meetings already held that week: +5 for the first, +3 for the
    // second, then -3 each. So 48 goes to 53, 56, 53 and 50, and only the first and last steps
    // cross an edge and raise the counter.
    const Step steps[] = {
        {53, "GOOD", 1}, {56, nullptr, 1}, {53, nullptr, 1}, {50, "INDIFERENT", 2}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.amount);
        CookieRecorder recorder;
        CCeo_Team_RelationDAO::finishMeeting();
        EXPECT_EQ(row->amount, step.amount);
        EXPECT_FLOAT_EQ(changes(), step.changes);
        ASSERT_FALSE(recorder.cookies.empty());
        // The end of the meeting is queued before any news about the relation.
        EXPECT_EQ(recorder.cookies[0].type, CEOCookieType::CeoMeetingEnd);
        EXPECT_EQ(recorder.cookies[0].extraId, 2);
        auto down = recorder.relationDown();
        if (step.cookie) {
            ASSERT_EQ(down.size(), 1u);
            EXPECT_EQ(down[0].extravalue, step.cookie);
        } else {
            EXPECT_TRUE(down.empty());
        }
    }
    EXPECT_EQ(row->week_meetings, 4);
}

TEST_F(TeamRelationTest, SecondMeetingFromSeventyTwoNamesABandItDoesNotReach) {
    // One meeting has already been held this week, so the gain is 3 and 72 becomes 75, the last
    // amount of GOOD; the counter therefore stays at 0.
    auto row = addRelation(2, 72, true, 1);
    sheet("ceo_current_team_metting_id")->Value = 2;
    CookieRecorder recorder;
    CCeo_Team_RelationDAO::finishMeeting();
    ASSERT_EQ(recorder.relationDown().size(), 1u);
    EXPECT_EQ(recorder.relationDown()[0].extravalue, "EXCELENT");
    EXPECT_EQ(row->amount, 75);
    EXPECT_FLOAT_EQ(changes(), 0);
}

TEST_F(TeamRelationTest, MeetingWithoutRelationRow) {
    sheet("ceo_current_team_metting_id")->Value = 9;
    engine::LogCapture cap;
    // Without a row the increment falls back to -3 with a warning.
    EXPECT_EQ(CCeo_Team_RelationDAO::calculeRelationIncrement(), -3);
    EXPECT_TRUE(cap.contains(engine::LogLevel::Warning, "RELACION ES NULA CON EL TEAM ID: 9"));
    CookieRecorder recorder;
    CCeo_Team_RelationDAO::finishMeeting();
    EXPECT_TRUE(cap.contains(engine::LogLevel::Error, "RELATION NULL 9"));
    // The meeting still ends for the player: its end cookie is queued, and only the relation part
    // is left out.
    ASSERT_EQ(recorder.cookies.size(), 1u);
    EXPECT_EQ(recorder.cookies[0].type, CEOCookieType::CeoMeetingEnd);
}

TEST_F(TeamRelationTest, FollowersMultiplier) {
    addRelation(2, 51, false);  // same conference: +1
    addRelation(3, 80);         // other conference: +3
    addRelation(3, 50);         // not above 50
    // The points are hundredths added to 1: 1 + (1 + 3) / 100 = 1.04. The first row counts
    // although it is inactive.
    EXPECT_FLOAT_EQ(CCeo_Team_RelationDAO::calculeTotalFollowersMultiplier(), 1.04f);
}

TEST_F(TeamRelationTest, MeetingPriceAndLengthByConference) {
    load(tableSection("Ceo_GameBalance", {"id", "value"},
                      {{"gb_meeting_relation_same_conference_price", "1000"},
                       {"gb_meeting_relation_same_conference_duration", "36"},
                       {"gb_meeting_relation_different_conference_price", "2500"},
                       {"gb_meeting_relation_different_conference_duration", "60"}}));
    EXPECT_FLOAT_EQ(CCeo_Team_RelationDAO::getMeetingPrice(2), 1000);
    // The balance value is in hours and the result in days: 36 / 24 = 1.5, and below 60 / 24 =
    // 2.5. Team 2 shares the club's conference and team 3 does not.
    EXPECT_FLOAT_EQ(CCeo_Team_RelationDAO::getMeetingDuration(2), 1.5f);
    EXPECT_FLOAT_EQ(CCeo_Team_RelationDAO::getMeetingPrice(3), 2500);
    EXPECT_FLOAT_EQ(CCeo_Team_RelationDAO::getMeetingDuration(3), 2.5f);
}

TEST_F(TeamRelationTest, MeetingWithoutManagerChangesNothing) {
    // Set to a team other than the one requested, so an early write of the new id would show.
    sheet("ceo_current_team_metting_id")->Value = 3;
    engine::LogCapture cap;
    CCeo_Team_RelationDAO::performMeeting(2);
    EXPECT_TRUE(cap.contains(engine::LogLevel::Error, "NO CEO found on performMeeting!"));
    EXPECT_EQ(CCeo_Team_RelationDAO::getCurrentMeetingId(), 3);
    EXPECT_FLOAT_EQ(CCeo_Team_RelationDAO::getCurrentMeetingStartTime(), 0);
}

TEST_F(TeamRelationTest, MeetingRecordsTheTeamAndItsStart) {
    auto* manager = engine::GameObject::create("Manager")->addComponent<CEOStaffMember>();
    manager->staffType = CEOStaffType::CEO;
    // performMeeting needs a staff member in the CEO slot of the team; without one it logs an
    // error and records nothing.
    GameMode_CEOTeam::Get()->_staffMembers.set(CEOStaffType::CEO, manager);
    sheet("ceo_current_team_metting_id")->Value = 2;
    setNow(10.25);
    CCeo_Team_RelationDAO::performMeeting(3);
    EXPECT_EQ(CCeo_Team_RelationDAO::getCurrentMeetingId(), 3);
    EXPECT_FLOAT_EQ(CCeo_Team_RelationDAO::getCurrentMeetingStartTime(), 10.25f);
}

TEST_F(TeamRelationTest, PlayersSoldThisSeason) {
    auto near = addRelation(2, 50);
    auto far = addRelation(3, 50);
    // The count belongs to the team given, so team 2 must stay at 0. The reset at the end clears
    // the counter and keeps the row.
    CCeo_Team_RelationDAO::IncreasePlayersSoldThisSeason(3);
    CCeo_Team_RelationDAO::IncreasePlayersSoldThisSeason(3);
    CCeo_Team_RelationDAO::IncreasePlayersSoldThisSeason(7);  // no row: nothing
    EXPECT_EQ(far->players_sold_this_season, 2);
    EXPECT_EQ(near->players_sold_this_season, 0);
    CCeo_Team_RelationDAO::ResetPlayersSoldThisSeason();
    EXPECT_EQ(far->players_sold_this_season, 0);
}

}  // namespace
}  // namespace DB
