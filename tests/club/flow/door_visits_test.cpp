/*
 * Follows visits at the club's door from the hub entry that starts them until the visitors are
 * gone. In the first half, gamers due for a negotiation are seated, then sent away or taken into a
 * negotiation, and the door stays current while somebody still waits. In the second half, a
 * special character appears with a story, and talking to it leads through an answer and its
 * effects back to the hub. Recording doubles keep who was seated, where and with which options,
 * and who was removed from the world. Tests that run several cases call freshCase() before each
 * one, because a visit changes contracts, market rows and the calendar.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "club/flow/input_player_port.h"
#include "club/flow/visitors_fixture.h"
#include "data/catalogs/special_stories.h"
#include "data/club/finances.h"
#include "data/time/calendar_date.h"
#include "engine/core/random.h"

using namespace club;

namespace {

// The three gamers cover the three contract relations that the door tells apart: the club's own,
// another team's and no team.
constexpr int kOwnGamer = 1;
constexpr int kRivalGamer = 21;
constexpr int kFreeAgent = 31;

class DoorTest : public VisitorsTest {
  protected:
    // A club gamer, a gamer of team 8 (clause 5000) and a free agent, all due at the door.
    void startWithThreeDue() {
        // The gamers are created in the order 1, 21, 31 but become due as 21, 1, 31, so the
        // seating shows which of the two orders the door follows.
        start({{kOwnGamer, kClub, 1}, {kRivalGamer, 8, 1}, {kFreeAgent, 0, 0}},
              due({kRivalGamer, kOwnGamer, kFreeAgent}) +
                  tableSection("Character_Bio", {"id", "Nick", "sex"},
                               {{"21", "Rival", "1"}, {"1", "Own", "0"}, {"31", "Free", "0"}}));
        enterHub();
    }
    CEOState_PeopleWaitingOutside* door() { return state<CEOState_PeopleWaitingOutside>(); }
};

TEST_F(DoorTest, DueGamersAreSeatedInMarketOrderWithOptionsByTheirContract) {
    startWithThreeDue();
    ASSERT_EQ(current(), CEOState_PeopleWaitingOutside::Name);
    // World clicks on locked outlines still reach the door.
    EXPECT_TRUE(ClubInputPlayer().PlayerWaitingOutside());
    EXPECT_EQ(visitors->seated, (std::vector<std::pair<int, int>>{{21, 0}, {1, 1}, {31, 2}}));
    // The three lists run in parallel: the gamer at position 0 has seat 0 and so on. An entry is
    // optional because a gamer who could not be spawned leaves an empty one.
    EXPECT_EQ(door()->negotiationGamers,
              (std::vector<std::optional<int>>{kRivalGamer, kOwnGamer, kFreeAgent}));
    EXPECT_EQ(door()->waitAnchors, (std::vector<int>{0, 1, 2}));
    struct Case {
        int gamer;
        VisitorOption first;
        const char* animator;
    };
    // The first option follows the contract, with renewal only for the club's own gamer. The
    // animator does not: it follows the sex column of Character_Bio, where 21 has 1 and the other
    // two have 0.
    for (const Case& c : std::vector<Case>{
             {kRivalGamer, VisitorOption::CEO_NEGOTIATE, "Gamers/AC_NPC_Negotiate_doorbell"},
             {kOwnGamer, VisitorOption::CEO_RENEW_GAMER,
              "Gamers/AC_NPC_Negotiate_doorbell_f_Override"},
             {kFreeAgent, VisitorOption::CEO_NEGOTIATE,
              "Gamers/AC_NPC_Negotiate_doorbell_f_Override"}}) {
        SCOPED_TRACE(c.gamer);
        EXPECT_EQ(visitors->optionsOf[c.gamer],
                  (std::vector<VisitorOption>{c.first, VisitorOption::CEO_NEGOTIATE_KICK}));
        EXPECT_EQ(visitors->animatorOf[c.gamer], c.animator);
    }
}

TEST_F(DoorTest, SendingGamersAwayKeepsTheOthersWaitingUntilTheLastLeaves) {
    startWithThreeDue();
    send(std::make_shared<CEONegotiationKickEvent>(kRivalGamer));
    EXPECT_EQ(current(), CEOState_PeopleWaitingOutside::Name);
    // The blocked market row is what stops the hub from treating this gamer as due again.
    EXPECT_EQ(marketRow(kRivalGamer)->getState(), DB::MarketState::Blocked);
    EXPECT_EQ(world->cleaned.back(), kRivalGamer);
    EXPECT_EQ(door()->negotiationGamers, (std::vector<std::optional<int>>{kOwnGamer, kFreeAgent}));
    // The seat stays taken.
    EXPECT_EQ(door()->waitAnchors.size(), 3u);

    // Leaving the door and coming back through the hub spawns nobody again.
    send(std::make_shared<core::ClickedCloseEvent>(false));
    EXPECT_EQ(current(), CEOState_PeopleWaitingOutside::Name);
    // The double keeps every seating since the start, so a second spawn on re-entry would raise
    // the count above 3.
    EXPECT_EQ(visitors->seated.size(), 3u);

    send(std::make_shared<CEONegotiationKickEvent>(kOwnGamer));
    send(std::make_shared<CEONegotiationKickEvent>(kFreeAgent));
    EXPECT_EQ(current(), CEOState_Idle::Name);
    EXPECT_FALSE(ClubInputPlayer().PlayerWaitingOutside());
    // With the last gamer gone the door is set back to its first-time condition, so the next visit
    // seats its gamers anew instead of resuming this one.
    EXPECT_TRUE(door()->isFirstTime);
    EXPECT_EQ(data->getPeopleWaitingType(), core::CEOPeopleWaitingType::NONE);
}

TEST_F(DoorTest, AGamerWhoCouldNotBeSpawnedDoesNotKeepTheVisitGoing) {
    // This must be set before the start, because the gamers are spawned during the hub entry made
    // there.
    visitors->unspawnable = {kOwnGamer};
    startWithThreeDue();
    // The empty entry keeps its position, so the free agent after it still has the third place.
    EXPECT_EQ(door()->negotiationGamers,
              (std::vector<std::optional<int>>{kRivalGamer, std::nullopt, kFreeAgent}));
    EXPECT_EQ(visitors->optionsOf.count(kOwnGamer), 0u);
    // After these two kicks only the empty entry remains, and that does not count as somebody
    // waiting. The own gamer's market row was never blocked, so the hub finds it due and opens the
    // door again.
    send(std::make_shared<CEONegotiationKickEvent>(kRivalGamer));
    send(std::make_shared<CEONegotiationKickEvent>(kFreeAgent));
    // The visit ended; the hub brings the door back for the gamer still due, seated afresh.
    EXPECT_EQ(current(), CEOState_PeopleWaitingOutside::Name);
    EXPECT_EQ(door()->waitAnchors.size(), 1u);
    EXPECT_EQ(door()->negotiationGamers, (std::vector<std::optional<int>>{std::nullopt}));
}

TEST_F(DoorTest, AnOfferIsRefusedOnlyForAnotherTeamsClauseTheClubCannotPay) {
    struct Case {
        const char* name;
        int gamer;
        bool renewing;
        float money;
        bool refused;
    };
    // The clause is 5000. With 1000 the offer for another team's gamer is refused, while exactly
    // 5000 is enough. For the free agent and the renewal even 0 is accepted, since no other team
    // has to be paid.
    const std::vector<Case> cases = {
        {"another team's clause too high", kRivalGamer, false, 1000, true},
        {"another team's clause paid", kRivalGamer, false, 5000, false},
        {"a free agent, whatever the money", kFreeAgent, false, 0, false},
        {"the club's own gamer renews", kOwnGamer, true, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshCase();
        startWithThreeDue();
        giveMoney(c.money);
        send(std::make_shared<CEONegotiationEvent>(c.gamer, c.renewing));
        // The gamer leaves the door whether the offer is refused or not, so two remain in both
        // outcomes.
        EXPECT_EQ(world->cleaned.back(), c.gamer);
        EXPECT_EQ(door()->negotiationGamers.size(), 2u);
        if (c.refused) {
            EXPECT_EQ(current(), CEOState_PeopleWaitingOutside::Name);
            EXPECT_EQ(screens->alerts,
                      std::vector<std::string>{
                          "_ui_common_enough_money|ceo_new_offer_alert_enough_money"});
            // A refusal blocks the market row just as sending the gamer away does, so the same
            // gamer does not come back with the next hub entry.
            EXPECT_EQ(marketRow(c.gamer)->getState(), DB::MarketState::Blocked);
        } else {
            ASSERT_EQ(current(), CEOState_Negotiation::Name);
            EXPECT_TRUE(screens->alerts.empty());
            EXPECT_EQ(state<CEOState_Negotiation>()->gamerID, c.gamer);
            EXPECT_EQ(state<CEOState_Negotiation>()->isRenewing, c.renewing);
            EXPECT_EQ(screens->negotiationScreen, std::make_pair(c.gamer, c.renewing));
        }
    }
}

// A special character's visit: story 5 of mum_1, whose first answer pays 500 and gives an
// energy bonus for 6 hours.
class SpecialCharacterTest : public VisitorsTest {
  protected:
    void startWithStory(const std::string& anchorType) {
        auto scripted = std::make_unique<engine::ScriptedRandomSource>();
        // The source is moved into engine::Random, so the fixture keeps only a plain pointer for
        // adding numbers. It becomes invalid as soon as another source is installed.
        random = scripted.get();
        engine::Random::setSource(std::move(scripted));
        start({{1, kClub, 1}, {2, kClub, 2}, {3, kClub, 3}, {4, kClub, 4}, {5, kClub, 5}},
              stories() + blocks({"SALARIES"}) +
                  tableSection("Character_Bio", {"id", "Nick"}, {{"3", "Three"}}) +
                  tableSection("Ceo_List_Special_Characters", {"id", "name_locale", "anchor_type"},
                               {{"mum_1", "_ui_ceo_visitor_mum_1", anchorType}}));
        // Only the story number is saved with the visit; the character is found through that
        // story's owner_id.
        data->setPeopleWaitingOutside(core::CEOPeopleWaitingType::SPECIAL_CHARACTERS, 5);
    }
    static std::string stories() {
        return tableSection("Ceo_List_Special_Characters_Histories",
                            {"id", "owner_id", "result_1a", "result_1b", "result_locale_1"},
                            {{"5", "mum_1", "pay", "bonus", "_ui_ceo_story_1_result_1"}}) +
               tableSection("Ceo_List_Special_Characters_Effects",
                            {"id", "effect_type", "amount", "duration"},
                            {{"pay", "MONEY_PAY", "500", "0"},
                             {"bonus", "bonus_energy", "1.5", "6"},
                             {"gain", "FOLLOWERS_GAIN", "12.7", "0"},
                             {"instant", "BONUS_ENERGY", "1.5", "0"},
                             {"out", "GAMER_OUT", "0", "0"}});
    }
    CEOState_SpecialCharacterVisit* visit() { return state<CEOState_SpecialCharacterVisit>(); }
    // Filters by type, so that other movements in the club's finances do not disturb the
    // comparison.
    static std::vector<float> specialMovements() {
        std::vector<float> amounts;
        for (const auto& m : *DB::DAO::Ceo_Finances->fill())
            if (m->type.str() == "SpecialCharacters") amounts.push_back(m->amount);
        return amounts;
    }
    std::vector<core::CalendarDatePtr> effectEnds() const {
        std::vector<core::CalendarDatePtr> ends;
        for (const auto& entry : clock->FutureCalendars)
            if (entry->eventType == core::CalendarDateType::CEO_SPECIAL_CHARACTER_EFFECT_END)
                ends.push_back(entry);
        return ends;
    }

    engine::ScriptedRandomSource* random = nullptr;
};

TEST_F(SpecialCharacterTest, TheVisitorAppearsAtItsAnchorAndItsTalkResolvesTheFirstAnswer) {
    struct Case {
        const char* anchorType;
        bool atDoor;
        int randomIndex;
    };
    for (const Case& c : std::vector<Case>{{"random", false, 2}, {"door", true, 0}}) {
        SCOPED_TRACE(c.anchorType);
        freshCase();
        startWithStory(c.anchorType);
        // Scripted numbers are used up in the order they are drawn. A random anchor draws its
        // place before the member is drawn, while the door draws nothing for the place. A number
        // too many here would be taken as the member.
        if (!c.atDoor) random->pushInt(c.randomIndex);
        random->pushInt(3);  // the member the story speaks of
        enterHub();
        ASSERT_EQ(current(), CEOState_PeopleWaitingOutside::Name);
        ASSERT_EQ(visitors->visitorPlaces.size(), 1u);
        EXPECT_EQ(visitors->visitorPlaces[0].atDoor, c.atDoor);
        EXPECT_EQ(visitors->visitorPlaces[0].randomIndex, c.randomIndex);
        ASSERT_EQ(visitors->cameraPlaces.size(), 1u);
        // The camera has to use the index already drawn for the visitor; a second draw could point
        // it at a different place.
        EXPECT_EQ(visitors->cameraPlaces[0].randomIndex, c.randomIndex);
        EXPECT_EQ(visitors->optionsOf[HouseVisitors::kVisitorId],
                  std::vector<VisitorOption>{VisitorOption::CEO_SPECIAL_CHARACTER_TALK});

        send(std::make_shared<CEOSpecialCharacterTalkEvent>(visitors->visitorHandle()));
        ASSERT_EQ(current(), CEOState_SpecialCharacterVisit::Name);
        // The saved visit is cleared as soon as the talk begins, so the hub does not bring the
        // same visitor back afterwards.
        EXPECT_EQ(data->getPeopleWaitingType(), core::CEOPeopleWaitingType::NONE);
        ASSERT_TRUE(visit()->randomGamerDataCEO);
        EXPECT_EQ(visit()->randomGamerDataCEO->id.get(), 3);
        ASSERT_TRUE(screens->answerStory);

        // Read before answering, because the bonus period starts at the moment of the answer.
        const float now = clock->GetTime();
        screens->answerStory(0);
        // One answer applies both of its results: result_1a takes 500 from the money and result_1b
        // starts the bonus. Its 6 hours are 6 / 24 = 0.25 days.
        EXPECT_EQ(specialMovements(), std::vector<float>{-500});
        auto bonus = DB::DAO::Ceo_Special_Characters_Effects_State->getByid(DB::DbString("bonus"));
        ASSERT_TRUE(bonus);
        EXPECT_FLOAT_EQ(bonus->endTime - now, 0.25f);
        ASSERT_EQ(screens->alerts.size(), 1u);
        // The result text names the drawn member, and gamer 3 is the one with the nickname Three.
        EXPECT_NE(screens->alerts[0].find("Three"), std::string::npos) << screens->alerts[0];

        screens->answers[0](true);
        EXPECT_EQ(current(), CEOState_Idle::Name);
        EXPECT_EQ(world->cleaned, std::vector<int>{HouseVisitors::kVisitorId});
    }
}

TEST_F(SpecialCharacterTest, EachEffectChangesOnlyWhatItNames) {
    struct Case {
        const char* effect;
        std::function<void()> check;
    };
    const std::vector<Case> cases = {
        {"pay", [this] { EXPECT_EQ(specialMovements(), std::vector<float>{-500}); }},
        {"gain", [this] { EXPECT_EQ(team->TeamFollowers(), 112); }},
        {"bonus",
         [this] {
             auto row =
                 DB::DAO::Ceo_Special_Characters_Effects_State->getByid(DB::DbString("bonus"));
             ASSERT_TRUE(row);
             // The clock of the fixture stands at 10.5 days, and 6 hours more give 10.75. The
             // state row and the calendar entry must agree on that end, and the entry carries the
             // effect's id in extraId.
             EXPECT_FLOAT_EQ(row->startTime, 10.5f);
             EXPECT_FLOAT_EQ(row->endTime, 10.75f);
             ASSERT_EQ(effectEnds().size(), 1u);
             EXPECT_EQ(effectEnds()[0]->extraId, "bonus");
             EXPECT_FLOAT_EQ(core::ScheduleManager::GetDateToTime(effectEnds()[0]->date), 10.75f);
         }},
        {"instant",
         [this] {
             // A duration of 0 leaves neither a state row nor an end entry in the calendar.
             EXPECT_TRUE(DB::DAO::Ceo_Special_Characters_Effects_State->fill()->empty());
             EXPECT_TRUE(effectEnds().empty());
         }},
        {"out",
         [this] {
             EXPECT_EQ(contract(3)->id_team, 0);
             EXPECT_EQ(contract(2)->id_team, kClub);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.effect);
        freshCase();
        startWithStory("door");
        // The gain of 12.7 is added to this 100 and its fraction dropped, which gives the 112
        // expected above.
        team->TeamFollowers(100);
        // ResolveAction() is called directly, without the visit's preparation, so the member that
        // the story speaks of has to be put in place by hand.
        visit()->randomGamerDataCEO = gamer(3);
        visit()->ResolveAction(
            DB::DAO::Ceo_List_Special_Characters_Effects->getByid(DB::DbString(c.effect)));
        c.check();
        EXPECT_EQ(contract(1)->id_team, kClub);
    }
}

TEST_F(SpecialCharacterTest, ASecondVisitRestartsTheBonusPeriodWithOneEndEntry) {
    startWithStory("door");
    auto bonus = DB::DAO::Ceo_List_Special_Characters_Effects->getByid(DB::DbString("bonus"));
    visit()->ResolveAction(bonus);
    clock->setCurrentDate(core::ScheduleManager::GetTimeToDate(11.0f));
    visit()->ResolveAction(bonus);
    auto row = DB::DAO::Ceo_Special_Characters_Effects_State->getByid(DB::DbString("bonus"));
    // The first period ran from 10.5 to 10.75. The second call replaces it with 11.0 to 11.25 and
    // does not extend it, and the old calendar entry must not remain beside the new one.
    EXPECT_FLOAT_EQ(row->startTime, 11.0f);
    EXPECT_FLOAT_EQ(row->endTime, 11.25f);
    ASSERT_EQ(effectEnds().size(), 1u);
    EXPECT_FLOAT_EQ(core::ScheduleManager::GetDateToTime(effectEnds()[0]->date), 11.25f);
}

TEST_F(SpecialCharacterTest, TheStorysGamerIsTheFirstMemberWhenTheDrawnIndexHasNone) {
    struct Case {
        std::vector<int> positions;
        int drawn;
        int expected;  // 0: none
    };
    // The drawn number is looked up as a position: 4 finds the member at position 4. In the second
    // row nobody has position 1, so the first member, 3, is taken. With no members the result is
    // none.
    for (const Case& c : std::vector<Case>{{{1, 2, 3, 4, 5}, 4, 4}, {{3, 5}, 1, 3}, {{}, 2, 0}}) {
        SCOPED_TRACE(c.drawn);
        freshCase();
        // Gamer 9 belongs to the club but has position 0 and must not be picked, even when there
        // is nobody else.
        std::vector<Gamer> gamers = {{9, kClub, 0}};
        for (int position : c.positions)
            gamers.push_back({position, kClub, position});
        auto scripted = std::make_unique<engine::ScriptedRandomSource>();
        scripted->pushInt(c.drawn);
        engine::Random::setSource(std::move(scripted));
        start(gamers, stories());
        visit()->PrepareEffects();
        EXPECT_EQ(visit()->randomGamerDataCEO ? visit()->randomGamerDataCEO->id.get() : 0,
                  c.expected);
        if (c.expected == 0) {
            visit()->ResolveAction(
                DB::DAO::Ceo_List_Special_Characters_Effects->getByid(DB::DbString("out")));
            // Without a chosen gamer the effect that removes one has to do nothing, so gamer 9
            // keeps the contract.
            EXPECT_EQ(contract(9)->id_team, kClub);
        }
    }
}

TEST_F(SpecialCharacterTest, ATalkWithACharacterWithoutAStoryEndsAtOnceWithoutEffects) {
    startWithStory("door");
    // An earlier visit's story is still on the state.
    visit()->storyData = DB::DAO::Ceo_List_Special_Characters_Histories->getByid(5);
    enterHub();
    engine::LogCapture log;
    // No character comes with the event, so no story can be found for it. The talk logs an error
    // and returns to the hub, and the story left on the state must be neither shown nor paid out.
    send(std::make_shared<CEOSpecialCharacterTalkEvent>(nullptr));
    EXPECT_TRUE(log.contains(engine::LogLevel::Error,
                             "Trying to get special character story from a non-special "
                             "character NPC"));
    EXPECT_EQ(current(), CEOState_Idle::Name);
    EXPECT_FALSE(screens->answerStory);
    EXPECT_TRUE(specialMovements().empty());
}

TEST_F(SpecialCharacterTest, AVisitWithoutAStoryIsDroppedAndTheHubStaysPut) {
    start({{1, kClub, 1}});
    // No story rows are loaded in this test, so 77 leads to nothing.
    data->setPeopleWaitingOutside(core::CEOPeopleWaitingType::SPECIAL_CHARACTERS, 77);
    enterHub();
    EXPECT_EQ(current(), CEOState_Idle::Name);
    // Clearing the saved visit matters beyond this entry, because otherwise each later one would
    // try the same visit again.
    EXPECT_EQ(data->getPeopleWaitingType(), core::CEOPeopleWaitingType::NONE);
    EXPECT_TRUE(visitors->visitorPlaces.empty());
}

}  // namespace
