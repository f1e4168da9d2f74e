// The contract negotiation: the opening demand, the offer's bounds, holding a button, the
// replies and their time penalties, acceptance with and without a release clause, renewals and
// the one report of the outcome.

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "negotiation_fixture.h"
#include "ui/club/negotiation/negotiation_offer.h"
#include "ui/toolkit/bind_check.h"

namespace {

using DB::TeamRoleType;
using ui::negotiation::HoldCounters;

// Formats through the game's own locale with no decimals, so the expected texts follow the current
// locale instead of fixed strings. The float holds every amount used here exactly, as all are
// below 2^24.
std::string money(int amount) {
    return core::LocaleManager::formatMoney(static_cast<float>(amount), 0);
}

// Pins the pure step functions without a screen. The third argument of stepped is the floor: 300 -
// 500 would be -200 and gives 0, and 50200 - 500 would be 49700 and gives 50000. At the top the
// sum must saturate at INT_MAX rather than overflow. Roles and seasons stop at their ends instead
// of wrapping round.
TEST(NegotiationOffer, StepsStayWithinTheirBounds) {
    using ui::negotiation::stepped;
    EXPECT_EQ(stepped(300, -500, 0), 0);
    EXPECT_EQ(stepped(INT_MAX - 100, 500, 0), INT_MAX);
    EXPECT_EQ(stepped(50200, -500, 50000), 50000);
    EXPECT_EQ(stepped(50000, 500, 50000), 50500);
    using ui::negotiation::steppedRole;
    EXPECT_EQ(steppedRole(TeamRoleType::CAPTAIN, true), TeamRoleType::CAPTAIN);
    EXPECT_EQ(steppedRole(TeamRoleType::CAPTAIN, false), TeamRoleType::STARTER);
    EXPECT_EQ(steppedRole(TeamRoleType::BENCH, false), TeamRoleType::BENCH);
    EXPECT_EQ(steppedRole(TeamRoleType::BENCH, true), TeamRoleType::STARTER);
    using ui::negotiation::steppedSeasons;
    EXPECT_EQ(steppedSeasons(3, 1), 3);
    EXPECT_EQ(steppedSeasons(1, -1), 1);
    EXPECT_EQ(steppedSeasons(2, 1), 3);
}

TEST(NegotiationOffer, HoldingWaitsThenStepsEveryTenthAndTenfoldFromTwoPointFourSeconds) {
    // A 64th of a second is exact in binary, so i * frame carries no rounding error into the
    // comparisons with 0.6 and 2.4.
    constexpr float frame = 1.0f / 64;
    HoldCounters counters;
    long long total = 0;
    int smallSteps = 0, bigSteps = 0;
    for (int i = 1; i <= 192; ++i) {  // 3 s
        const float time = i * frame;
        // The counters carry the held time from call to call, so the same object must be passed on
        // every frame; the last argument is the direction, where 1 steps up and 0 means no step.
        const long long amount = ui::negotiation::holdStep(counters, frame, 1);
        total += amount;
        if (time < 0.6f) {
            EXPECT_EQ(amount, 0) << time;
        }
        // A tenth of a second is 6.4 frames, so most frames between two steps yield nothing.
        if (amount == 0) continue;
        if (time < 2.4f) {
            EXPECT_EQ(amount, 500) << time;
            ++smallSteps;
        } else {
            EXPECT_EQ(amount, 5000) << time;
            ++bigSteps;
        }
    }
    // 1.8 s of small steps and 0.6 s of big ones, one step per 0.1 s.
    EXPECT_NEAR(smallSteps, 18, 1);
    // The margin of one covers a step that falls on either side of a limit, since neither 0.1 s
    // nor 2.4 s is a whole number of frames.
    EXPECT_NEAR(bigSteps, 6, 1);
    EXPECT_EQ(total, smallSteps * 500LL + bigSteps * 5000LL);
    // Without a direction there is no step, even after the counters have run for three seconds.
    EXPECT_EQ(ui::negotiation::holdStep(counters, frame, 0), 0);
}

// Checks the screen twice: right after Init, when only the greeting stands and there is nothing to
// accept, and half a second later, when the gamer's demand has filled the offer. The demand is
// 20,000 less 5%, which is 19,000, while clause and role keep their asked values.
TEST_F(NegotiationScreenTest, TheOpeningGreetsAndTheFirstOfferIsTheGamersCounteredDemand) {
    contractWith(0);
    engine::Random::seed(11);
    // Must exist before the screen opens in order to observe its binding. The size check below
    // keeps an empty list of unlanded binds from passing when nothing was bound at all.
    toolkit::BindCheck binds;
    open(false);
    EXPECT_NE(binds.size(), 0u);
    EXPECT_EQ(binds.unlanded(), std::vector<std::string>{});
    // No bracket: the multiplier is exactly 1 whatever the seed.
    EXPECT_FLOAT_EQ(screen->randomMultiplier, 1.0f);
    // This first ask stays the base for the lowest clause the offer may hold, half of it.
    EXPECT_EQ(screen->startingAskingClausule, 100000);
    // A free agent has no club to name.
    EXPECT_EQ(screen->currentTeamText->text(), "-");
    ASSERT_EQ(lines().size(), 1u);
    EXPECT_TRUE(saidLast("_ceo_negotation_player_intro_npc", typedCeoName())) << lines().back();
    EXPECT_FALSE(shown(screen->acceptButton.get()));
    EXPECT_TRUE(shown(screen->cancelButton.get()));
    EXPECT_FALSE(shown(screen->negCloseButton.get()));

    seconds(0.5f);
    EXPECT_TRUE(shown(screen->acceptButton.get()));
    // The empty offer made him lower his salary ask by 5%.
    EXPECT_EQ(screen->offeringContract->salary, 19000);
    EXPECT_EQ(screen->offerSalaryText->text(), money(19000));
    EXPECT_EQ(screen->askingSalaryText->text(), money(19000));
    EXPECT_EQ(screen->offerClauseText->text(), money(100000));
    EXPECT_EQ(screen->offeringContract->role, TeamRoleType::CAPTAIN);
    EXPECT_EQ(screen->offerSeasonsText->text(), "2");
    EXPECT_TRUE(screen->offerCanvasGroup->interactable);
}

// Covers both ends of the clause by single presses, then the lower end again by holding, because
// the two ways of changing the value must respect the same floor.
TEST_F(NegotiationScreenTest, TheClauseGoesDownToHalfTheFirstAskAndUpWithoutLimit) {
    contractWith(0);
    openedWithDemand(false);
    // The step is the whole part of 500.7.
    screen->downClauseButton->press();
    EXPECT_EQ(screen->offeringContract->clause, 99500);
    // From 99,500 the floor is 99 presses away, so the remaining 21 must change nothing;
    // unbounded, 120 presses would end at 39,500.
    for (int i = 0; i < 120; ++i)
        screen->downClauseButton->press();
    EXPECT_EQ(screen->offeringContract->clause, 50000);
    // Ten below the maximum, one step of 500 would overflow an int.
    screen->offeringContract->clause = INT_MAX - 10;
    screen->upClauseButton->press();
    EXPECT_EQ(screen->offeringContract->clause, INT_MAX);
    // Held down, the clause keeps to the same floor.
    screen->offeringContract->clause = 50000;
    screen->onValueDecrease(true);
    // Three seconds is long enough to reach the tenfold steps of 5,000, which could jump well past
    // the floor if only the small ones were bounded.
    seconds(3);
    screen->onValueDecrease(false);
    EXPECT_EQ(screen->offeringContract->clause, 50000);
}

// Follows one hold through its phases: half a second lies inside the 0.6 s wait, so nothing moves;
// at one second the repeats have begun; after the release another full second must add nothing.
TEST_F(NegotiationScreenTest, HoldingSalaryUpOnTheScreenRepeatsUntilReleased) {
    contractWith(0);
    openedWithDemand(false);
    const int start = screen->offeringContract->salary;
    screen->onSalaryIncrease(true);
    seconds(0.5f);
    EXPECT_EQ(screen->offeringContract->salary, start);
    seconds(0.5f);
    EXPECT_GT(screen->offeringContract->salary, start);
    screen->onSalaryIncrease(false);
    const int released = screen->offeringContract->salary;
    // The text has to match the value the repeats ended on, not the one at the start of the hold.
    EXPECT_EQ(screen->offerSalaryText->text(), money(released));
    seconds(1);
    EXPECT_EQ(screen->offeringContract->salary, released);
}

// Puts the clock below zero through a penalty rather than by waiting. The offer scores only 27 of
// the 50 points, which is the worst reply and costs three penalties of 5 s. The penalty and the
// timeout are separate steps: the reply is shown first, and the next frame ends the negotiation.
TEST_F(NegotiationScreenTest, ABadOfferWithTenSecondsLeftTimesOutOnTheNextFrame) {
    contractWith(0);
    openedWithDemand(false);
    screen->offeringContract->salary = 0;
    screen->offeringContract->role = TeamRoleType::BENCH;
    screen->offeringContract->duration = 1;
    screen->sendOfferButton->press();
    EXPECT_TRUE(saidLast("_ceo_negotation_player_intro_player", "Leo"));
    // While the gamer thinks, the offer can be neither edited nor accepted, so the terms he judges
    // cannot change under him.
    EXPECT_FALSE(screen->offerCanvasGroup->interactable);
    EXPECT_FALSE(screen->acceptButton->interactable());
    // The reply comes after 4.25 s; let 10 s be left by then.
    seconds(4);
    // The last quarter second before the reply leaves 10 s, and 15 s of penalty then gives about
    // -5.
    screen->remainingTime = 10.25f;
    ASSERT_TRUE(untilReaction());
    EXPECT_TRUE(shown(screen->gamerResponseImage1.get()));
    EXPECT_TRUE(saidLast("_ceo_negotation_player_very_bad", typedCeoName()));
    EXPECT_NEAR(screen->remainingTime, -5, 0.3f);
    // Checked before another frame runs, as the timeout is only noticed on the following one.
    EXPECT_FALSE(screen->timedOut);
    frames(1);
    EXPECT_TRUE(screen->timedOut);
    EXPECT_TRUE(screen->negotiationEnded);
    // The gamer's goodbye stands: the CEO says nothing after it.
    EXPECT_TRUE(saidLast("_ceo_negotation_player_npc_button_brake", typedCeoName()));
    EXPECT_TRUE(shown(screen->negCloseButton.get()));
    EXPECT_FALSE(screen->sendOfferButton->interactable());
    screen->negCloseButton->press();
    ASSERT_EQ(outcomes().size(), 1u);
    EXPECT_FALSE(outcomes()[0]->isSuccessful);
    // A failed negotiation reports no contract, so a receiver has to look at isSuccessful before
    // it uses the terms.
    EXPECT_FALSE(outcomes()[0]->contract);
}

// Runs the three refusals from a table. A salary of 0 gives up its 40 points, so even the best row
// stops at 45. The shortfalls of 23, 13 and 5 points fall into the bands set by the tuned limits
// of 15 and 5, and cost three, two and one penalties.
TEST_F(NegotiationScreenTest, EachReactionCostsItsShareOfTime) {
    struct Case {
        int salary;
        TeamRoleType role;
        int seasons;
        const char* line;
        float lost;  // in penalties of 5 s
    };
    // Needed 50: clause 20 always; salary 40 when within 10%; role 10; seasons 15 or 7.
    const Case cases[] = {
        {0, TeamRoleType::BENCH, 1, "_ceo_negotation_player_very_bad", 3},   // 27
        {0, TeamRoleType::CAPTAIN, 1, "_ceo_negotation_player_bad", 2},      // 37
        {0, TeamRoleType::CAPTAIN, 2, "_ceo_negotation_player_regular", 1},  // 45
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // Resets the whole game, so the contract must be loaded and the screen opened again after
        // it; the old screen pointer is stale until then.
        freshCase();
        contractWith(0);
        openedWithDemand(false);
        screen->offeringContract->salary = c.salary;
        screen->offeringContract->role = c.role;
        screen->offeringContract->duration = c.seasons;
        screen->sendOfferButton->press();
        seconds(4);
        const float before = screen->remainingTime;
        ASSERT_TRUE(untilReaction());
        EXPECT_TRUE(saidLast(c.line, typedCeoName())) << lines().back();
        // The clock also runs during the quarter second left before the reply, hence the 0.25: the
        // first row loses 3 * 5 + 0.25 = 15.25 s.
        EXPECT_NEAR(before - screen->remainingTime, c.lost * 5 + 0.25f, 0.1f);
        // He countered: the CEO may edit, resend, accept or break off.
        EXPECT_TRUE(screen->offerCanvasGroup->interactable);
        EXPECT_TRUE(screen->acceptButton->interactable());
        EXPECT_FALSE(screen->negotiationEnded);
    }
}

// Salary and clause alone bring 40 + 20 = 60 points, so the lowered role cannot sink the offer.
// The report must carry the terms of the offer, with the role as starter, and not those first
// demanded.
TEST_F(NegotiationScreenTest, AnAcceptedOfferEndsWithTheOfferedTermsReportedOnce) {
    contractWith(0);
    openedWithDemand(false);
    screen->downRoleButton->press();
    screen->sendOfferButton->press();
    // Starter instead of captain still reaches the 50 points.
    ASSERT_TRUE(untilReaction());
    EXPECT_TRUE(shown(screen->gamerResponseImage4.get()));
    EXPECT_TRUE(saidLast("_ceo_negotation_player_npc_button_accept", typedCeoName()));
    EXPECT_TRUE(screen->npcAccepted);
    EXPECT_TRUE(screen->negotiationEnded);
    // On acceptance the asking side takes over the offered role, where it had shown captain.
    EXPECT_EQ(screen->askingRoleText->text(), core::LocaleManager::getLiteral("_ui_starter_role"));
    screen->negCloseButton->press();
    // The second press must not send a second event, or the outcome would be handled twice.
    screen->negCloseButton->press();
    ASSERT_EQ(outcomes().size(), 1u);
    ASSERT_TRUE(outcomes()[0]->isSuccessful);
    ASSERT_TRUE(outcomes()[0]->contract);
    const DB::ContractInfo& terms = *outcomes()[0]->contract;
    EXPECT_EQ(terms.negotiatedSalary, 19000);
    EXPECT_EQ(terms.salary, 19000);
    EXPECT_EQ(terms.clause, 100000);
    EXPECT_EQ(terms.role, TeamRoleType::STARTER);
    EXPECT_EQ(terms.duration, 2);
}

// Accepting a gamer under contract elsewhere needs a confirmation first. The alert names the
// 64,000 of his present contract, not the 100,000 clause asked for the new one. Declining ends the
// negotiation as a failure, and confirming ends it with the demanded terms.
TEST_F(NegotiationScreenTest, AcceptingAnotherClubsGamerAsksToPayHisClause) {
    contractWith(kOtherClub);
    openedWithDemand(false);
    EXPECT_EQ(screen->currentTeamText->text(), "Rivals");
    screen->acceptButton->press();
    ui::UICEOAlertText* confirm = alert();
    ASSERT_NE(confirm, nullptr);
    EXPECT_NE(confirm->messageText->text().find(money(64000)), std::string::npos);
    // Nothing is settled while the alert is open; the flag may only change with the answer.
    EXPECT_FALSE(screen->negotiationAccepted);
    confirm->cancelButton->press();
    EXPECT_TRUE(saidLast("_ceo_negotation_player_button_brake", "Leo"));
    screen->negCloseButton->press();
    ASSERT_EQ(outcomes().size(), 1u);
    EXPECT_FALSE(outcomes()[0]->isSuccessful);
    EXPECT_FALSE(outcomes()[0]->contract);

    // The second half needs a game without the first outcome, because the event count is again
    // expected to be one. The earlier alert pointer belongs to the old game and is fetched anew.
    freshCase();
    contractWith(kOtherClub);
    openedWithDemand(false);
    screen->acceptButton->press();
    ASSERT_NE(alert(), nullptr);
    alert()->acceptButton->press();
    EXPECT_TRUE(saidLast("_ceo_negotation_player_button_accept", "Leo"));
    screen->negCloseButton->press();
    ASSERT_EQ(outcomes().size(), 1u);
    EXPECT_TRUE(outcomes()[0]->isSuccessful);
    ASSERT_TRUE(outcomes()[0]->contract);
    EXPECT_EQ(outcomes()[0]->contract->negotiatedSalary, 19000);
}

// Renewing appends a suffix to the dialogue keys, so the lines differ from those of a signing. The
// club already holds the gamer, so accepting finishes at once without an alert about a clause.
TEST_F(NegotiationScreenTest, RenewingTheClubsOwnGamerUsesTheRenewalLinesAndNoClause) {
    contractWith(kClub);
    openedWithDemand(true);
    EXPECT_EQ(screen->renewingString, "_renew");
    EXPECT_EQ(screen->currentSalaryText->text(), core::LocaleManager::formatNumber(12000));
    ASSERT_FALSE(lines().empty());
    // Searches inside the oldest line, since by now the opening demand may have added later ones
    // and the line may hold more than the literal.
    EXPECT_NE(lines().front().find(core::LocaleManager::getLiteral(
                  "_ceo_negotation_player_intro_npc_renew", {{"player", typedCeoName()}})),
              std::string::npos);
    screen->acceptButton->press();
    EXPECT_EQ(alert(), nullptr);
    EXPECT_TRUE(saidLast("_ceo_negotation_player_button_accept_renew", "Leo"));
    screen->negCloseButton->press();
    ASSERT_EQ(outcomes().size(), 1u);
    EXPECT_TRUE(outcomes()[0]->isSuccessful);

    freshCase();
    contractWith(kClub);
    openedWithDemand(true);
    screen->cancelButton->press();
    // Breaking off by the button has its own line, different from the one said after declining to
    // pay a clause.
    EXPECT_TRUE(saidLast("_ceo_negotation_player_brake_negotations_renew", "Leo"));
    EXPECT_FALSE(screen->negotiationAccepted);
}

// Breaks off before the demand arrives. Half a second later the demand would normally bring up the
// accept button, so waiting that long shows that the ended negotiation no longer lets it appear.
TEST_F(NegotiationScreenTest, ABreakOffDuringTheOpeningLeavesNothingToAccept) {
    contractWith(0);
    open(false);
    screen->cancelButton->press();
    seconds(0.5f);
    EXPECT_FALSE(shown(screen->acceptButton.get()));
    EXPECT_TRUE(shown(screen->negCloseButton.get()));
    EXPECT_FALSE(screen->acceptButton->isInteractable() && shown(screen->acceptButton.get()));
}

}  // namespace
