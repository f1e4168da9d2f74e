/*
 * Checks two sides of TorneoActions: the arithmetic that turns a match length into waits and break
 * draws, and what BreakPartido does to gamers when no match runs. The first is a plain table over
 * a static function and needs no scene. The second puts gamers and a computer into the house's
 * social fixture, swaps in a port that records warps, and brings the gamers into their states
 * before breaking off.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/view/context_menu_builder.h"
#include "club/house/gamer_npc_controller.h"
#include "club/house/npc_states.h"
#include "club/house/plain_props.h"
#include "club/house/social_npc_fixture.h"
#include "view/cinematics/torneo_actions.h"

using house::GamerNPCController;
using house::NPCState;
using view::TorneoActions;

namespace {

TEST(TorneoActionsTiming, TheMatchLengthSetsItsWaitsAndBreakDraws) {
    struct Case {
        float duration;
        float play;
        float arrival;
        int draws;
        float result;
        float idle;
    };
    // Play is the duration less 23 and may go negative, as 8 gives -15. Where play is positive,
    // the result wait is a tenth of it, the idle wait a fifth, and the draws half, cut to a whole
    // number: 123 gives 100, 10, 20 and 50, while 1.9 seconds of play give no draw. The arrival
    // wait stays at 10 for the short matches.
    const Case cases[] = {
        {63, 40, 10, 20, 4, 8}, {123, 100, 20, 50, 10, 20},         {23, 0, 10, 0, 0, 0},
        {8, -15, 10, 0, 0, 0},  {24.9f, 1.9f, 10, 0, 0.19f, 0.38f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.duration);
        TorneoActions::MatchTiming t = TorneoActions::timingFor(c.duration);
        EXPECT_FLOAT_EQ(t.playSeconds, c.play);
        EXPECT_FLOAT_EQ(t.arrivalWait, c.arrival);
        EXPECT_EQ(t.breakDraws, c.draws);
        // 24.9 has no exact float, so the small waits 0.19 and 0.38 are compared within a fixed
        // tolerance.
        EXPECT_NEAR(t.resultWait, c.result, 1e-5);
        EXPECT_NEAR(t.idleWait, c.idle, 1e-5);
    }
}

// Walks as the house fixture has them, and the warps asked for.
class RecordingWarps : public StandInWalks {
  public:
    void warpTo(house::NPCController& npc, engine::Vec3 position, const engine::Quat*) override {
        warps.emplace_back(npc.gameObject().name(), position);
    }
    std::vector<std::pair<std::string, engine::Vec3>> warps;
};

class StadiumTest : public SocialNPCTest {
  protected:
    void SetUp() override {
        SocialNPCTest::SetUp();
        warps = std::make_shared<RecordingWarps>();
        // One object has to fill both places: walks are sent through the port, while the test
        // finishes them by calling arriveAll on the fixture's pointer.
        walks = warps;
        standIn<house::CharacterPartsPort>(warps);
    }
    std::shared_ptr<RecordingWarps> warps;

    GamerNPCController* gamer(const std::string& name, int id, engine::Vec3 position) {
        engine::GameObject* object = engine::GameObject::create(name);
        object->transform().setPosition(position);
        object->addComponent<view::ContextMenuBuilder>();
        auto* npc = object->addComponent<GamerNPCController>();
        npc->idNPC = id;
        return npc;
    }
    house::GamePropComputer_Base* computer(engine::Vec3 position) {
        engine::GameObject* object = engine::GameObject::create("Computer");
        engine::GameObject* start = engine::GameObject::create("Computer start");
        // Only the start object is placed; gamers are sent to its transform, not to the computer's
        // own.
        start->transform().setPosition(position);
        auto* pc = object->addComponent<house::GamePropComputer_Base>();
        pc->StartAction = start;
        return pc;
    }
};

TEST_F(StadiumTest, BreakingOffWithoutAMatchSendsAwayGamersPlayingOrOnTheWay) {
    engine::Transform* free = spawnPoint("Free spot", {9, 0, 9});
    house::GamePropComputer_Base* pc = computer({2, 0, 0});
    GamerNPCController* playing = gamer("Playing", 5003, {2, 0, 0});
    GamerNPCController* onTheWay = gamer("On the way", 5004, {6, 0, 6});
    gamer("Idle", 5005, {-4, 0, 0});
    engine::Runtime::get().frame();
    onTheWay->StartGaming(&pc->StartAction->transform(), false, pc);
    ASSERT_EQ(onTheWay->CurrentState()->id, NPCState::Type::GoTo);
    playing->StartGaming(&pc->StartAction->transform(), true, pc);
    walks->arriveAll();
    ASSERT_EQ(playing->CurrentState()->id, NPCState::Type::Game);

    auto* stadium = engine::GameObject::create("Stadium")->addComponent<TorneoActions>();
    // No match was started on this new component, so the gamers have to be found without any help
    // from a running one.
    stadium->BreakPartido();
    EXPECT_FALSE(stadium->MatchRunning());
    // Both leave the computer for the free spawn point; the idle gamer stays as he is.
    EXPECT_EQ(playing->CurrentState()->id, NPCState::Type::Idle);
    EXPECT_EQ(onTheWay->CurrentState()->id, NPCState::Type::Idle);
    // The count and the name check below together rule out a warp of the idle gamer.
    ASSERT_EQ(warps->warps.size(), 2u);
    for (const auto& [name, at] : warps->warps) {
        SCOPED_TRACE(name);
        EXPECT_NE(name, "Idle");
        EXPECT_EQ(at, free->position());
    }
}

}  // namespace
