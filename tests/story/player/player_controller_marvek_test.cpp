/*
 * Drives the story's player controller with events and checks the state it ends in, where its walk
 * was sent, and what it logs. The scripted cases are lists of steps that run() turns into events,
 * an idle-animation enter or a closing curtain, and one parameterized test plays them all. The
 * other tests cover pending props, the wardrobe and the new-day screen step by step. Idle stays
 * locked until its animation has been entered, so a test that wants a click to be obeyed calls
 * enterIdleAnimation first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/events/event_manager.h"
#include "base/house/game_prop_base.h"
#include "characters/change_cloth_start_point.h"
#include "characters/wardrobe_events.h"
#include "core/player/story_events.h"
#include "core/player/walking_event.h"
#include "engine/core/log.h"
#include "story/player/story_player_events.h"
#include "story/player/story_player_fixture.h"

namespace {

using engine::Vec3;
using story::StateCustomize;
using story::StateIdle;
using story::StateMove;
using story::StateTalkNPC;

// One step of a script. The point is used by Floor and Talk alone; the other kinds leave it at
// zero.
struct Step {
    enum Kind { Floor, IdleEnter, Arrive, Cloth, Talk, Settle };
    Kind kind;
    Vec3 point{};
};

struct ScriptCase {
    const char* name;
    std::vector<Step> script;
    std::string endState;
    // Where the last walk was sent; none when it must not be the talked-to point.
    bool walksToLastPoint;
};

class StoryPlayerScriptTest : public StoryPlayerTest {
  protected:
    void SetUp() override {
        StoryPlayerTest::SetUp();
        spawnPlayer();
        auto* spotObject = engine::GameObject::create("Wardrobe spot");
        auto* spot = spotObject->addComponent<characters::ChangeClothStartPoint>();
        // Must be the same screen as the one named by the cloth click in run(), so that the click
        // and the spot belong together.
        spot->customizeScreen = ui::GUIType::WARDROBE;
        auto* stand = engine::GameObject::create("Stand here");
        // Lies well away from the points used in the scripts, so a player sent here cannot pass
        // for one sent to the last clicked point.
        stand->transform().localPosition = {6, 0.05f, -6};
        spot->StartAction = &stand->transform();
    }

    // Runs one step; the point of the last floor click or talk is remembered.
    void run(const Step& step) {
        switch (step.kind) {
            case Step::Floor:
                // Remembered even if the click is refused, which is how a script can show that no
                // walk went there.
                lastPoint = step.point;
                give(std::make_shared<core::MoveToEvent>(step.point));
                break;
            case Step::IdleEnter:
                enterIdleAnimation();
                break;
            case Step::Arrive:
                give(std::make_shared<core::ReachedDestinationEvent>());
                break;
            case Step::Cloth:
                give(std::make_shared<core::ClickedChangeClothEvent>(ui::GUIType::WARDROBE));
                break;
            case Step::Talk: {
                auto* npc = engine::GameObject::create("Talker");
                npc->transform().localPosition = step.point;
                lastPoint = step.point;
                give(std::make_shared<story::ClickedNPCTalkEvent>(&npc->transform()));
                break;
            }
            case Step::Settle:
                // A change into or out of dressing happens behind the curtain, so it has to be
                // closed before the new state can be checked; the frames then let the rest play
                // out.
                curtain->close();
                rt().runFrames(90);
                break;
        }
    }

    Vec3 lastPoint{};
};

const Vec3 kPointA{3, 0.05f, 3}, kPointB{-4, 0.05f, 2}, kTalker{2, 0.05f, -3};

// In the last script the cloth click and the first Settle put the player into dressing. The talk
// click then waits for the curtain, and the second Settle brings TalkNPC without a walk, so the
// destination is not kTalker and the flag is false. In the script before it the talk click did
// walk, so the flag stays true although the cloth click is refused.
const ScriptCase kScripts[] = {
    {"a floor click while idle is still locked stays", {{Step::Floor, kPointA}}, "Idle", false},
    {"after the idle animation's enter a floor click walks",
     {{Step::IdleEnter}, {Step::Floor, kPointA}},
     "Move",
     true},
    {"a second floor click re-enters the walk towards the new point",
     {{Step::IdleEnter}, {Step::Floor, kPointA}, {Step::Floor, kPointB}},
     "Move",
     true},
    {"arrival hands the walk back to idle",
     {{Step::IdleEnter}, {Step::Floor, kPointA}, {Step::Floor, kPointB}, {Step::Arrive}},
     "Idle",
     true},
    {"a cloth click while talking after arrival is refused",
     {{Step::IdleEnter}, {Step::Talk, kTalker}, {Step::Arrive}, {Step::Cloth}, {Step::Settle}},
     "TalkNPC",
     true},
    {"a talk click while dressing leaves through the curtain and does not walk",
     {{Step::IdleEnter}, {Step::Cloth}, {Step::Settle}, {Step::Talk, kTalker}, {Step::Settle}},
     "TalkNPC",
     false},
};

// The parameter is added in a subclass so that the plain TEST_F cases below can go on using
// StoryPlayerScriptTest.
class StoryPlayerScripts : public StoryPlayerScriptTest,
                           public ::testing::WithParamInterface<ScriptCase> {};

TEST_P(StoryPlayerScripts, EndInTheirStates) {
    const ScriptCase& c = GetParam();
    SCOPED_TRACE(c.name);
    for (const Step& step : c.script)
        run(step);
    EXPECT_EQ(state(), c.endState);
    Vec3 sentTo = locomotion().destinationPosition;
    // Heights are set to zero on both sides, so only the place on the floor is compared.
    bool atLastPoint =
        (Vec3{sentTo.x, 0, sentTo.z} - Vec3{lastPoint.x, 0, lastPoint.z}).magnitude() < 0.01f;
    EXPECT_EQ(atLastPoint, c.walksToLastPoint) << "sent to " << sentTo.x << ", " << sentTo.z;
}

INSTANTIATE_TEST_SUITE_P(Clicks, StoryPlayerScripts, ::testing::ValuesIn(kScripts));

TEST_F(StoryPlayerScriptTest, EveryEventIsLoggedAndAnUnreachablePointChangesNothing) {
    engine::LogCapture log;
    enterIdleAnimation();
    // The idle lock is already off here, so it is the point itself that gets the walk refused; the
    // event is logged all the same.
    give(std::make_shared<core::MoveToEvent>(Vec3{40, 0, 40}));
    EXPECT_TRUE(log.contains("player controller received event: MoveToEvent"));
    EXPECT_EQ(state(), "Idle");
    give(std::make_shared<core::ClickedCityBuildingEvent>(core::SceneType::HOME));
    EXPECT_TRUE(log.contains("player controller received event: ClickedCityBuildingEvent"));
    EXPECT_EQ(state(), "Idle");
}

TEST_F(StoryPlayerScriptTest, AClickedPropWaitsUntilTheNextChangeOfState) {
    auto* bedObject = engine::GameObject::create("Bed");
    auto* bed = bedObject->addComponent<house::GamePropBase>();
    // The prop is only parked as pending here. The change from Idle to Move below makes it the one
    // in use and empties the pending place.
    player->SetInteractingProp(bed);
    EXPECT_EQ(player->GetPendingProp(), bed);
    EXPECT_EQ(player->GetInteractingProp(), nullptr);

    enterIdleAnimation();
    give(std::make_shared<core::MoveToEvent>(Vec3{2, 0.05f, 2}));
    EXPECT_EQ(state(), "Move");
    EXPECT_EQ(player->GetInteractingProp(), bed);
    EXPECT_EQ(player->GetPendingProp(), nullptr);

    // A change with nothing pending keeps the prop in use.
    give(std::make_shared<core::ReachedDestinationEvent>());
    EXPECT_EQ(state(), "Idle");
    EXPECT_EQ(player->GetInteractingProp(), bed);
}

TEST_F(StoryPlayerScriptTest, ReadersOfAMissingKindLogAndSearchTheScene) {
    engine::LogCapture log;
    EXPECT_EQ(player->GetInteractingPropAsBed(), nullptr);
    EXPECT_TRUE(
        log.contains("!!!! GetInteractingPropAsBed() didnt find the desired game prop, "
                     "searching for one on the scene!!"));
    // Without a computer the way back to it has no target.
    give(std::make_shared<story::EndStreamingReturnToPC>());
    // The log shows the event's own name, which differs from the name of its C++ type.
    EXPECT_TRUE(log.contains("player controller received event: BackToPCIdleEvent"));
}

TEST_F(StoryPlayerScriptTest, TheSameSlotTriesOnOnceWithinEightSeconds) {
    enterIdleAnimation();
    give(std::make_shared<core::ClickedChangeClothEvent>(ui::GUIType::WARDROBE));
    curtain->close();
    ASSERT_EQ(state(), StateCustomize::Name);
    engine::Animator& animator = *locomotion().m_animator.get();
    auto change = [&](DB::ClothType slot) {
        // Triggers stay set until something consumes them, so they are cleared before each change;
        // what is set afterwards comes from that change alone.
        animator.resetAllTriggers();
        core::GameMode_EventManager::TriggerEvent(characters::CustomizerChangeEvent(slot));
        rt().frame();
    };
    change(DB::ClothType::Torso);
    EXPECT_TRUE(animator.isTriggerSet("IDLE_TO_TORSO"));
    // Only a frame or so has passed since the first change, far less than 8 s. The wait belongs to
    // the slot, which is why Legs goes through straight after.
    change(DB::ClothType::Torso);
    EXPECT_FALSE(animator.isTriggerSet("IDLE_TO_TORSO")) << "the same slot within 8 s";
    change(DB::ClothType::Legs);
    EXPECT_TRUE(animator.isTriggerSet("IDLE_TO_LEGS")) << "another slot at once";
    EXPECT_FALSE(animator.isTriggerSet("IDLE_TO_TORSO"));
}

TEST_F(StoryPlayerScriptTest, DressingWithoutASpotLogsAndStaysUnlocked) {
    // Destroyed immediately, because no frame runs before the click that would let an ordinary
    // destruction take effect.
    for (auto* spot : rt().findObjectsOfType<characters::ChangeClothStartPoint>())
        engine::destroyImmediate(&spot->gameObject());
    engine::LogCapture log;
    enterIdleAnimation();
    give(std::make_shared<core::ClickedChangeClothEvent>(ui::GUIType::WARDROBE));
    curtain->close();
    ASSERT_EQ(state(), StateCustomize::Name);
    // The missing spot is an error in the log but does not stop the change: the player still
    // enters dressing, and is left unlocked.
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, StateCustomize::kNoSpotError));
    EXPECT_FALSE(player->IsPlayerStateLocked());
}

TEST_F(StoryPlayerScriptTest, TheNewDayScreenWaitsForAnIdlePlayer) {
    EXPECT_FALSE(player->ResolveNewDayScreen()) << "no new day yet";
    core::TimeNewDayEvent day(core::GameDate{});
    core::GameMode_EventManager::TriggerEvent(day);
    EXPECT_TRUE(player->hasToShowNewDayScreen());
    enterIdleAnimation();
    give(std::make_shared<core::MoveToEvent>(Vec3{2, 0.05f, 2}));
    // The refusal keeps the flag, so the screen is not lost: the same call succeeds once the
    // player has arrived and is idle, and only then clears it.
    EXPECT_FALSE(player->ResolveNewDayScreen()) << "walking";
    give(std::make_shared<core::ReachedDestinationEvent>());
    EXPECT_TRUE(player->ResolveNewDayScreen());
    EXPECT_FALSE(player->hasToShowNewDayScreen());
}

}  // namespace
