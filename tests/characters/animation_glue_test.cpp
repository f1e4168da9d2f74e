// The glue between a character's animator and the game: listener events, the parameter
// dispatcher, the bone lookup and the mirror switch.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "base/events/event_manager.h"
#include "characters/animation/animation_event_listener.h"
#include "characters/animation/animation_listener.h"
#include "characters/animation/audio_cue.h"
#include "characters/animation/biped_bones.h"
#include "characters/animation/mirror_effect.h"
#include "characters/animation/parameter_dispatcher.h"
#include "core/game_mode/game_mode_base.h"
#include "core/player/player_controller_base.h"
#include "engine/core/log.h"
#include "engine/world/animator.h"
#include "support/keeping_player.h"

namespace {

using characters::AnimationListenerType;
using characters::AnimatorEvent;
using characters::SpawnPoint_Prop;
using Dispatcher = characters::AnimatorParent_ParameterDispatcher;
using engine::AnimatorParameterType;

// Copies of the fields the tests check, taken while the event is being delivered, because the
// handler gets the event by reference. The props are reduced to their count.
struct Heard {
    AnimatorEvent::AnimatorEventType kind;
    AnimationListenerType listener;
    size_t props;
    int layer;
    std::string state;
};

// Hears AnimatorEvent for as long as it lives: the constructor registers and the destructor
// removes the same handler. The event manager is given this, so a journal has to stay at one
// address between the two.
class EventJournal {
  public:
    EventJournal() {
        core::GameMode_EventManager::AddListener<AnimatorEvent>(this, &EventJournal::on);
    }
    ~EventJournal() {
        core::GameMode_EventManager::RemoveListener<AnimatorEvent>(this, &EventJournal::on);
    }
    std::vector<Heard> heard;

  private:
    void on(AnimatorEvent& e) {
        heard.push_back({e.animatorEventType, e.listenerType, e.spawnPointProps.size(),
                         e.layerIndex, e.stateInfo.name});
    }
};

// Idle, then a "Use" state on trigger that carries the listener under test, back to idle at its
// end; a second layer so the layer index is not trivially 0.
engine::Animator* animatorWith(AnimationListenerType kind, std::vector<SpawnPoint_Prop> props) {
    // The controller is shared, so handing it to setController is what keeps the states alive
    // after this function returns.
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->parameters = {{"USE", AnimatorParameterType::Trigger}};
    engine::AnimatorLayer base{"Base", {}, {}};
    base.states.push_back({"Idle", 1, true, {}, {}});
    engine::AnimatorLayer upper{"Upper", {}, {}};
    upper.states.push_back({"Rest", 1, true, {}, {}});
    // The state holds a factory rather than a listener, and it can run after this function has
    // returned. That is why kind and props are captured by value.
    upper.states.push_back({"Use", 0.5f, false, {}, {[kind, props] {
                                return std::make_unique<characters::AnimationListenerBase>(kind,
                                                                                           props);
                            }}});
    upper.transitions.push_back({"", "Use", "USE"});
    // The way back needs no trigger; atEnd makes it fire when "Use" has run its length of 0.5.
    engine::AnimatorTransition back;
    back.from = "Use";
    back.to = "Rest";
    back.atEnd = true;
    upper.transitions.push_back(back);
    // The layers are copied into the controller here, so their states and transitions must be
    // complete by now. Their order gives the indices: "Base" is 0 and "Upper" is 1.
    controller->layers = {base, upper};
    auto* animator = engine::GameObject::create("Npc")->addComponent<engine::Animator>();
    animator->setController(controller);
    return animator;
}

TEST(AnimationListenerTest, EnterAndExitPostOnceEachWithTheKindsProps) {
    // Without a bus the journal would hear nothing and the listeners would post into the void.
    engine::GameObject::create("Bus")->addComponent<core::GameMode_EventManager>();
    using Kind = AnimatorEvent::AnimatorEventType;
    // The expected number of props in the ENTER and in the EXIT event for one kind of listener.
    struct Case {
        AnimationListenerType kind;
        size_t enterProps, exitProps;
    };
    // Every case hands the listener the same two props, so the counts show what the kind itself
    // passes on: the idle one none at all, the spawner on entering, the despawner both times.
    const Case cases[] = {
        {AnimationListenerType::AnimationListenerIdle, 0, 0},
        {AnimationListenerType::AnimationListenerSpawner, 2, 0},
        {AnimationListenerType::AnimationListenerDespawner, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(enumName(c.kind));
        // A fresh journal for each case starts empty and stops listening at the end of the
        // iteration, so the count of two below covers one animator's run.
        EventJournal journal;
        engine::Animator* animator =
            animatorWith(c.kind, {{"Props/cup", characters::PawnPropAnchor::None},
                                  {"Props/plate", characters::PawnPropAnchor::None}});
        // The first step runs before the trigger is set and must post nothing. The second takes
        // the trigger and enters "Use"; the third, of 1.0, passes the end at 0.5 and leaves it.
        animator->advance(0.1f);
        animator->setTrigger("USE");
        animator->advance(0.1f);
        animator->advance(1.0f);
        // An assertion, since the checks below index both entries.
        ASSERT_EQ(journal.heard.size(), 2u);
        EXPECT_EQ(journal.heard[0].kind, Kind::ENTER);
        EXPECT_EQ(journal.heard[1].kind, Kind::EXIT);
        for (const Heard& h : journal.heard) {
            EXPECT_EQ(h.listener, c.kind);
            EXPECT_EQ(h.layer, 1);
            EXPECT_EQ(h.state, "Use");
        }
        // For the spawner, for example, the event on entering carries 2 props and the one on
        // leaving 0.
        EXPECT_EQ(journal.heard[0].props, c.enterProps);
        EXPECT_EQ(journal.heard[1].props, c.exitProps);
    }
}

// Follows a named animation event from the animator through the listener on the same object to the
// player of the current game mode, where it arrives as a typed event.
TEST(AnimationEventListenerTest, TrashThrowEventsReachThePlayerControllerInOrder) {
    auto* mode = engine::GameObject::create("GameMode")->addComponent<PlayerMode>();
    // Init is a routine, so it has to be started through a component; calling it alone would not
    // hand it to the engine to be run.
    mode->startRoutine(mode->Init(nullptr));
    auto* player = engine::GameObject::create("Player")->addComponent<KeepingPlayer>();
    mode->setPlayer(player);
    // If another mode were current, the checks on this player would say nothing about the
    // listener, so the test stops here.
    ASSERT_EQ(core::GameMode_Base::Get(), mode);

    auto* body = engine::GameObject::create("Manager");
    body->addComponent<characters::AnimationEventListener>();
    auto* animator = body->addComponent<engine::Animator>();
    engine::AnimatorState toss{"Toss", 1, false, {}, {}};
    // Both times lie inside the single step of 1.0 below, so one advance has to fire the two
    // events, the earlier one first.
    toss.events = {{0.3f, "TrashThrowInAnimationEvent", ""},
                   {0.6f, "TrashThrowOutAnimationEvent", ""}};
    animator->addState(toss);
    // Capturing starts before the step, because the messages are written while the animator
    // advances.
    engine::LogCapture log;
    animator->advance(1.0f);

    ASSERT_EQ(player->events.size(), 2u);
    // A dynamic_cast gives null for an event of another type, so these two checks cover both the
    // type and the order.
    EXPECT_TRUE(
        dynamic_cast<characters::TrashOutMinigameTrashThrownInEvent*>(player->events[0].get()));
    EXPECT_TRUE(
        dynamic_cast<characters::TrashOutMinigameTrashThrownOutEvent*>(player->events[1].get()));
    EXPECT_TRUE(log.contains("TrashThrowInAnimationEvent event received"));
    EXPECT_TRUE(log.contains("TrashThrowOutAnimationEvent event received"));
    // Both event names must have found a method on the object.
    EXPECT_FALSE(log.containsPart("has no receiver"));
}

// A parent with the dispatcher and a child whose animator has one parameter of each type.
class DispatcherTest : public ::testing::Test {
  protected:
    engine::Animator* child = nullptr;
    Dispatcher* dispatcher = nullptr;

    void SetUp() override {
        auto* parent = engine::GameObject::create("Parent");
        // The parent gets an animator too, so a test can see that the dispatcher gathers the
        // child's and leaves out the one on its own object.
        parent->addComponent<engine::Animator>();
        auto* below = engine::GameObject::create("Child");
        below->transform().setParent(&parent->transform());
        child = below->addComponent<engine::Animator>();
        // The child is in place and knows its parameters before the dispatcher is added and
        // started.
        for (engine::AnimatorParameter p :
             {engine::AnimatorParameter{"GO", AnimatorParameterType::Trigger},
              engine::AnimatorParameter{"flag", AnimatorParameterType::Bool},
              engine::AnimatorParameter{"seat", AnimatorParameterType::Int},
              engine::AnimatorParameter{"speed", AnimatorParameterType::Float}})
            child->addParameter(p);
        dispatcher = parent->addComponent<Dispatcher>();
        dispatcher->start();
    }
};

// The index is a float and is rounded to the nearest entry: 1.4 gives entry 1 and 1.6 gives entry
// 2. An entry is applied when the rounded index changes, not on each update.
TEST_F(DispatcherTest, RoundsTheIndexAndDispatchesEachNewEntryOnce) {
    using T = Dispatcher::EType;
    // Entries 0 and 1 write different values to the same parameter, so "seat" tells which of them
    // was applied.
    dispatcher->ParameterList = {
        {T::Int, "seat", "5"}, {T::Int, "seat", "7"}, {T::Trigger, "GO", ""}};
    ASSERT_EQ(dispatcher->childAnimators, std::vector<engine::Animator*>{child});
    engine::LogCapture log;
    dispatcher->update();  // -1 at creation: nothing
    EXPECT_FALSE(child->isTriggerSet("GO"));

    dispatcher->ParameterChangeIndex = 1.4f;
    dispatcher->update();
    EXPECT_EQ(child->getInteger("seat"), 7);
    // Putting back 0 makes a repeated dispatch visible, as it would write 7 again.
    child->setInteger("seat", 0);
    dispatcher->update();  // same index: not again
    EXPECT_EQ(child->getInteger("seat"), 0);

    dispatcher->ParameterChangeIndex = 1.6f;
    dispatcher->update();
    EXPECT_TRUE(child->isTriggerSet("GO"));

    // Index 3 is one past the last entry. Two updates must log one error, so an index that failed
    // counts as seen too.
    dispatcher->ParameterChangeIndex = 3.0f;
    dispatcher->update();
    dispatcher->update();
    EXPECT_EQ(log.count(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(log.contains("Parameter list (n=3) is shorter than the provided index (3)"));

    // 0.5 becomes 0 and "seat" gets 5; rounding halves upwards would choose entry 1 and give 7. It
    // also shows that dispatching goes on after an index out of range.
    dispatcher->ParameterChangeIndex = 0.5f;  // a half goes to the even neighbour
    dispatcher->update();
    EXPECT_EQ(child->getInteger("seat"), 5);
}

TEST_F(DispatcherTest, ValuesAreTrimmedAndLowercasedAndWhatDoesNotParseIsNeutral) {
    using T = Dispatcher::EType;
    // One list entry and the value expected in the parameter of its type; the other two expected
    // values are not checked.
    struct Case {
        Dispatcher::AnimatorParameter entry;
        bool flag;
        int seat;
        float speed;
    };
    // The whole text has to parse: "1.5" as an Int gives 0 and not 1, and "2,5" as a Float gives 0
    // and not 2. A Bool is true for " TRUE " once trimmed and lowercased, while "yes" is false.
    const Case cases[] = {
        {{T::Bool, "flag", " TRUE "}, true, 0, 0},    {{T::Bool, "flag", "yes"}, false, 0, 0},
        {{T::Int, "seat", " 12 "}, false, 12, 0},     {{T::Int, "seat", "1.5"}, false, 0, 0},
        {{T::Float, "speed", "2.5"}, false, 0, 2.5f}, {{T::Float, "speed", "2,5"}, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry.ParameterValue);
        // Each parameter starts at a value the case does not expect, so an apply that wrote
        // nothing would fail, also where the neutral value is due.
        child->setBool("flag", !c.flag);
        child->setInteger("seat", -9);
        child->setFloat("speed", -9);
        Dispatcher::apply(c.entry, *child);
        if (c.entry.ParameterType == T::Bool) {
            EXPECT_EQ(child->getBool("flag"), c.flag);
        }
        if (c.entry.ParameterType == T::Int) {
            EXPECT_EQ(child->getInteger("seat"), c.seat);
        }
        if (c.entry.ParameterType == T::Float) {
            EXPECT_FLOAT_EQ(child->getFloat("speed"), c.speed);
        }
    }
}

// The result has one transform for each name, and the root is in it as well: "Bip", "Spine" and
// "Hand" make three.
TEST(BipedBonesTest, MapsActiveBonesDepthFirstKeepingTheFirstOfAName) {
    auto* root = engine::GameObject::create("Bip");
    auto bone = [](const char* name, engine::GameObject* parent) {
        auto* o = engine::GameObject::create(name);
        o->transform().setParent(&parent->transform());
        return o;
    };
    engine::GameObject* spine = bone("Spine", root);
    // "Spine" is the first child, so depth first this hand is met before the one directly under
    // the root. A search level by level would find the other one first.
    engine::GameObject* deepHand = bone("Hand", spine);
    bone("Hand", root);
    bone("Hidden", root)->setActive(false);
    auto bones = root->addComponent<characters::BipedBones>()->GetBones();
    // The size is checked before the lookups with [], which would add a missing name to a standard
    // map. For the same reason "Hidden" is looked up with count.
    EXPECT_EQ(bones.size(), 3u);
    EXPECT_EQ(bones["Bip"], &root->transform());
    EXPECT_EQ(bones["Hand"], &deepHand->transform());
    EXPECT_EQ(bones.count("Hidden"), 0u);
}

TEST(MirrorEffectTest, PrepareSharpensAndReleaseAndStartCheapen) {
    auto* object = engine::GameObject::create("Mirror");
    auto* mirror = object->addComponent<characters::MirrorEffect>();
    mirror->Prepare();  // no reflection yet: nothing to do
    mirror->mirrorReflection = object->addComponent<characters::MirrorReflection>();
    // 512 is neither the cheap nor the sharp size, so the 128 after start() must have been written
    // by it.
    mirror->mirrorReflection->textureSize = 512;
    mirror->start();
    EXPECT_EQ(mirror->mirrorReflection->textureSize, 128);
    mirror->Prepare();
    EXPECT_EQ(mirror->mirrorReflection->textureSize, 1024);
    mirror->Release();
    EXPECT_EQ(mirror->mirrorReflection->textureSize, 128);
}

TEST(AudioCueTest, VariationsPickOnlyTheCharactersVoice) {
    // A fixed seed gives the same sequence of draws on each run.
    std::mt19937 random(7);
    characters::AudioCueScriptable plain{{"a", "b"}, {}};
    // Once a cue has variations, its plain clip "a" is out of the draw: "deep" may get "d1" or
    // "d2" and nothing else.
    characters::AudioCueScriptable voiced{{"a"}, {{"deep", "d1"}, {"high", "h1"}, {"deep", "d2"}}};
    // Several draws, since a single one could hit an allowed clip by chance.
    for (int i = 0; i < 20; ++i) {
        const std::string p = plain.pick("deep", random);
        EXPECT_TRUE(p == "a" || p == "b");
        const std::string v = voiced.pick("deep", random);
        EXPECT_TRUE(v == "d1" || v == "d2") << v;
    }
    // A voice without a variation does not fall back to the plain clip "a".
    EXPECT_EQ(voiced.pick("none", random), "");
}

}  // namespace
