/*
 * Checks the club's follower count and what hangs on it: the house cap and its mail, the fame
 * levels, the promotion gate and the followers won in a match. It also covers the manager's
 * experience, the members' mood history and the start of the story mode. Values are written
 * through the team object, which clamps and stores them, and are read back from it, from the
 * database rows, from recorded events or from the log. The fixtures build on each other: a derived
 * SetUp runs its base first and then loads the tables its own tests need.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/club/ceo_team_events.h"
#include "club/club_ledger_fixture.h"
#include "club/house/ceo_team_member.h"
#include "core/ports/core_ports.h"
#include "core/save/save_game.h"
#include "data/catalogs/gamer_data.h"
#include "data/club/condition_chances.h"
#include "data/club/fame_levels.h"
#include "data/club/weekly_summary.h"
#include "data/hub/dao.h"
#include "data/league/fixtures.h"
#include "data/league/teams.h"
#include "data/store/save_game_data.h"

using club::CEONotificationType;
using club::CEORefreshNotificationEvent;

namespace {

// Six fame levels; house 1 allows "local" (a cap of 1000), house 2 "nacional" (10000).
std::string fameText() {
    // A level's range includes both ends, and the next one starts right after it. The cap works
    // out at one above the level's maximum: "local" ends at 999, so house 1 holds up to 1000. The
    // mail row has a chance of 100 so that the tests can count mails exactly.
    return tableSection("Ceo_List_Fame_Levels",
                        {"id", "Followers_Min", "Followers_Max", "sponsor_money_mult"},
                        {{"desconocido", "10", "99", "1"},
                         {"local", "100", "999", "1.5"},
                         {"nacional", "1000", "9999", "2"},
                         {"internacional", "10000", "99999", "3"},
                         {"mundial", "100000", "999999", "4"},
                         {"universal", "1000000", "9999999", "5"}}) +
           tableSection("Ceo_Weekly_Summary_State", {"id", "fame_difference"}, {{"1", "0"}}) +
           tableSection("Template_KYN_Mails", {"id", "condition_type", "chance"},
                        {{"1", "MAX_FOLLOWERS_HOUSE", "100"}});
}

// The club lives in a scene of that name.
class FollowersTest : public ClubLedgerTest {
  protected:
    // The pointer is kept without copying the text, so a derived fixture must pass a string that
    // outlives it, such as a literal.
    explicit FollowersTest(const char* sceneName = "House_Team_Garage") : sceneName(sceneName) {}
    void SetUp() override {
        // The scene is registered, loaded and given a frame before the base SetUp runs, because
        // the cap mail depends on the scene the club is in.
        engine::Runtime::get().registerScene(sceneName, [](engine::Scene&) {});
        engine::Runtime::get().loadScene(sceneName);
        engine::Runtime::get().frame();
        ClubLedgerTest::SetUp();
        load(fameText());
    }
    // Mails are counted by their log lines, so the LogCapture must be open before the write that
    // may send one.
    static int capMails(const engine::LogCapture& log) {
        int count = 0;
        for (const auto& line : log.lines())
            if (line.text.find("MAX_FOLLOWERS_HOUSE mail") != std::string::npos) ++count;
        return count;
    }
    static int fameDifference() {
        return DB::DAO::Ceo_Weekly_Summary_State->GetSummary()->fame_difference;
    }
    const char* sceneName;
};

TEST_F(FollowersTest, WritesStayBetweenZeroAndTheHouseCap) {
    struct Case {
        int written, stored;
    };
    team->TeamFollowers(200);
    int before = 200;
    // The cases run on one club and build on each other: the change is measured from the
    // previously stored value, not from the written one. Writing -50 over 200 stores 0, a change
    // of -200. Writing 5000 over 1000 stores 1000, a change of 0, and the notice still goes out.
    for (const Case& c : {Case{-50, 0}, Case{640, 640}, Case{1000, 1000}, Case{5000, 1000}}) {
        SCOPED_TRACE(c.written);
        // A new recorder for each case makes the count below that of a single write.
        EventRecorder<CEORefreshNotificationEvent> notices;
        team->TeamFollowers(c.written);
        EXPECT_EQ(team->TeamFollowers(), c.stored);
        EXPECT_FLOAT_EQ(team->LastDeltaFollowers(), static_cast<float>(c.stored - before));
        ASSERT_EQ(notices.events.size(), 1u);
        EXPECT_EQ(notices.events[0].type, CEONotificationType::FOLLOWERS);
        before = c.stored;
    }
    EXPECT_EQ(team->GetMaxFollowers(), 1000);
    // The core's follower port reaches the same club row.
    base::port<core::ClubStatePort>().setTeamFollowers(-3);
    EXPECT_EQ(base::port<core::ClubStatePort>().teamFollowers(), 0);
}

TEST_F(FollowersTest, TheWeeklyFameDifferenceIsTheChangeOfTheLastWrite) {
    team->TeamFollowers(200);
    team->TeamFollowers(300);
    team->TeamFollowers(270);
    // The last write goes from 300 to 270, which gives -30. Adding up the changes since 200 would
    // give 70.
    EXPECT_EQ(fameDifference(), -30);
}

TEST_F(FollowersTest, TheCapMailGoesOncePerHouseAndNeverForALowerOne) {
    engine::LogCapture log;
    team->TeamFollowers(999);
    EXPECT_EQ(capMails(log), 0);
    // Both writes are cut to the cap of 1000. The first sends the mail and notes the house number
    // in the sheet, and that note keeps the second from sending it again.
    team->TeamFollowers(5000);
    team->TeamFollowers(5000);
    EXPECT_EQ(capMails(log), 1);
    EXPECT_FLOAT_EQ(sheet("_ceo_max_followers_last_house_sent")->Value, 1);

    // House 2 sends it again once; back in house 1 it is never sent.
    DB::SaveGame::GetSaveGameData()->House = 1;
    team->TeamFollowers(20000);
    EXPECT_EQ(capMails(log), 2);
    DB::SaveGame::GetSaveGameData()->House = 0;
    team->TeamFollowers(5000);
    EXPECT_EQ(capMails(log), 2);
}

class FollowersOutsideTheHouseTest : public FollowersTest {
  protected:
    // The base class has already taken its scene name when SetUp runs, so the scene has to be
    // chosen here in the constructor.
    FollowersOutsideTheHouseTest() : FollowersTest("CEO_Match") {}
};

TEST_F(FollowersOutsideTheHouseTest, TheCapHoldsButSendsNoMail) {
    engine::LogCapture log;
    team->TeamFollowers(5000);
    // The clamp does not depend on the scene; the mail does.
    EXPECT_EQ(team->TeamFollowers(), 1000);
    EXPECT_EQ(capMails(log), 0);
}

TEST_F(FollowersTest, TheFameLevelCoversTheTopButNotBelowTheLowest) {
    struct Case {
        int followers;
        const char* level;
    };
    // 5 lies below the first minimum and has no level, so callers must expect a null. 10 and 999
    // test the two inclusive ends, and 50000000 lies above the last maximum and still gives the
    // last level.
    for (const Case& c : {Case{5, nullptr}, Case{10, "desconocido"}, Case{999, "local"},
                          Case{50000000, "universal"}}) {
        SCOPED_TRACE(c.followers);
        auto level = DB::CCeo_List_Fame_LevelsDAO::GetFameLevelForFollowers(c.followers);
        if (!c.level) {
            EXPECT_EQ(level, nullptr);
        } else {
            ASSERT_NE(level, nullptr);
            EXPECT_EQ(level->id.str(), c.level);
        }
    }
}

class PromotionGateTest : public FollowersTest {
  protected:
    void SetUp() override {
        FollowersTest::SetUp();
        // The season picks the league row by its edition: with season 2 the gate finds the second
        // LeagueGold row. The house is raised to "universal" so that the cap does not cut the
        // large counts written below.
        sheet("ceo_current_season")->Value = 2;
        // The club plays Silver; Gold is next (its third fame level, "nacional": 1000).
        load(tableSection("kyn_league_data", {"id", "type", "edition"},
                          {{"1", "LeagueGold", "1"}, {"2", "LeagueGold", "2"}}) +
             tableSection("kyn_team_data", {"id", "name", "current_division"},
                          {{"1", "Club", "LeagueSilver"}}) +
             tableSection("Ceo_List_HousesTeams", {"id", "Max_Followers"}, {{"1", "universal"}}));
    }
    void setDivision(const char* division) { team->KynTeam()->current_division = division; }
};

TEST_F(PromotionGateTest, TheNextDivisionsFameLevelGatesThePromotion) {
    team->TeamFollowers(999);
    // 999 is one short of the minimum of "nacional", and 1000 meets it exactly, so the limit
    // itself counts as enough.
    EXPECT_FALSE(team->IsCurrentFameLevelOkToPromote());
    team->TeamFollowers(1000);
    EXPECT_TRUE(team->IsCurrentFameLevelOkToPromote());
    EXPECT_EQ(team->MinFollowersToPromote(), 1000);

    // No league of the next division this season: no gate to pass.
    sheet("ceo_current_season")->Value = 3;
    // A minimum of 0 does not mean that promotion is open. Both answers must be read, since the
    // check is false here although the count of 1000 is above 0.
    EXPECT_FALSE(team->IsCurrentFameLevelOkToPromote());
    EXPECT_EQ(team->MinFollowersToPromote(), 0);
}

TEST_F(PromotionGateTest, TheTopDivisionNeverPromotes) {
    setDivision("LeagueChallenger");
    // 9000000 is within the highest fame level and under the house cap, so the refusal comes from
    // the division and not from a lack of followers.
    team->TeamFollowers(9000000);
    EXPECT_FALSE(team->IsCurrentFameLevelOkToPromote());
    EXPECT_EQ(team->MinFollowersToPromote(), 0);
}

class MatchFollowersTest : public FollowersTest {
  protected:
    void SetUp() override {
        FollowersTest::SetUp();
        load(tableSection("Ceo_GameBalance", {"id", "value"},
                          {{"gb_followers_hype_division_multiplier", "10"},
                           {"gb_followers_hype_current_followers_bonus", "0.1"},
                           {"gb_followers_max", "1000"},
                           {"gb_followers_hype_win_multiplier", "2"},
                           {"gb_hype_max_bolitas", "5"},
                           {"gb_hype_bolitas_coeficiente", "1"}}) +
             tableSection("Ceo_List_HousesTeams", {"id", "Max_Followers"}, {{"1", "universal"}}));
    }
    // The match row belongs to the fixture, so a test can read what AddFollowersMatch wrote into
    // it.
    DB::Ckyn_league_match_data match;
};

TEST_F(MatchFollowersTest, TheBaseGrowsWithTheDivisionTheFollowersAndAWin) {
    // Gold is division 4: 10 * (7 - 4) = 30; 500 followers add 0.1 * 500 * 0.5 = 25.
    team->TeamFollowers(500);
    // The 0.5 is the share of gb_followers_max that is still free: 1 - 500 / 1000. The win
    // multiplier then applies to the whole sum, 55 * 2 = 110.
    EXPECT_EQ(team->calculeBaseFollowersMatch(match, false, true), 55);
    EXPECT_EQ(team->calculeBaseFollowersMatch(match, true, true), 110);
    // At the follower ceiling the current-followers term is 0.
    team->TeamFollowers(1000);
    EXPECT_EQ(team->calculeBaseFollowersMatch(match, false, true), 30);
    // Without max hype the base takes the hype multiplier plus 0.2 (hype level 0 here).
    EXPECT_EQ(team->calculeBaseFollowersMatch(match, false, false), 6);
}

TEST_F(MatchFollowersTest, TheDivisionTermNeverFallsBelowOne) {
    load(tableSection("Ceo_GameBalance", {"id", "value"},
                      {{"gb_followers_hype_division_multiplier", "0.1"},
                       {"gb_followers_max", "1000"},
                       {"gb_followers_hype_win_multiplier", "1"}}));
    team->KynTeam()->current_division = "ProLeague1stDivision";  // outside the six: division 6
    // The term would be 0.1 * (7 - 6) = 0.1 and is raised to 1; without that floor the whole
    // number would come out as 0.
    EXPECT_EQ(team->calculeBaseFollowersMatch(match, false, true), 1);
}

TEST_F(MatchFollowersTest, AMatchAddsItsFollowersAndKeepsThemInTheMatchRow) {
    team->TeamFollowers(500);
    team->SetFollowersHype(500);  // the top hype level: multiplier 1
    // The gain is asked for before it is added, because it depends on the current count, which the
    // adding changes. With a base of 55 it is 55 * 1.2 * 2 = 132, so 500 becomes 632.
    int gained = team->GetFollowersMatch(match, true);
    EXPECT_EQ(gained, static_cast<int>((55 * 1.2f) * 2));
    team->AddFollowersMatch(match, true);
    EXPECT_EQ(team->TeamFollowers(), 500 + gained);
    EXPECT_EQ(match.team_followers_change, gained);
}

class ManagerAndMembersTest : public ClubLedgerTest {};

TEST_F(ManagerAndMembersTest, ManagerExperienceRisesOneLevelPerAdditionAndCarriesTheRest) {
    sheet("ceo_level")->Value = 1;
    sheet("ceo_level_experience")->Value = 0;
    team->AddCEOExperience(250);
    // A level costs 100 here: 250 - 100 leaves 150. That is enough for another level, but it has
    // to wait for the next call, even one that adds 0, which takes level 3 and leaves 50.
    EXPECT_FLOAT_EQ(team->CEOLevel(), 2);
    EXPECT_FLOAT_EQ(team->CEOExperience(), 150);
    team->AddCEOExperience(0);
    EXPECT_FLOAT_EQ(team->CEOLevel(), 3);
    EXPECT_FLOAT_EQ(team->CEOExperience(), 50);
    EXPECT_FLOAT_EQ(sheet("ceo_level")->Value, 3);
    EXPECT_FLOAT_EQ(sheet("ceo_level_experience")->Value, 50);
}

TEST_F(ManagerAndMembersTest, MatchResultsAddToEveryHouseMembersMoodHistory) {
    load(tableSection("Ceo_List_Gamer_State_History", {"id", "experience"},
                      {{"win_match", "15"}, {"lose_match", "-30"}}) +
         tableSection("Gamer_Data_Ceo", {"id"}, {{"10"}, {"11"}}) +
         tableSection("Ceo_My_TeamMembers_State", {"id", "mood_historial"},
                      {{"10", "50"}, {"11", "95"}}));
    club::GameMode_CEOTeam::TeamMemberDictionary members;
    std::vector<house::CEOTeamMember*> added;
    for (int id : {10, 11}) {
        auto* member = engine::GameObject::create("Member")->addComponent<house::CEOTeamMember>();
        member->GamerDataCEO = DB::DAO::Gamer_Data_Ceo->getByid(id);
        // Gamers 10 and 11 go to positions 1 and 2. The members are made by hand and put in with
        // ReplaceTeamMemberDictionary, so this test needs no started club.
        members.set(id - 9, engine::Ref<house::CEOTeamMember>(member));
        added.push_back(member);
    }
    team->ReplaceTeamMemberDictionary(members);
    const auto& history = *DB::DAO::Ceo_List_Gamer_State_History;
    struct Case {
        std::shared_ptr<DB::CCeo_List_Gamer_State_History> row;
        float first, second;
    };
    // The history stays within 0..100; a missing row changes nothing.
    for (const Case& c : {Case{history.win_match, 65, 100}, Case{history.lose_match, 35, 70},
                          Case{nullptr, 35, 70}}) {
        team->AddTeamMembersExperience(c.row);
        EXPECT_FLOAT_EQ(added[0]->Mood_Historial(), c.first);
        EXPECT_FLOAT_EQ(added[1]->Mood_Historial(), c.second);
    }
}

TEST_F(ManagerAndMembersTest, AStoryStartHoldsTheFollowersAtZeroUntilTheirBlock) {
    load(fameText() +
         tableSection("Ceo_List_HousesTeams", {"id", "Max_Followers"}, {{"1", "universal"}}));
    auto* story = mode->gameObject().getComponent<club::GameMode_CEOHistory>();
    team->TeamFollowers(500);
    // Writing followers works while the block is locked; it is this call that sets them back to 0.
    // Once HUD_FOLLOWERS is unlocked, the same call leaves the 500 alone.
    story->prepareStartingValues();
    EXPECT_EQ(team->TeamFollowers(), 0);
    unlock("HUD_FOLLOWERS");
    team->TeamFollowers(500);
    story->prepareStartingValues();
    EXPECT_EQ(team->TeamFollowers(), 500);
}

}  // namespace
