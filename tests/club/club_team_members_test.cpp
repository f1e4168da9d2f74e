/*
 * Checks how the club team builds its members at start-up and how it looks them up, averages,
 * copies and relays to them afterwards. The start-up tests write rows first and then run Init
 * through start(). Most of the others place chosen gamers in the house with fillHouse, which takes
 * pairs of member index and gamer id. Several results depend on member order, which is the order
 * of the entries in the map and not that of their indexes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "club/team_state_fixture.h"
#include "data/catalogs/sponsors.h"
#include "data/club/season_history.h"
#include "data/club/sponsor_events.h"
#include "data/club/sponsor_state.h"
#include "data/league/teams.h"

using club::GameMode_CEO;
using house::CEOTeamMember;

namespace {

// Keeps the order of the list and turns a null member into 0, so a gap shows up in the comparison
// instead of crashing the test.
std::vector<int> idsOf(const std::vector<CEOTeamMember*>& members) {
    std::vector<int> ids;
    for (auto* member : members)
        ids.push_back(member ? member->GetId() : 0);
    return ids;
}

class ClubTeamStartUpTest : public TeamStateTest {
  protected:
    // Runs Init as a routine and gives it one frame, after which the tests expect its work to be
    // done. A test may call it again to start up over the same rows.
    void start() {
        team->startRoutine(team->Init());
        engine::Runtime::get().frame();
    }
};

TEST_F(ClubTeamStartUpTest, SpawnsStaffAndOneMemberPerPositionInContractOrder) {
    GameMode_CEO::SetTeamCreated();
    // Positions 1, 2, 2 (the first in contract order wins), 4 and a substitute: position 3 and
    // 5 stay empty, and four line-up gamers give the warning.
    addGamer(11, 1);
    addGamer(12, 2);
    addGamer(13, 2);
    addGamer(14, 4);
    addGamer(15, 7);
    addStaff(30, "Coach", 40, 1);
    // The coach carries 1, the club's team id, and is in the house after the start; the shrink
    // carries 0 and is not.
    addStaff(31, "Shrink", 40, 0);
    engine::LogCapture log;
    start();

    EXPECT_TRUE(log.contains(engine::LogLevel::Warning,
                             "el equipo tiene menos de 5 gamers con current_position <= 5. "
                             "Tiene: 4 kynteamID 1"));
    // The warning counts gamers and this counts members: 11, 12, 13 and 14 have positions up to 5,
    // which makes four, but 13 shares position 2 with 12 and gets no member, which leaves three.
    EXPECT_EQ(team->TeamMembersCount(), 3);
    EXPECT_EQ(team->GetTeamMemberByIndex(1)->GetId(), 11);
    EXPECT_EQ(team->GetTeamMemberByIndex(2)->GetId(), 12);
    EXPECT_EQ(team->GetTeamMemberByIndex(4)->GetId(), 14);
    EXPECT_EQ(team->GetTeamMemberByIndex(3), nullptr);
    ASSERT_NE(team->GetStaffByType(club::CEOStaffType::Coach, false), nullptr);
    EXPECT_EQ(team->GetStaffByType(club::CEOStaffType::Shrink, false), nullptr);
}

TEST_F(ClubTeamStartUpTest, FourGamersOnFourPositionsAreFourMembers) {
    GameMode_CEO::SetTeamCreated();
    // The ids are 11, 12, 13 and 15. Here the gamers and the members are both four, and the gap at
    // position 4 stays empty.
    for (int position : {1, 2, 3, 5})
        addGamer(10 + position, position);
    engine::LogCapture log;
    start();
    EXPECT_TRUE(log.containsPart("Tiene: 4 kynteamID 1"));
    EXPECT_EQ(team->TeamMembersCount(), 4);
    EXPECT_EQ(team->GetTeamMemberByIndex(4), nullptr);
}

TEST_F(ClubTeamStartUpTest, TacticZeroBecomesTheEighthAndOthersStay) {
    std::vector<std::vector<std::string>> tactics;
    // Nine rows are loaded, so the eighth, 21 + 7 = 28, is not also the last one.
    for (int id = 21; id <= 29; ++id)
        tactics.push_back({std::to_string(id)});
    load(tableSection("Ceo_Tactics_Qor", {"id"}, tactics));
    start();
    EXPECT_EQ(club()->tacticId, 28);
    club()->tacticId = 23;
    start();
    EXPECT_EQ(club()->tacticId, 23);
}

TEST_F(TeamStateTest, CompletingWithoutAMemberMapOnlyLogs) {
    // This team has run neither Init nor fillHouse, so it has no member map when CompleteInit is
    // called.
    auto* fresh = engine::GameObject::create("Team")->addComponent<club::GameMode_CEOTeam>();
    engine::LogCapture log;
    fresh->CompleteInit();
    EXPECT_TRUE(log.contains(engine::LogLevel::Info,
                             "No esta inicializado Dictionary _teamMembers de CEOTeam. No pasa "
                             "nada. Tranquilidad. Es nueva partida"));
}

TEST_F(ClubTeamStartUpTest, SponsorEventsWithoutAnActiveSponsorArePruned) {
    auto state = std::make_shared<DB::CCeo_Sponsor_State>();
    state->id_sponsor = 5;
    state->active = 1;
    DB::DAO::Ceo_Sponsor_State->save(state, true);
    // Both sponsors get an event, but the state row above makes just sponsor 5 active.
    for (int sponsor : {5, 6}) {
        auto e = std::make_shared<DB::CCeo_Sponsor_Event>();
        e->id_sponsor = sponsor;
        e->calendar_created = 1;
        DB::DAO::Ceo_Sponsor_Event->save(e, true);
    }
    // Both events must count as active before the start, or the single one left afterwards would
    // not prove any pruning.
    ASSERT_EQ(DB::CCeo_List_SponsorsDAO::GetAllActiveEvents().size(), 2u);
    start();
    auto left = DB::CCeo_List_SponsorsDAO::GetAllActiveEvents();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0]->id_sponsor, 5);
}

TEST_F(TeamStateTest, DisplayOrderCaptainAndSubstitutes) {
    addGamer(12, 2);
    addGamer(13, 3, "CAPTAIN");
    addGamer(14, 4, "CAPTAIN");
    addGamer(16, 6);
    // Gamer 16 has a row but no member, which the look-ups below rely on. The display order is not
    // numeric: position 4 comes first, then 2, then 3.
    fillHouse({{2, 12}, {3, 13}, {4, 14}});

    // Top, Jungler, Mid, Bot_Support, Bot_Carry.
    EXPECT_EQ(idsOf(team->GetTeamMembersOrderedByPosition()), (std::vector<int>{14, 12, 13}));
    // Two captains: the later in member order.
    EXPECT_EQ(team->GetCaptain()->GetId(), 14);

    engine::LogCapture log;
    EXPECT_EQ(team->GetTeamMemberById(16), nullptr);
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning,
                             "VOLVEMOS NULL EN GetTeamMemberById. Id:16¿Suplente?"));
    EXPECT_EQ(team->GetTeamMemberIndex(*DB::DAO::Gamer_Data_Ceo->getByid(16)), -1);
    // The result is the member's index in the map, not his place in the list: 13 is the second
    // entry, yet the answer is 3.
    EXPECT_EQ(team->GetTeamMemberIndex(*DB::DAO::Gamer_Data_Ceo->getByid(13)), 3);
    EXPECT_EQ(team->GetTeamMemberByCurrentPosition(5), nullptr);
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "NO TeamMember in this position: 5"));
}

TEST_F(TeamStateTest, WithoutACaptainTheMemberOfIndexOneLeads) {
    addGamer(11, 1);
    addGamer(12, 2);
    // Index 2 is filled first, so picking the first entry would give 12. Expecting 11 shows that
    // the index decides.
    fillHouse({{2, 12}, {1, 11}});
    EXPECT_EQ(team->GetCaptain()->GetId(), 11);
}

TEST_F(TeamStateTest, AnEmptyHouseAveragesToZero) {
    // An average over no members would be 0/0, which is NaN for floats and fails these
    // comparisons, so the empty house needs its own answer of 0.
    fillHouse({});
    EXPECT_EQ(team->GetCaptain(), nullptr);
    EXPECT_FLOAT_EQ(team->getCaptainMultiplier(), 0);
    EXPECT_FLOAT_EQ(team->TeamMood(), 0);
    EXPECT_FLOAT_EQ(team->LastDeltaTeam_Chemistry(), 0);
}

TEST_F(TeamStateTest, MoodAndMoodCounts) {
    addGamer(11, 1, "STARTER");
    addGamer(12, 2, "STARTER");
    // A member's first state row starts his mood afresh, so the moods are set once in the house.
    fillHouse({{1, 11}, {2, 12}});
    DB::DAO::Gamer_Data_Ceo->getByid(11)->Mood = 40;
    DB::DAO::Gamer_Data_Ceo->getByid(12)->Mood = 70;
    DB::DAO::Gamer_Data_Ceo->getByid(12)->Mood_State = "Angry";
    // The mean of the two moods, (40 + 70) / 2.
    EXPECT_FLOAT_EQ(team->TeamMood(), 55);
    EXPECT_EQ(team->countMembersInMood(DB::ClubMember::MoodState::Angry), 1);
    EXPECT_EQ(idsOf(team->getMembersNotInSpecialState()), (std::vector<int>{11}));
}

TEST_F(TeamStateTest, TheCopyKeepsEntriesAndAReplacedMapIsTheNewOne) {
    addGamer(11, 1);
    addGamer(12, 2);
    addGamer(13, 3);
    fillHouse({{1, 11}, {2, 12}});
    // Changes to the copy do not reach the team until the map is replaced. Afterwards index 3
    // comes before index 2, so code walking the members must not expect ascending indexes.
    auto copy = team->GetTeamMemberDictionaryCopy();
    copy.erase(1);
    copy.set(3, makeMember(13));
    EXPECT_EQ(team->TeamMembersCount(), 2);
    team->ReplaceTeamMemberDictionary(copy);
    // The new member takes the removed entry's place in member order.
    EXPECT_EQ(idsOf(team->getMembers()), (std::vector<int>{13, 12}));
    EXPECT_EQ(team->GetTeamMemberByIndex(1), nullptr);
}

TEST_F(TeamStateTest, RelayLogsTheEventAndThePendingOne) {
    addGamer(11, 1);
    fillHouse({{1, 11}});
    engine::LogCapture log;
    team->SendEventToAllTeamMembers(std::make_shared<house::TMIdleQueueStateEvent>(
        std::make_shared<house::TMStaffWorkingIdleEvent>()));
    // A queue event with nothing pending leaves no relay line, so three sends give two lines.
    team->SendEventToAllTeamMembers(std::make_shared<house::TMIdleQueueStateEvent>());
    team->SendEventToAllTeamMembers(std::make_shared<house::TMIdleEvent>());
    std::vector<std::string> relayed;
    // rfind from position 0 matches just at the start of the text, which makes this a prefix test
    // that passes over other log lines.
    for (const auto& line : log.lines())
        if (line.text.rfind("SendEventToAllTeamMembers", 0) == 0) relayed.push_back(line.text);
    EXPECT_EQ(relayed,
              (std::vector<std::string>{"SendEventToAllTeamMembers -> TMIdleQueueStateEvent "
                                        "(TMStaffWorkingIdleEvent)",
                                        "SendEventToAllTeamMembers -> TMIdleEvent"}));
}

TEST_F(TeamStateTest, AccessorsReadTheClubRows) {
    EXPECT_EQ(team->TeamId(), 1);
    EXPECT_EQ(team->TeamName(), "Club");
    // "north" is no conference.
    EXPECT_EQ(team->TeamConference(), DB::KYNConferences::Global);
    // The text is upper case and the enumerator lower case, so the match does not need the same
    // case.
    team->KynTeam()->conference = "ASIA_OCEANIA";
    EXPECT_EQ(team->TeamConference(), DB::KYNConferences::asia_oceania);
    sheet("_CEOConfidence_echelonsAdvisePosition")->Value = 3;
    team->ResetCEOConfidence();
    EXPECT_FLOAT_EQ(sheet("_CEOConfidence_echelonsAdvisePosition")->Value, 0);
}

TEST_F(TeamStateTest, SeasonRegisterIsMadeOnlyOnceTheClubExists) {
    sheet("ceo_current_season")->Value = 2;
    // A season alone is not enough: before the club is created the call gives null and makes no
    // row.
    EXPECT_EQ(team->GetCurrentSeasonCEORegister(), nullptr);
    GameMode_CEO::SetTeamCreated();
    engine::LogCapture log;
    auto row = team->GetCurrentSeasonCEORegister();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->season, 2);
    EXPECT_EQ(row->team_id, 1);
    EXPECT_EQ(row->league_type.str(), "LeagueGold");
    EXPECT_TRUE(log.containsPart("Generating CCeo_Season_History_Ceo"));
    // Asking again returns the same row, so a season does not collect duplicates.
    EXPECT_EQ(team->GetCurrentSeasonCEORegister(), row);
}

}  // namespace
