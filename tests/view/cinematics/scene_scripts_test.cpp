/*
 * Checks the small scripts that scenes are wired with: prompters, which run their actions when a
 * trigger fires, and cut-scene directors, which go through a list of steps. Both listen to events,
 * so the tests build a component by hand, call its Init() to place the hooks, and then send the
 * event through GameMode_EventManager or a collider relay. What happened is read from a counting
 * action, the director's step count, the scene loader or the log. The fixture puts an event
 * manager in the scene before any of this.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/events/event_manager.h"
#include "core/game_mode/game_core_fixture.h"
#include "core/player/delegate_on_collider_enter.h"
#include "core/scene/scene_loaded_event.h"
#include "core/scene/scene_loader.h"
#include "engine/core/log.h"
#include "view/cinematics/cut_scene_director.h"
#include "view/cinematics/prompter.h"

using core::GameMode_EventManager;
using core::SceneLoader;
using core::SceneType;
using view::ConversationFinishedEvent;
using view::CutSceneDirector;
using view::CutSceneStep;
using view::Prompter;
using view::PrompterTrigger;

namespace {

// Counts how often the prompter resolves it.
class CountingAction : public view::PrompterAction {
  public:
    void Resolve() override { ++resolved; }
    int resolved = 0;
};

class SceneScriptsTest : public GameCoreTest {
  protected:
    void SetUp() override {
        GameCoreTest::SetUp();
        engine::GameObject::create("Bus")->addComponent<GameMode_EventManager>();
    }

    // The action goes on the same object as the prompter and is in place before it. The member
    // action is overwritten by each call, so after two calls it belongs to the later prompter.
    // Init() is left to the test, which may still have fields to set.
    Prompter* prompter(PrompterTrigger trigger, bool once, bool checkEnergy) {
        engine::GameObject* object = engine::GameObject::create("Prompt room");
        action = object->addComponent<CountingAction>();
        auto* p = object->addComponent<Prompter>();
        p->activator = trigger;
        p->activateOnlyOnce = once;
        p->CheckEnergy = checkEnergy;
        return p;
    }
    static void sceneLoaded() { GameMode_EventManager::Notify(core::SceneLoadedEvent()); }

    CountingAction* action = nullptr;
};

// Two loads give 2 for a repeating prompter and 1 for a once-only one; with the energy check on,
// both give 0. A third load with the check switched off then tells the blocked ones apart: {false,
// true} goes from 0 to 1, while {true, true} stays at 0 because its single chance was spent on a
// blocked load.
TEST_F(SceneScriptsTest, APrompterFiresOnItsTriggerUnlessEnergyBlocksIt) {
    struct Case {
        bool once;
        bool checkEnergy;
        int afterTwoLoads;
    };
    const Case cases[] = {{false, false, 2}, {true, false, 1}, {false, true, 0}, {true, true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.once) + " " + std::to_string(c.checkEnergy));
        engine::LogCapture log;
        Prompter* p = prompter(PrompterTrigger::MAP_START, c.once, c.checkEnergy);
        p->Init();
        EXPECT_TRUE(p->isReady);
        EXPECT_TRUE(log.contains("Prompter ready"));
        sceneLoaded();
        sceneLoaded();
        EXPECT_EQ(action->resolved, c.afterTwoLoads);
        // The trigger kind is passed on to the action, also in the cases where the energy check
        // kept it from resolving.
        EXPECT_EQ(action->activator, PrompterTrigger::MAP_START);
        // Once-only removed the hooks even though the energy check ran nothing.
        p->CheckEnergy = false;
        sceneLoaded();
        EXPECT_EQ(action->resolved, c.afterTwoLoads + (c.once ? 0 : 1));
        // Destroys the prompter and gives that a frame, so a repeating one does not go on
        // answering the load events of the next case.
        engine::destroy(&p->gameObject());
        rt().runFrames(1);
    }
}

TEST_F(SceneScriptsTest, ATriggerZoneFiresThroughItsRelayOrIsAnErrorWithout) {
    engine::LogCapture log;
    // No triggerCollider is set here, so Init() has no relay to hook: it logs the error and leaves
    // isReady false, unlike an unhandled trigger, which still ends up ready.
    Prompter* unset = prompter(PrompterTrigger::TRIGGER_ENTER, false, false);
    unset->Init();
    EXPECT_FALSE(unset->isReady);
    EXPECT_TRUE(log.contains(engine::LogLevel::Error,
                             "Unset trigger object or object has no 'DelegateOnColliderEnter'"));

    engine::GameObject* zone = engine::GameObject::create("Door zone");
    auto* relay = zone->addComponent<core::DelegateOnColliderEnter>();
    Prompter* p = prompter(PrompterTrigger::TRIGGER_ENTER, true, false);
    // The zone has to be set before Init(), which looks for the relay on it. The relay is then
    // called by hand, without physics, and the second entry must not count because the prompter is
    // once-only.
    p->triggerCollider = zone;
    p->Init();
    ASSERT_TRUE(p->isReady);
    relay->OnTriggerEnter(nullptr);
    relay->OnTriggerEnter(nullptr);
    EXPECT_EQ(action->resolved, 1);
}

TEST_F(SceneScriptsTest, AnUnhandledTriggerIsAnErrorButReady) {
    engine::LogCapture log;
    Prompter* p = prompter(PrompterTrigger::NONE, false, false);
    p->Init();
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "unhandled trigger: NONE"));
    EXPECT_TRUE(p->isReady);
    // With no event hooked for NONE, calling Trigger() directly is still a way to run the action.
    p->Trigger();
    EXPECT_EQ(action->resolved, 1);
}

TEST_F(SceneScriptsTest, ASpawnWithoutPrefabLogsAndTheNextEntriesStillRun) {
    // The prefab builds an empty object; the test needs the name to be known, not anything to look
    // at.
    rt().registerPrefab("Prompt balloon", [](engine::GameObject&) {});
    engine::GameObject* object = engine::GameObject::create("Balloons");
    auto* spawn = object->addComponent<view::PrompterActionSpawn>();
    engine::Transform* target = &engine::GameObject::create("Balloon spot")->transform();
    target->localPosition = {3, 0, 1};
    // The first entry lacks a prefab name and the second a target, so each logs one error, two in
    // total. The third is complete and must still spawn, which shows that a bad entry is passed
    // over and does not end the list.
    spawn->SpawnList = {
        {"", target, 0}, {"Prompt balloon", nullptr, 0}, {"Prompt balloon", target, 0.5f}};
    engine::LogCapture log;
    spawn->Resolve();
    rt().runFrames(60);
    EXPECT_TRUE(log.contains(
        engine::LogLevel::Error,
        "Missing prefab or targetTransform at Prompter Balloonswith type PrompterAction"));
    EXPECT_EQ(std::count_if(log.lines().begin(), log.lines().end(),
                            [](const auto& line) {
                                return line.text.find("Missing prefab") != std::string::npos;
                            }),
              2);
    EXPECT_TRUE(log.contains("Spawning prefab from prompt"));
}

TEST_F(SceneScriptsTest, ADirectorRunsItsStepsInTurnAndRemovesItself) {
    // A Ref turns false once its object is destroyed, so it can be asked after the director has
    // removed itself, where a plain pointer would dangle.
    engine::Ref<CutSceneDirector> director(
        engine::GameObject::create("Director")->addComponent<CutSceneDirector>());
    // Three default steps, each ended by a conversation-finished event. Two events bring stepCount
    // from 0 to 2 and the director is still there after a frame; the third ends the last step, and
    // the director is gone a frame later.
    director->Steps.resize(3);
    director->Init();
    EXPECT_EQ(director->stepCount, 0);
    GameMode_EventManager::Notify(ConversationFinishedEvent());
    GameMode_EventManager::Notify(ConversationFinishedEvent());
    EXPECT_EQ(director->stepCount, 2);
    rt().runFrames(1);
    ASSERT_TRUE(director);
    GameMode_EventManager::Notify(ConversationFinishedEvent());
    rt().runFrames(1);
    EXPECT_FALSE(director);
}

TEST_F(SceneScriptsTest, ASceneStepWithoutCurtainLoadsInItsFrame) {
    // The loader's state is static, so a scene requested by an earlier test could otherwise
    // satisfy the check.
    SceneLoader::resetForTesting();
    auto* director = engine::GameObject::create("Director")->addComponent<CutSceneDirector>();
    CutSceneStep step;
    step.steptype = CutSceneStep::Type::Scene;
    step.sceneType = SceneType::HOUSE_CEO_1;
    director->Steps = {step};
    director->Init();
    // Read straight after Init() with no frame run between, so the load has to be requested inside
    // that call.
    EXPECT_EQ(SceneLoader::LoadingScene(), SceneType::HOUSE_CEO_1);
}

TEST_F(SceneScriptsTest, AnIntroWithoutItemsDoesNothing) {
    auto* director = engine::GameObject::create("Director")->addComponent<CutSceneDirector>();
    // Creates an intro with nothing in it. Its end callback is expected to stay silent for 400
    // frames, so code waiting on onCinematicEnd gets no signal from an empty intro.
    director->introcinematic.emplace();
    bool ended = false;
    director->introcinematic->onCinematicEnd = [&] { ended = true; };
    director->Init();
    rt().runFrames(400);
    EXPECT_FALSE(ended);
}

}  // namespace
