/*
 * Builds the house's service areas by hand, with anchors on objects of their own, and checks which
 * anchor each request gets. The areas differ in how they choose: by index, first come until
 * released, by a random draw among free seats, or by the kind of activity drawn for the day.
 * Random draws are queued on the fixture's source before the call that uses them, so each pick can
 * be predicted.
 */
#include <gtest/gtest.h>

#include "base/events/event_manager.h"
#include "characters/action_anchors.h"
#include "club/flow/ceo_flow_state_events.h"
#include "club/house/service_areas.h"
#include "data/club/club_state_fixture.h"
#include "engine/core/log.h"

using engine::GameObject;

namespace {

// Puts each anchor on a separate object, so comparing pointers is enough to tell which seat was
// handed out.
template <class Anchor>
Anchor* spot(const std::string& name) {
    return GameObject::create(name)->addComponent<Anchor>();
}

}  // namespace

class ServiceAreasTest : public ClubStateTest {};

TEST_F(ServiceAreasTest, SeatsGoByIndexPairsFirstComeAndPoolsAtRandom) {
    auto* sofa = GameObject::create("Sofa")->addComponent<house::GamePropIdleArea_CEO>();
    // Only two of the sofa's seats are set. Index 2 leads to Seat3, while 0 and the indexes
    // outside the sofa, 5 and -1, all lead to Seat1.
    sofa->Seat1 = spot<house::SofaActionsAnchor>("Sofa1");
    sofa->Seat3 = spot<house::SofaActionsAnchor>("Sofa3");
    auto* relax = GameObject::create("Relax")->addComponent<house::GamePropRelaxArea_CEO>();
    relax->Seats = {spot<house::RelaxActionAnchor>("R1"), spot<house::RelaxActionAnchor>("R2")};

    auto* office = GameObject::create("Office")->addComponent<house::GamePropMettingOffice_CEO>();
    office->anchorA = spot<house::MettingOfficeActionAnchor>("A");
    office->anchorB = spot<house::MettingOfficeActionAnchor>("B");
    office->Init();
    auto* quarrel =
        GameObject::create("Quarrel")->addComponent<house::GamePropDiscussionArea_CEO>();
    quarrel->anchorA = spot<house::DiscussionActionAnchor>("QA");
    quarrel->anchorB = spot<house::DiscussionActionAnchor>("QB");
    quarrel->Init();

    // Anchors have different types per area, so answers and expectations are both reduced to plain
    // addresses to fit one table.
    struct Case {
        const char* name;
        std::function<const void*()> ask;
        const void* expected;
    };
    // The rows share the areas and run in order, and a request can take an anchor. The second
    // office request gets B because the first took A, and a third gets B again, so B may be given
    // out repeatedly until A is released.
    const Case cases[] = {
        {"sofa 0", [&] { return sofa->GetSeat(0); }, sofa->Seat1.get()},
        {"sofa 5", [&] { return sofa->GetSeat(5); }, sofa->Seat1.get()},
        {"sofa -1", [&] { return sofa->GetSeat(-1); }, sofa->Seat1.get()},
        {"sofa 2", [&] { return sofa->GetSeat(2); }, sofa->Seat3.get()},
        {"relax counts from 1", [&] { return relax->getMemberSeat(1); }, relax->Seats[0].get()},
        {"office first", [&] { return office->GetGamerAnchor(); }, office->anchorA.get()},
        {"office until released", [&] { return office->GetGamerAnchor(); }, office->anchorB.get()},
        {"office again", [&] { return office->GetGamerAnchor(); }, office->anchorB.get()},
        {"office released",
         [&] {
             office->releaseAnchorA();
             return office->GetGamerAnchor();
         },
         office->anchorA.get()},
        {"quarrel first", [&] { return quarrel->GetAnchor(); }, quarrel->anchorA.get()},
        {"quarrel taken", [&] { return quarrel->GetAnchor(); }, quarrel->anchorB.get()},
        {"quarrel after a new day",
         [&] {
             // Nothing is called on the area itself: the new-day event alone makes anchor A
             // available again.
             core::GameMode_EventManager::TriggerEvent(club::CEONewDayEvent());
             return quarrel->GetAnchor();
         },
         quarrel->anchorA.get()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.ask(), c.expected);
    }
}

TEST_F(ServiceAreasTest, APoolOfThreeGivesThreeSeatsThenAnyWithAWarningUntilOneIsFreed) {
    auto* area = GameObject::create("Disobeying")->addComponent<house::GamePropDisobeingArea_CEO>();
    for (const char* name : {"S0", "S1", "S2"})
        area->Seats.emplace_back(spot<house::DisobeingActionAnchor>(name));
    area->Init();
    // A seat's index equals its place in the list, and SetSeatAvailable below takes that same
    // number.
    EXPECT_EQ(area->Seats[2]->index, 2);
    // Draws among the free records: the last, then the first, then the one left.
    for (int draw : {2, 0, 0})
        random->pushInt(draw);
    // The draw counts among the seats still free, not among all three. Draw 2 of S0, S1, S2 gives
    // S2; draw 0 of S0, S1 gives S0; draw 0 of the remaining S1 gives S1.
    EXPECT_EQ(area->GetFreeSeat(), area->Seats[2].get());
    EXPECT_EQ(area->GetFreeSeat(), area->Seats[0].get());
    EXPECT_EQ(area->GetFreeSeat(), area->Seats[1].get());

    engine::LogCapture log;
    // With nothing free the draw counts over the whole list instead, so 2 means S2 although it is
    // already taken.
    random->pushInt(2);
    EXPECT_EQ(area->GetFreeSeat(), area->Seats[2].get());
    EXPECT_TRUE(log.contains("NO HAY ASIENTOS LIBRES, DAMOS UNO RANDOM"));

    area->SetSeatAvailable(1);
    area->SetSeatAvailable(7);  // not a seat: nothing
    // Only S1 is free again, so draw 0 finds it. Counted over the whole list, 0 would have given
    // S0.
    random->pushInt(0);
    EXPECT_EQ(area->GetFreeSeat(), area->Seats[1].get());
}

// The limit itself belongs to the board game: a draw of 0.5 picks it and 0.51 picks the console.
// The type is the console before the first draw.
TEST_F(ServiceAreasTest, TheTeamBuildingDrawPicksTheBoardGameAtHalfOrBelow) {
    auto* area =
        GameObject::create("TeamBuilding")->addComponent<house::GamePropTeamBuildingArea_CEO>();
    GameObject* board = GameObject::create("Board");
    board->transform().setParent(&area->transform(), false);
    board->setActive(false);
    GameObject* chip = GameObject::create("Chip");
    chip->transform().setParent(&board->transform(), false);
    chip->addComponent<house::ActionsAnchorBoardGame>();
    area->Init();
    ASSERT_EQ(area->boardGameAnchors.size(), 1u);  // found under an inactive parent too
    EXPECT_EQ(area->GetTeamBuildingType(), house::TeambuildingType::Console);
    for (float draw : {0.5f, 0.51f})
        random->pushFloat(draw);
    area->ChangeteamBuildingType();
    EXPECT_EQ(area->GetTeamBuildingType(), house::TeambuildingType::BoardGame);
    // Seats follow the current type. The board game offers the chip's transform, while the
    // console, which has no anchors here, answers null for the same index.
    EXPECT_EQ(area->GetSeat(0), &chip->transform());
    area->ChangeteamBuildingType();
    EXPECT_EQ(area->GetTeamBuildingType(), house::TeambuildingType::Console);
    EXPECT_EQ(area->GetSeat(0), nullptr);
}

TEST_F(ServiceAreasTest, AMoodWithoutASitOutIdleSitsOutAngryWithAWarning) {
    using Mood = DB::ClubMember::MoodState;
    using house::DisobeingActionTrigger;
    EXPECT_EQ(house::DisobeingActionAnchor::getTriggerForMood(Mood::Nervous),
              DisobeingActionTrigger::MOOD_NERVOUS);
    EXPECT_EQ(house::DisobeingActionAnchor::getTriggerForMood(Mood::Depressed),
              DisobeingActionTrigger::MOOD_DEPRESSED);
    // Capturing starts after the two moods that have an idle of their own, so the warning found
    // can only come from the Bored call.
    engine::LogCapture log;
    EXPECT_EQ(house::DisobeingActionAnchor::getTriggerForMood(Mood::Bored),
              DisobeingActionTrigger::MOOD_ANGRY);
    EXPECT_TRUE(log.containsPart("Bored devolvemos angry"));
}
