/*
 * Drives the club's flow states through contract talks and office meetings, then checks what each
 * outcome leaves in the database rows, on the recorded screens and in the recorded world. A case
 * calls freshCase first, loads its tables, enters a state, and sends the event that ends it. Rows,
 * alerts and member events are shared fixture state, so the counts checked here hold only for a
 * case that began fresh. Members and rows are fetched again after each start.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/house/staff_events.h"
#include "club/flow/ceo_screen_states.h"
#include "club/flow/visitors_fixture.h"
#include "club/house/member_events.h"
#include "core/achievements/game_mode_challenges.h"
#include "core/localization/locale_manager.h"
#include "data/club/member_state.h"
#include "data/store/challenges.h"
#include "engine/core/random.h"

using namespace club;

namespace {

constexpr int kOwnGamer = 1;
constexpr int kRivalGamer = 21;

DB::ContractInfo contractOf(int salary, int clause, int years) {
    DB::ContractInfo contract;
    contract.negotiatedSalary = salary;
    contract.clause = clause;
    contract.duration = years;
    contract.role = DB::TeamRoleType::BENCH;
    return contract;
}

class OfficeNegotiationTest : public VisitorsTest {
  protected:
    // The nicks matter because the closing message is checked for them. Extra tables are joined to
    // the bio table so that everything is loaded in one start.
    void startNegotiation(const std::string& extra = {}) {
        start(
            {{kOwnGamer, kClub, 1}, {kRivalGamer, 8, 1}},
            tableSection("Character_Bio", {"id", "Nick"}, {{"1", "Own"}, {"21", "Rival"}}) + extra);
    }
    // Enters the state directly, without the screens that would lead to it; the event carries who
    // is negotiated with and whether it is a renewal.
    void negotiate(int gamerId, bool renewing) {
        controller->stateMachine()->ChangeState(
            CEOState_Negotiation::Name, core::StateChangeReason::ACTION, true,
            std::make_shared<CEONegotiationEvent>(gamerId, renewing));
    }
    // An accepted talk carries a contract of salary 1500, clause 8000 and two years, which the
    // market checks look for afterwards; a refused one carries no contract at all.
    void finish(bool accepted) {
        send(std::make_shared<SalaryNegotiationFinishedEvent>(
            accepted,
            accepted ? std::optional<DB::ContractInfo>(contractOf(1500, 8000, 2)) : std::nullopt));
    }
    static bool completed(const char* challenge) {
        for (const auto& row : *DB::DAO::Completed_Challenges_Marvek->fill())
            if (row->ChallengeId.str() == challenge) return true;
        return false;
    }
};

TEST_F(OfficeNegotiationTest, EachOutcomeTellsTheMarketAndQueuesItsClosingMessageForTheHub) {
    struct Case {
        const char* name;
        int gamer;
        bool renewing;
        bool accepted;
        const char* title;
        const char* textKey;
        // Name of the slot in the localized text that takes the nick. The refused signing uses a
        // different slot from the other three.
        const char* placeholder;
        // Runs after the talk has finished and reads the rows at that moment, so it captures
        // nothing.
        std::function<void()> market;
    };
    const std::vector<Case> cases = {
        {"renewal accepted", kOwnGamer, true, true, "ceo_alert_end_renew_title",
         "ceo_alert_end_negotiation_renew_ok", "pro_player_npc",
         [] {
             EXPECT_EQ(marketRow(kOwnGamer)->getState(), DB::MarketState::Accepted);
             EXPECT_FLOAT_EQ(contract(kOwnGamer)->salary, 1500);
         }},
        {"renewal refused", kOwnGamer, true, false, "ceo_alert_end_renew_title",
         "ceo_alert_end_negotiation_renew_fail", "pro_player_npc",
         [] { EXPECT_EQ(marketRow(kOwnGamer)->getState(), DB::MarketState::Blocked); }},
        {"signing accepted", kRivalGamer, false, true, "ceo_alert_end_negotiation_title",
         "ceo_alert_end_negotiation_ok", "pro_player_npc",
         [] {
             EXPECT_EQ(contract(kRivalGamer)->id_team, kClub);
             EXPECT_FLOAT_EQ(contract(kRivalGamer)->clausule, 8000);
         }},
        {"signing refused", kRivalGamer, false, false, "ceo_alert_end_negotiation_title",
         "_ceo_negotation_player_brake_negotations", "player",
         [] {
             // A refusal blocks the gamer on the market, and he stays with team 8, where
             // startNegotiation put him.
             EXPECT_EQ(marketRow(kRivalGamer)->getState(), DB::MarketState::Blocked);
             EXPECT_EQ(contract(kRivalGamer)->id_team, 8);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshCase();
        startNegotiation();
        negotiate(c.gamer, c.renewing);
        // A fatal check, because the steps below mean nothing in another state. It ends the whole
        // test, so later cases do not run either.
        ASSERT_EQ(current(), CEOState_Negotiation::Name);
        EXPECT_TRUE(state<CEOState_Negotiation>()->Locked());
        finish(c.accepted);
        c.market();
        // The hub shows the message on its entry.
        EXPECT_EQ(current(), CEOState_ShowAlert::Name);
        const std::string name = c.gamer == kOwnGamer ? "Own" : "Rival";
        // Guards the index below: with no alert recorded, reading the first one would be
        // undefined.
        ASSERT_EQ(screens->alerts.size(), 1u);
        // The recorder joins title and text with a bar. The expected text comes from the same
        // locale lookup, so rewording a literal does not break the test.
        EXPECT_EQ(screens->alerts[0],
                  std::string(c.title) + "|" +
                      core::LocaleManager::getLiteral(c.textKey, {{c.placeholder, name}}));
        // The comparison above would also pass if the literal had no such slot, since both sides
        // would lack the name. This check catches that.
        EXPECT_NE(screens->alerts[0].find(name), std::string::npos);
        // The gamer's character leaves the house unless he stays with a new contract.
        const bool cleaned = std::count(world->cleaned.begin(), world->cleaned.end(), c.gamer) > 0;
        EXPECT_EQ(cleaned, !(c.renewing && c.accepted));
    }
}

TEST_F(OfficeNegotiationTest, ASigningCompletesTheStarAchievementFromAnAverageOfNinety) {
    struct Case {
        int lastSkill;
        bool star;
    };
    // With three skills at 90, a last skill of 90 averages 90, while 89 gives 359 / 4 = 89.75. The
    // second case therefore fails if the average is rounded up.
    for (const Case& c : std::vector<Case>{{90, true}, {89, false}}) {
        SCOPED_TRACE(c.lastSkill);
        freshCase();
        startNegotiation(
            tableSection("List_Challenges_Marvek", {"id"},
                         {{"ACH_SIGN_PLAYER"}, {"ACH_PLAYER_90"}}) +
            tableSection("Ceo_List_Ceo_Experience", {"id", "experience"}, {{"hire_player", "15"}}) +
            blocks({"CEO_EXPERIENCE"}));
        // The challenges component has to be in place and initialized before the signing it is
        // meant to notice.
        mode->gameObject().addComponent<core::GameMode_Challenges>();
        mode->startRoutine(mode->InitializeAll());
        auto rival = gamer(kRivalGamer);
        rival->Skill1 = 90;
        rival->Skill2 = 90;
        rival->Skill3 = 90;
        rival->Skill4 = c.lastSkill;
        // Taken before the signing so that the check below measures the gain, 15 for hire_player,
        // whatever the team started with.
        const float experience = team->CEOExperience();
        negotiate(kRivalGamer, false);
        finish(true);
        EXPECT_TRUE(completed("ACH_SIGN_PLAYER"));
        EXPECT_EQ(completed("ACH_PLAYER_90"), c.star);
        EXPECT_FLOAT_EQ(team->CEOExperience() - experience, 15);
    }
}

TEST_F(OfficeNegotiationTest, ARenewalAtTheDeskTellsTheMarketOnlyWhenAccepted) {
    for (bool accepted : {true, false}) {
        SCOPED_TRACE(accepted);
        freshCase();
        startNegotiation();
        send(std::make_shared<CEOStartRenewGamerEvent>(kOwnGamer));
        ASSERT_EQ(current(), CEOState_Renew::Name);
        // The gamer is at the desk only while the talk is open; both outcomes must send him away
        // again.
        EXPECT_EQ(visitors->atDesk, std::set<int>{kOwnGamer});
        EXPECT_EQ(screens->negotiationScreen, std::make_pair(kOwnGamer, true));
        finish(accepted);
        EXPECT_TRUE(visitors->atDesk.empty());
        EXPECT_EQ(current(), CEOState_ShowAlert::Name);
        auto row = marketRow(kOwnGamer);
        // A refused renewal may leave no market row, so the pointer is tested first; a missing row
        // and a row in another state both count as not accepted.
        EXPECT_EQ(row && row->getState() == DB::MarketState::Accepted, accepted);
        ASSERT_EQ(screens->alerts.size(), 1u);
        // Searching backwards from position 0 can match only at the start, so this tests the title
        // and leaves the text open.
        EXPECT_EQ(screens->alerts[0].rfind("ceo_alert_end_renew_title|", 0), 0u);
    }
}

class OfficeMeetingTest : public VisitorsTest {
  protected:
    void startMeeting() {
        start({{1, kClub, 1}, {2, kClub, 2}},
              tableSection("Template_KYN_Mails_Special_Gifs", {"id", "literal", "base_cost"},
                           {{"1", "gift_a", "10"}, {"2", "gift_b", "20"}}));
        // Both members start flagged and with a conflict date, so a cleared value can be told from
        // an untouched one.
        for (int id : {1, 2}) {
            auto row = member(id)->MyState();
            row->pending_office = true;
            row->conflict_start_date = 5;
        }
    }
};

TEST_F(OfficeMeetingTest, MembersAreCalledInAndSentBackWithTheirFlagsCleared) {
    struct Case {
        const char* name;
        CEOMeetingType type;
        bool twoMembers;
        // Expected for both members: only the discussion resets the date to -1, the other meetings
        // keep the 5 from startMeeting.
        float conflictAfter;
    };
    const std::vector<Case> cases = {
        {"discussion", CEOMeetingType::DISCUSSION, true, -1},
        {"gift", CEOMeetingType::WAITING_GIFT, false, 5},
        {"mood", CEOMeetingType::SPECIAL_MOOD, false, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshCase();
        // Fixes the draw that picks the gift. With 1 drawn, the gift expected below is id 2, the
        // second row, as for an index counted from zero.
        auto scripted = std::make_unique<engine::ScriptedRandomSource>();
        scripted->pushInt(1);
        engine::Random::setSource(std::move(scripted));
        startMeeting();
        RecordingMember* first = member(1);
        RecordingMember* second = member(2);
        // Drop what the members were given at start (the house's rest task).
        first->events.clear();
        second->events.clear();
        send(
            std::make_shared<CEOStartMettingEvent>(first, c.twoMembers ? second : nullptr, c.type));
        ASSERT_EQ(current(), CEOState_OfficeMetting::Name);
        EXPECT_TRUE(screens->open.count(ui::GUIType::CEO_OFFICE_MEETING));
        EXPECT_EQ(second->count<house::TMMettingOfficeEvent>(), c.twoMembers ? 1 : 0);
        // The team task is stopped before the member is called in.
        ASSERT_EQ(first->events.size(), 2u);
        EXPECT_NE(dynamic_cast<house::TMStopTeamTaskEvent*>(first->events[0].get()), nullptr);
        // The cast gives null for another event type, hence the fatal check before the fields are
        // read.
        auto* calledIn = dynamic_cast<house::TMMettingOfficeEvent*>(first->events[1].get());
        ASSERT_NE(calledIn, nullptr);
        EXPECT_FALSE(calledIn->isCeo);
        EXPECT_EQ(calledIn->meetingType, c.type);
        EXPECT_EQ(screens->meetingGift ? screens->meetingGift->id : 0,
                  c.type == CEOMeetingType::WAITING_GIFT ? 2 : 0);

        send(std::make_shared<core::ClickedCloseEvent>(false));
        EXPECT_EQ(current(), CEOState_Idle::Name);
        EXPECT_FALSE(screens->open.count(ui::GUIType::CEO_OFFICE_MEETING));
        EXPECT_FALSE(first->MyState()->pending_office);
        EXPECT_FLOAT_EQ(first->MyState()->conflict_start_date, c.conflictAfter);
        // One stop came before the call into the office, the second comes with the closing.
        EXPECT_EQ(first->count<house::TMStopTeamTaskEvent>(), 2);
        // A second member who was not part of the meeting keeps his pending flag.
        EXPECT_EQ(second->MyState()->pending_office, !c.twoMembers);
        EXPECT_FLOAT_EQ(second->MyState()->conflict_start_date, c.conflictAfter);
    }
}

}  // namespace
