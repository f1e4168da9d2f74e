/*
 * Checks that the club's adapters answer the ports through which the league, mail, season and
 * career layers reach the club. Both fixtures first fill the tables with loadClub and then create
 * the game mode with startClub, which spawns the line-up from those tables, so that order must
 * stay. Apart from the first test, which asks for the installed ports, the tests build an adapter
 * without arguments and compare what it reads or changes with the team, data manager and game mode
 * held by the fixture.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "club/career_club_port.h"
#include "club/club_services.h"
#include "club/club_team_fixture.h"
#include "club/game_mode_finances.h"
#include "club/league_club_port.h"
#include "club/league_mail_port.h"
#include "club/season_club_port.h"
#include "data/club/member_state.h"
#include "data/club/team_data.h"
#include "data/league/league_ports.h"
#include "data/league/mail_ports.h"
#include "data/ports/season_port.h"
#include "league/careers/career_ports.h"

namespace {

// The club's line-up 1 to 5 and a substitute 6, in a running club game mode.
class ClubPortAdaptersTest : public ClubTeamTest {
  protected:
    void SetUp() override {
        ClubTeamTest::SetUp();
        std::vector<Gamer> gamers;
        // Id and position are the same number, so gamer 3 plays at position 3 and member index 2
        // finds gamer 2.
        for (int id = 1; id <= 6; ++id)
            gamers.push_back({id, kClub, id});
        // Gamer 3 gets a state row up front. Without it the release test would find no row for him
        // even if leaveHouse deleted nothing.
        loadClub(gamers, tableSection("Ceo_My_TeamMembers_State",
                                      {"id", "conflict_start_date", "pending_conflict"},
                                      {{"3", "0", "0"}}));
        startClub();
    }
};

TEST_F(ClubPortAdaptersTest, TheGameInstallsTheClubSideOfTheLowerLayersPorts) {
    // The pointer form of dynamic_cast yields null for another class, so each line passes when the
    // installed port is the club's own adapter.
    EXPECT_NE(dynamic_cast<club::LeagueClub*>(&base::port<DB::LeagueClubPort>()), nullptr);
    EXPECT_NE(dynamic_cast<club::LeagueMail*>(&base::port<DB::LeagueMailPort>()), nullptr);
    EXPECT_NE(dynamic_cast<club::SeasonClub*>(&base::port<league::SeasonClubPort>()), nullptr);
    EXPECT_NE(dynamic_cast<club::CareerClub*>(&base::port<league::CareerClubPort>()), nullptr);
}

TEST_F(ClubPortAdaptersTest, TheLeagueReadsTheClubTeamAndStory) {
    club::LeagueClub port;
    EXPECT_EQ(port.teamStateId(), kClub);
    team->setIniciative(30);
    EXPECT_FLOAT_EQ(port.iniciative(), 30);
    EXPECT_TRUE(port.hasStoryState());
    EXPECT_FALSE(port.isLeaguesBlockUnlocked());
    club::GameMode_CEOHistory::unlockHistoryBlock(DB::CEOHistoryBlock::LEAGUES);
    EXPECT_TRUE(port.isLeaguesBlockUnlocked());

    // Team, data manager and mode sit on this one object, so the fixture's pointers must not be
    // used after it is destroyed. The frame lets the destruction take effect before the port is
    // asked again.
    engine::destroy(&mode->gameObject());
    engine::Runtime::get().frame();
    EXPECT_EQ(port.teamStateId(), std::nullopt);
    EXPECT_FALSE(port.hasStoryState());
}

TEST_F(ClubPortAdaptersTest, TheInboxReadsAndWritesTheClubsMoneyFollowersAndMembers) {
    club::LeagueMail port;
    core::DataMoneyChangedEvent money(2500);
    data->ChangeMoney(money);
    EXPECT_FLOAT_EQ(port.GetMoney(), data->GetMoney());
    // The literal is checked as well as the data manager's balance, since two equal but wrong
    // amounts would pass the line above.
    EXPECT_FLOAT_EQ(port.GetMoney(), 2500);

    team->CEOTeamData()->followers = 40;
    EXPECT_EQ(port.TeamFollowers(), 40);
    port.setTeamFollowers(0);
    EXPECT_EQ(team->CEOTeamData()->followers, 0);

    EXPECT_EQ(port.teamMemberIdByIndex(2), team->GetTeamMemberByIndex(2)->GetId());
    // No member stands at index 9, and the port reports that as an empty optional.
    EXPECT_EQ(port.teamMemberIdByIndex(9), std::nullopt);
}

TEST_F(ClubPortAdaptersTest, TheSeasonSetsTheClubsStepAndMatchMoney) {
    club::SeasonClub port;
    club::GameMode_CEO::setCurrentTimePeriod(club::GameMode_CEO::CEOGamePeriod::Period_preseason);
    EXPECT_EQ(port.currentTimePeriod(), league::CEOGamePeriod::Period_preseason);
    port.setPendingSpecialState(league::CEOPendingSpecialState::LeagueEnd);
    EXPECT_EQ(club::GameMode_CEO::getPendingSpecialState(),
              club::GameMode_CEO::CEOPendingSpecialState::LeagueEnd);
    auto* finances = club::GameMode_Finances::Get();
    ASSERT_NE(finances, nullptr);
    // A bonus other than zero is set first, so that the reset is visible.
    finances->lastGameVictoryBonus = 400;
    port.resetLastGameVictoryBonus();
    EXPECT_EQ(finances->lastGameVictoryBonus, 0);
}

TEST_F(ClubPortAdaptersTest, AReleasedStarterLeavesTheHouseAndTheSubstituteTakesHisPlace) {
    club::CareerClub port;
    ASSERT_NE(team->GetTeamMemberById(3), nullptr);
    port.leaveHouse(*gamer(3));
    EXPECT_EQ(team->GetTeamMemberById(3), nullptr);
    // Gamer 6 was loaded at position 6, outside the line-up, and takes over the freed number 3.
    EXPECT_EQ(gamer(6)->current_position, 3);
    EXPECT_EQ(DB::DAO::Ceo_My_TeamMembers_State->getByid(3), nullptr);
}

}  // namespace

namespace {

// A club whose manager is biography 3, "Ana"; no player walks the scene (the venue, the
// pre-season).
class ClubSessionPortTest : public ClubTeamTest {
  protected:
    void SetUp() override {
        ClubTeamTest::SetUp();
        // With no gamers, startClub has no line-up to spawn.
        loadClub({}, tableSection("Character_Bio", {"id", "Name"}, {{"3", "Ana"}}));
        sheet("character_bio_id")->Value = 3;
        startClub();
    }
};

TEST_F(ClubSessionPortTest, TheMailsNameTheManagerWhereNoPlayerWalks) {
    // This guards the premise: with a player in the scene, the name would not show that the
    // manager's biography was used.
    ASSERT_EQ(mode->Player(), nullptr);
    EXPECT_EQ(club::GameSessionPort().GetPlayerName(), "Ana");
}

}  // namespace
