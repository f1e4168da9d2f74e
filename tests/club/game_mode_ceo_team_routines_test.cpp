/*
 * Checks the recurring routines of a team in the house: sleep, gift requests, mood refresh, match
 * eligibility, relations after a match, expiring contracts, skill icons and the training of
 * substitutes. The fixture turns short row lists into table text, the club is loaded and started
 * from it, and one routine is run on the shared team object. Results are read from the state rows,
 * the recorded members and the calls the house received. Where a routine draws random numbers or
 * reads the clock, the test sets these beforehand, so the expected values are exact.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "base/club/ceo_team_events.h"
#include "club/club_team_fixture.h"
#include "core/localization/locale_manager.h"
#include "data/catalogs/gamer_data.h"
#include "data/catalogs/hero_mastery.h"
#include "data/catalogs/market.h"
#include "data/club/member_state.h"

using club::CEONotificationType;
using MoodState = DB::ClubMember::MoodState;

namespace {

class TeamRoutinesTest : public ClubTeamTest {
  protected:
    static std::string balance(const std::vector<std::vector<std::string>>& rows) {
        return tableSection("Ceo_GameBalance", {"id", "value"}, rows);
    }
    static std::string memberStates(const std::vector<std::vector<std::string>>& rows) {
        // The rows must keep the order id, ban, relation. A ban is a non-empty ban_id; an empty
        // string leaves the gamer free to play.
        return tableSection("Ceo_My_TeamMembers_State", {"id", "ban_id", "ceo_relationship"}, rows);
    }
    bool asked(const std::string& call) const {
        return std::find(house->calls.begin(), house->calls.end(), call) != house->calls.end();
    }
};

TEST_F(TeamRoutinesTest, SleepGivesTheSleepStructuresEnergyAndClearsTiredness) {
    struct Case {
        const char* name;
        std::string structures;
        int gain;
    };
    auto catalog = [](const char* effect) {
        return tableSection("Ceo_List_Structures", {"id", "team_task_id", "effect"},
                            {{"31", "team_sleep", effect}});
    };
    auto saved = [](const char* broken) {
        return tableSection("Ceo_Structures", {"id", "is_broken"}, {{"31", broken}});
    };
    // The gain is the minimum of 30 times the structure's effect, less the break penalty in
    // percent. A broken bed gives 30 * 1 * 50 % = 15 and a better one 30 * 1.5 = 45. Without a
    // structure the plain 30 remains.
    const std::vector<Case> cases = {{"a house without a sleep structure", "", 30},
                                     {"a broken bed", catalog("1") + saved("True"), 15},
                                     {"a better bed", catalog("1.5") + saved("False"), 45}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshCase();
        loadClub(
            {{1, kClub, 1}, {2, kClub, 2}},
            balance({{"gb_Daysleep_Energy_Minimal", "30"}, {"gb_structure_break_penalty", "50"}}) +
                c.structures,
            40);
        startClub();
        // A new state row puts the gamer in a normal mood: the row comes first.
        member(1)->MyState()->accumulated_tired = 12;
        member(2)->MyState();
        gamer(1)->Mood_State = DB::DbString("Tired");
        team->refreshDailyEnergy();
        EXPECT_FLOAT_EQ(team->TeamEnergy(), 40.0f + static_cast<float>(c.gain));
        EXPECT_EQ(member(1)->MyState()->accumulated_tired, 0);
        std::string gain = std::to_string(c.gain);
        // The mood is cleared for the tired gamer alone, while the energy check runs for both
        // members with the gain, not with the new total.
        EXPECT_EQ(house->calls,
                  (std::vector<std::string>{"ClearMoodState 1 Tired", "checkEnergyStates 1 " + gain,
                                            "checkEnergyStates 2 " + gain}));
    }
}

TEST_F(TeamRoutinesTest, AMissedGiftMakesTheMemberAngryOnce) {
    loadClub({{1, kClub, 1}});
    startClub();
    core::ScheduleManager* clock = startClockAt(10.2);
    EventRecorder<club::CEORefreshNotificationEvent> notices;
    RecordingMember* asking = member(1);
    team->askGiftDay(*asking);
    auto state = asking->MyState();
    EXPECT_TRUE(state->waiting_for_gift);
    EXPECT_TRUE(state->pending_office);
    // The stored date is a deadline three days after the request: 10.2 + 3 = 13.2. The clock is
    // therefore set just before it, to 13.1, and then just after it, to 13.4.
    EXPECT_FLOAT_EQ(state->ask_gift_date, 13.2f);
    EXPECT_EQ(asking->icons, std::vector<std::string>{"+Waiting_ceo_talk"});

    clock->setCurrentDate(core::GameDate::startDate().addDays(13.1));
    team->checkAngryNotReceivedGift();
    EXPECT_TRUE(asking->moods.empty());

    clock->setCurrentDate(core::GameDate::startDate().addDays(13.4));
    // The draw of 2 picks the text ending in "_02". One number is queued for two calls, since the
    // first closes the request and the second finds nothing left to do.
    random->pushInt(2);
    team->checkAngryNotReceivedGift();
    team->checkAngryNotReceivedGift();
    ASSERT_EQ(asking->moods.size(), 1u);
    const auto& angry = asking->moods[0];
    EXPECT_EQ(angry.state, MoodState::Angry);
    EXPECT_EQ(angry.value, 100);
    EXPECT_FALSE(angry.checkForPriority);
    EXPECT_EQ(angry.locale,
              core::LocaleManager::getLiteral("_ceo_mail_gamer_special_gif_angry_02"));
    // The text must be the looked-up literal and not the bare key.
    EXPECT_NE(angry.locale, "_ceo_mail_gamer_special_gif_angry_02");
    EXPECT_TRUE(angry.pendingOffice);
    EXPECT_TRUE(angry.stopTask);
    EXPECT_FALSE(state->waiting_for_gift);
    // -1 marks that no request is open.
    EXPECT_EQ(state->ask_gift_date, -1);
    EXPECT_EQ(asking->icons.back(), "-Waiting_ceo_talk");
    // The recorder was opened before the request, so the two notices cover the whole course of the
    // test. The content of the second one is checked.
    ASSERT_EQ(notices.events.size(), 2u);
    EXPECT_EQ(notices.events[1].type, CEONotificationType::TALK_CEO);
    EXPECT_EQ(notices.events[1].gamerId, 1);
}

TEST_F(TeamRoutinesTest, AMatchNeedsFiveUnbannedGamersUnderContract) {
    struct Case {
        std::vector<int> banned;
        bool canPlay;
        bool mainBanned;
    };
    // Six gamers, the sixth a substitute; a gamer without a state row counts as not banned.
    for (const Case& c : {Case{{}, true, false}, Case{{6}, true, false}, Case{{1}, true, true},
                          Case{{1, 6}, false, true}}) {
        SCOPED_TRACE(testing::PrintToString(c.banned));
        freshCase();
        std::vector<std::vector<std::string>> states;
        for (int id : c.banned)
            states.push_back({std::to_string(id), "ban_insult", "50"});
        // Gamer 9 plays for team 8 and must not be counted; otherwise the last case would reach
        // five and pass as playable.
        loadClub({{1, kClub, 1},
                  {2, kClub, 2},
                  {3, kClub, 3},
                  {4, kClub, 4},
                  {5, kClub, 5},
                  {6, kClub, 6},
                  {9, 8, 1}},
                 states.empty() ? "" : memberStates(states));
        startClub();
        EXPECT_EQ(team->canPlayMatch(), c.canPlay);
        EXPECT_EQ(team->isAnyMainBanned(), c.mainBanned);
    }
}

TEST_F(TeamRoutinesTest, MoodRefreshCoversPositionsUpToTheMemberCountShuffled) {
    // Position 3 is left empty on purpose. Three members mean that positions 1 to 3 are visited:
    // the gap at 3 is logged, and gamer 4 at position 4 gets no refresh.
    loadClub({{1, kClub, 1}, {2, kClub, 2}, {4, kClub, 4}});
    startClub();
    ASSERT_EQ(team->TeamMembersCount(), 3);
    // Two members are left to shuffle, so a single draw decides the order.
    random->pushInt(0);  // the shuffle swaps the two
    engine::LogCapture log;
    team->RefreshMoodState(false);
    EXPECT_EQ(house->calls, (std::vector<std::string>{"RefreshMoodState 2", "RefreshMoodState 1"}));
    EXPECT_TRUE(log.contains("NO TeamMember in this position: 3"));
}

TEST_F(TeamRoutinesTest, AfterAMatchTheRelationFollowsRoleAndAmbition) {
    Gamer same{1, kClub, 1};
    Gamer benched{2, kClub, 2};
    benched.role = "bench";
    Gamer promoted{3, kClub, 3};
    promoted.role = "CAPTAIN";
    Gamer banned{4, kClub, 4};
    // The loop goes over pointers because the four gamers are copied into the list further down;
    // changes made after that would not reach the club.
    for (Gamer* g : {&same, &benched, &promoted, &banned})
        g->ambition = 20;
    loadClub(
        {same, benched, promoted, banned},
        balance({{"gb_relation_bonus_match_same_role", "1"},
                 {"gb_relation_bonus_match_more_role", "2"},
                 {"gb_relation_bonus_match_less_role", "3"},
                 {"gb_relation_bonus_percentaje_ambition", "10"}}) +
            memberStates(
                {{"1", "", "50"}, {"2", "", "50"}, {"3", "", "99"}, {"4", "ban_insult", "50"}}));
    startClub();
    team->updateMembersRelationAfterMatch();
    auto relation = [](int id) {
        return DB::DAO::Ceo_My_TeamMembers_State->getByid(id)->ceo_relationship;
    };
    // Ambition 20 at 10 % adds 2 to the role's bonus; the relation stays within 100.
    EXPECT_FLOAT_EQ(relation(1), 53);
    EXPECT_FLOAT_EQ(relation(2), 54);
    // This case checks the limit and not the choice of bonus, since even the smallest one gives 99
    // + 1 + 2 = 102.
    EXPECT_FLOAT_EQ(relation(3), 100);
    // A banned gamer gets neither the role bonus nor the share for ambition.
    EXPECT_FLOAT_EQ(relation(4), 50);
}

TEST_F(TeamRoutinesTest, ContractsEndingThisSeasonSplitIntoRenewalsAndRetirements) {
    // The fourth value is the years left on the contract and the fifth the retiring flag. One year
    // left means that the contract ends this season, so gamer 3 with two years appears in none of
    // the lists.
    Gamer renewing{1, kClub, 1, 1};
    Gamer retiring{2, kClub, 2, 1, true};
    Gamer staying{3, kClub, 3, 2};
    Gamer substitute{6, kClub, 6, 1};
    loadClub({renewing, retiring, staying, substitute});
    startClub();
    auto ids = [](const std::vector<DB::CGamer_Data_CeoPtr>& gamers) {
        std::vector<int> out;
        for (const auto& g : gamers)
            out.push_back(g->id.get());
        return out;
    };
    // Gamer 6 also has one year left but is missing here, because these two lists cover the
    // line-up and not the bench.
    EXPECT_EQ(ids(team->getMembersFinishingPendingRenew()), std::vector<int>{1});
    EXPECT_EQ(ids(team->getMembersRetiringThisYear()), std::vector<int>{2});
    EXPECT_TRUE(team->isAnyMemberFinishingPendingRenewThisYear());
    EXPECT_TRUE(team->isAnyMemberRetiringThisYear());
    // The pre-season renewals reach the substitutes too, never a retiring gamer.
    team->prepareNegotiationsInterseasonFinishingContract();
    std::vector<int> renewals;
    for (const auto& row : club::GameMode_CEOMarket::Get()->getPendingNegotiations())
        renewals.push_back(row->id_gamer);
    EXPECT_EQ(renewals, (std::vector<int>{1, 6}));
}

TEST_F(TeamRoutinesTest, SkillPointIconsFollowUnspentPoints) {
    loadClub({{1, kClub, 1}, {2, kClub, 2}});
    startClub();
    gamer(1)->unspent_skill_points = 2;
    team->CheckHeroAndSkillsStatus();
    EXPECT_EQ(member(1)->icons, std::vector<std::string>{"+Level_Skills"});
    // A gamer without points is sent the removal even if the icon was not showing, so the routine
    // needs no memory of what it set before.
    EXPECT_EQ(member(2)->icons, std::vector<std::string>{"-Level_Skills"});
}

}  // namespace

namespace {

// The reopened unnamed namespace is the same one as above within this file, which is why the
// fixture is still visible here.
TEST_F(TeamRoutinesTest, EachSubstituteTrainsSkillsAndEveryHeroOfHisNaturalPosition) {
    loadClub({{1, kClub, 1}, {6, kClub, 6}},
             balance({{"gb_substitute_skills_training_xp_min", "5"},
                      {"gb_substitute_skills_training_xp_max", "9"},
                      {"gb_substitute_heroes_training_xp_min", "2.9"},
                      {"gb_substitute_heroes_training_xp_max", "6"}}) +
                 tableSection("Ceo_List_Heroes", {"id", "Top", "Bot_Carry"},
                              {{"10", "0", "1"}, {"11", "0", "1"}, {"12", "1", "0"}}));
    startClub();
    // The draws are used up in order: the float goes to the skill experience, between 5 and 9, and
    // the two whole numbers go to heroes 10 and 11. Another draw in between would shift the
    // expected values.
    random->pushFloat(7);
    random->pushInt(3);
    random->pushInt(5);
    team->SubstitutesTraining();
    EXPECT_EQ(gamer(6)->skill_experience, 7);
    // The starter gains nothing from this routine, neither skill experience nor hero rows.
    EXPECT_EQ(gamer(1)->skill_experience, 0);
    auto domain = [](int gamerId, int hero) {
        for (const auto& row : DB::DAO::Ceo_Gamer_Domain->fillByid_gamer(gamerId))
            if (row->id_domain == hero) return row->domain_exp_points;
        // -1 tells a hero without a row from one whose row holds 0 points. Hero 12 belongs to
        // another lane and must get no row at all.
        return -1;
    };
    // Natural position 3 is the carry lane: heroes 10 and 11, each its own draw.
    EXPECT_EQ(domain(6, 10), 3);
    EXPECT_EQ(domain(6, 11), 5);
    EXPECT_EQ(domain(6, 12), -1);
    EXPECT_TRUE(DB::DAO::Ceo_Gamer_Domain->fillByid_gamer(1).empty());
}

}  // namespace
