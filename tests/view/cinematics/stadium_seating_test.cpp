#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "club/house/gamer_npc_controller.h"
#include "club/house/npc_states.h"
#include "club/house/plain_props.h"
#include "club/house/spawner_fixture.h"
#include "core/player/player_controller_base.h"
#include "view/cinematics/stadium_events.h"
#include "view/cinematics/torneo_actions.h"

using house::GamerNPCController;
using house::NPCState;
using view::TorneoActions;

namespace {

// A mode whose player the test sets: characters take orders only while there is a player.
class PlayerMode : public core::GameMode_Base {
  public:
    // Sets the base class's m_player directly; the fixture does this before any line-up starts.
    void setPlayer(core::PlayerControllerBase* player) { m_player = player; }
};

// The player at the stadium: he keeps what he is told.
class StadiumPlayer : public core::PlayerControllerBase {
  public:
    void InitPlayer(int) override {}
    // Keeps the shared pointer, so the event is still alive when the test looks into it after the
    // frame.
    void ManageEvent(const core::BaseEventPtr& e) override { events.push_back(e); }
    void SetInteractingProp(house::GamePropBase* prop) override { seat = prop; }
    std::vector<core::BaseEventPtr> events;
    house::GamePropBase* seat = nullptr;
};

// A stadium with two computers a side and its entry, on the spawner fixture's characters.
class StadiumSeatingTest : public SpawnerTest {
  protected:
    void SetUp() override {
        SpawnerTest::SetUp();
        player = engine::GameObject::create("Player")->addComponent<StadiumPlayer>();
        makeMode<PlayerMode>()->setPlayer(player);
        stadium = engine::GameObject::create("Stadium")->addComponent<TorneoActions>();
        stadium->SceneEnterAnchor = anchorAt({0, 0, -10});
        // Side A gets start points at x = 0 and 2 with z = 0, side B the same x with z = 4. Two
        // computers a side means that the third id of a list finds none.
        for (int i = 0; i < 2; ++i) {
            stadium->TeamAComputers.push_back(computer({static_cast<float>(i) * 2, 0, 0}));
            stadium->TeamBComputers.push_back(computer({static_cast<float>(i) * 2, 0, 4}));
        }
    }
    house::GamePropComputer_Base* computer(engine::Vec3 position) {
        auto* pc =
            engine::GameObject::create("Computer")->addComponent<house::GamePropComputer_Base>();
        // The start point is an object of its own, and it alone gets the position. The player's
        // walk is expected to aim at this object's transform and not at the computer's.
        engine::GameObject* start = engine::GameObject::create("Computer start");
        start->transform().setPosition(position);
        pc->StartAction = start;
        return pc;
    }
    // Returns null while the gamer has not come in, which the tests use both as a check and as the
    // condition to wait on.
    GamerNPCController* gamerWithId(int id) {
        for (auto* gamer : engine::Runtime::get().findObjectsOfType<GamerNPCController>())
            if (gamer->idNPC == id) return gamer;
        return nullptr;
    }
    // Accepts a gamer already playing as well as one still walking with Game as the state to enter
    // on arrival, so the result does not depend on how far he has got. A missing gamer or state
    // counts as false.
    static bool goingToPlay(GamerNPCController* gamer) {
        NPCState* state = gamer ? gamer->CurrentState() : nullptr;
        if (!state) return false;
        auto* walk = dynamic_cast<house::NPCStateGoTo*>(state);
        return state->id == NPCState::Type::Game ||
               (walk && walk->pendingState == NPCState::Type::Game);
    }

    TorneoActions* stadium = nullptr;
    StadiumPlayer* player = nullptr;
};

TEST_F(StadiumSeatingTest, ALineUpWithoutThePlayerSeatsTheOthersOneSecondApart) {
    // Side A has gamer 2 at place 0, nobody at place 1 and gamer 3 at place 2; side B has 4 and 5
    // at places 0 and 1. After one frame 2 is on his way and 4 has not come in yet.
    stadium->PrepareStartMatchCosmetic({2, 0, 3}, {4, 5});
    engine::Runtime& rt = engine::Runtime::get();
    rt.frame();
    EXPECT_TRUE(goingToPlay(gamerWithId(2)));
    EXPECT_EQ(gamerWithId(4), nullptr);  // a second later
    // Waits for gamer 3, the last to come in, so that 4 and 5 can be checked right after. If he
    // does not appear within 40 frames, the null check below reports it.
    for (int frame = 0; frame < 40 && !gamerWithId(3); ++frame)
        rt.frame();
    for (int id : {2, 4, 5}) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(goingToPlay(gamerWithId(id)));
    }
    // Seat 2 has no computer: that gamer comes in but stays unseated.
    ASSERT_NE(gamerWithId(3), nullptr);
    EXPECT_FALSE(goingToPlay(gamerWithId(3)));
    EXPECT_TRUE(player->events.empty());
    EXPECT_EQ(player->seat, nullptr);
}

TEST_F(StadiumSeatingTest, ThePlayerIsSentToHisSeatOnEitherSide) {
    // Id 1 is second in side B's list, so the player belongs at TeamBComputers[1]. One frame is
    // enough, with no wait for the gamers who come in later.
    stadium->PrepareStartMatchCosmetic({2, 4}, {5, 1});
    engine::Runtime::get().frame();
    EXPECT_EQ(player->seat, stadium->TeamBComputers[1]);
    // The count is asserted before the first event is read, and exactly one is expected, so the
    // player is not sent to his seat twice.
    ASSERT_EQ(player->events.size(), 1u);
    auto* walk = dynamic_cast<view::InitializeStateMatchStartEvent*>(player->events[0].get());
    ASSERT_NE(walk, nullptr);
    EXPECT_EQ(walk->startPoint, &stadium->TeamBComputers[1]->StartAction->transform());
}

}  // namespace
