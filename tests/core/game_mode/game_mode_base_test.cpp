/*
 * Most tests here load a scene on the headless runtime, step frames until the current mode reports
 * itself loaded, and then read the log, the static accessors and the mode's own lists. The scene
 * builds its content and a world information object, which names the mode prefab to create. Other
 * tests build a mode object directly and call it without a scene. A log capture has to exist
 * before the load whose lines it should hold, and mode pointers are fetched again after a load
 * because the earlier mode is destroyed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/house/game_prop_base.h"
#include "club/game_mode_ceo.h"
#include "club/game_mode_ceo_tournament.h"
#include "core/events/photocall_events.h"
#include "core/game_mode/game_core_fixture.h"
#include "core/game_mode/routine_wait.h"
#include "core/platform/module_base.h"
#include "core/scene/task_start_point.h"
#include "core/scene/world_info_game_mode.h"
#include "core/time/schedule_manager.h"

using club::GameMode_CEO;
using club::GameMode_CEOTournament;
using core::DM;
using core::GameMode_Base;
using core::GameMode_DataManager;
using core::GameMode_EventManager;
using core::GM;
using core::GMCEO;
using core::GMCEOTournament;
using core::ModuleBase;
using core::ScheduleManager;
using core::World_Info_GameMode;
using house::GamePropBase;

namespace {

// A module that notes when it starts and ends, after waiting its frames.
class JournalModule : public ModuleBase {
  public:
    // The journal is kept by reference and written from a routine that spans frames, so the vector
    // has to live for as long as frames are stepped.
    JournalModule(std::vector<std::string>& journal, std::string name, int frames)
        : journal_(journal), name_(std::move(name)), frames_(frames) {}
    // Each pass of the loop gives up one frame, so with 3 frames the end entry comes three
    // resumptions after the start entry. With 0 frames both would be written in the same step.
    engine::Routine Init() override {
        journal_.push_back(name_ + " start");
        for (int i = 0; i < frames_; ++i)
            co_await engine::nextFrame();
        journal_.push_back(name_ + " end");
    }

  private:
    std::vector<std::string>& journal_;
    std::string name_;
    int frames_;
};

// Counts its initialisations, so a test can tell a prop that was initialised once from one that
// was skipped or initialised again.
class CountingProp : public GamePropBase {
  public:
    void Init() override { ++inits; }
    int inits = 0;
};

class GameModeBaseTest : public GameCoreTest {
  protected:
    // A scene "Test" whose world information creates the prefab "TestMode".
    void registerTestScene(engine::PrefabBuilder mode,
                           std::function<void()> sceneContent = nullptr) {
        // The persistent object carries the schedule manager that the tests later expect to find
        // in ScheduleManager::Instance, so its prefab is registered before a scene is loaded.
        rt().registerPrefab(ScheduleManager::kPersistentObjectPrefab,
                            ScheduleManager::buildPersistentObject);
        rt().registerPrefab("TestMode", std::move(mode));
        // The builder runs when the scene is loaded, after this method has returned, and runs
        // again for a second load. The content function is therefore captured by value.
        rt().registerScene("Test", [sceneContent](engine::Scene&) {
            // The content comes first, so props and modules already exist when the world
            // information object is created.
            if (sceneContent) sceneContent();
            auto* info =
                engine::GameObject::create("World_Info")->addComponent<World_Info_GameMode>();
            info->gameModeAsset = "TestMode";
        });
    }
};

TEST_F(GameModeBaseTest, ModeWithOnlyADataManagerStartsFullyReportingItsProgressInOrder) {
    registerTestScene([](engine::GameObject& o) {
        o.addComponent<GameMode_Base>();
        o.addComponent<GameMode_DataManager>();
    });
    engine::LogCapture log;
    rt().loadScene("Test");
    ASSERT_TRUE(runUntil([&] { return gameLoaded(); }));

    // Each entry is the log line without its first 8 characters, "Loading ". The last line has an
    // empty key, so "Loading 100 " leaves "100 " with its trailing space.
    std::vector<std::string> expected{
        "0 _ui_loading_text_world_info_1",  "5 _ui_loading_text_world_info_2",
        "10 _ui_loading_text_world_info_2", "20 _ui_loading_text_world_info_3",
        "21 _ui_loading_text_base_1",       "22 _ui_loading_text_base_2",
        "40 _ui_loading_text_base_3",       "41 _ui_loading_text_base_4",
        "42 _ui_loading_text_base_5",       "43 _ui_loading_text_base_6",
        "44 _ui_loading_text_base_7",       "45 _ui_loading_text_base_8",
        "46 _ui_loading_text_base_9",       "47 _ui_loading_text_base_10",
        "48 _ui_loading_text_base_11",      "50 _ui_loading_text_world_info_4",
        "55 _ui_loading_text_world_info_5", "60 _ui_loading_text_world_info_6",
        "70 _ui_loading_text_world_info_7", "100 "};
    // The whole list is compared, so a missing, repeated or reordered step fails the test just as
    // a changed percentage does.
    EXPECT_EQ(progressLines(log), expected);
    EXPECT_TRUE(log.contains(engine::LogLevel::Info, "Database loaded"));
    EXPECT_TRUE(log.contains(engine::LogLevel::Info, "References created"));
    // The streamed message is evaluated only when the expectation fails, so front() is not called
    // on an empty list.
    EXPECT_TRUE(errors(log).empty()) << errors(log).front();
    GameMode_Base* mode = GM::Get();
    EXPECT_TRUE(mode->ObjectsLoaded());
    // The prefab holds only the mode and its data manager, so these two accessors have to cope
    // with there being nothing to return.
    EXPECT_EQ(mode->Player(), nullptr);
    EXPECT_EQ(mode->SpawnerManager(), nullptr);
    EXPECT_NE(DM::Get(), nullptr);
    EXPECT_TRUE(ScheduleManager::Instance);
    // The loading screen is still fading when the mode reports itself loaded, so the fade has to
    // run out before the screen counts as closed.
    support::letTheLoadingScreenFade();
    EXPECT_FALSE(ui::Loading::IsOpen());
    EXPECT_TRUE(input::InputEventManager::HasOnStart(mode));
}

TEST_F(GameModeBaseTest, LaterScenesReuseTheDatabaseAndTheClock) {
    registerTestScene([](engine::GameObject& o) {
        o.addComponent<GameMode_Base>();
        o.addComponent<GameMode_DataManager>();
        o.addComponent<GameMode_EventManager>();
    });
    engine::LogCapture log;
    rt().loadScene("Test");
    ASSERT_TRUE(runUntil([&] { return gameLoaded(); }));
    engine::Ref<ScheduleManager> clock = ScheduleManager::Instance;
    // The reference turns false once its object is destroyed, which is how the test sees that the
    // first mode has gone.
    engine::Ref<GameMode_Base> first(GM::Get());

    rt().loadScene("Test");
    // Checked before any frame is stepped. If the first mode were still current, its loaded state
    // would satisfy the next wait at once and the second start-up would not be tested.
    ASSERT_FALSE(first);
    ASSERT_TRUE(runUntil([&] { return gameLoaded(); }));

    // The capture spans both loads, so a count of 1 means that the second start-up did not read
    // the database again.
    size_t reads = 0;
    for (const auto& line : log.lines())
        if (line.text.rfind("TEST ---> LoadGame path", 0) == 0) ++reads;
    EXPECT_EQ(reads, 1u);
    // Both checks are needed: the first shows that the old clock was not destroyed, the second
    // that no other clock took its place.
    EXPECT_TRUE(clock);
    EXPECT_EQ(ScheduleManager::Instance.get(), clock.get());
}

TEST_F(GameModeBaseTest, AccessorsFollowTheCurrentModeAndItsKind) {
    engine::LogCapture log;
    // No mode exists yet. Both accessors return null, and the data manager's also logs an error.
    EXPECT_EQ(GM::Get(), nullptr);
    EXPECT_EQ(DM::Get(), nullptr);
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "Failed to access DataManager"));

    struct Case {
        // The component type is a template argument, so each case carries a function that adds its
        // own kind of mode.
        std::function<GameMode_Base*(engine::GameObject&)> make;
        bool ceo;
        bool tournament;
    };
    std::vector<Case> cases{
        {[](engine::GameObject& o) { return o.addComponent<GameMode_Base>(); }, false, false},
        {[](engine::GameObject& o) { return o.addComponent<GameMode_CEO>(); }, true, false},
        {[](engine::GameObject& o) { return o.addComponent<GameMode_CEOTournament>(); }, true,
         true},
    };
    // Modes from earlier cases are not destroyed, so each new one has to take over as current. The
    // tournament mode must answer to both the CEO and the tournament accessor.
    for (const auto& c : cases) {
        auto* object = engine::GameObject::create("Mode");
        GameMode_Base* mode = c.make(*object);
        mode->startRoutine(mode->Init(nullptr));
        // The registration happens at once, before the start-up has done anything else.
        EXPECT_EQ(GM::Get(), mode);
        EXPECT_EQ(GMCEO::Get() != nullptr, c.ceo);
        EXPECT_EQ(GMCEOTournament::Get() != nullptr, c.tournament);
    }
    // Only the last mode is destroyed here. The accessors then return null and do not fall back to
    // a mode from an earlier case.
    engine::destroyImmediate(&GM::Get()->gameObject());
    EXPECT_EQ(GM::Get(), nullptr);
    EXPECT_EQ(GMCEO::Get(), nullptr);
}

TEST_F(GameModeBaseTest, PropsRegisterOnceAndModulesStartOneAfterAnother) {
    std::vector<std::string> journal;
    registerTestScene(
        [](engine::GameObject& o) {
            o.addComponent<GameMode_Base>();
            o.addComponent<GameMode_DataManager>();
            o.addComponent<GameMode_EventManager>();
        },
        [&journal] {
            auto* props = engine::GameObject::create("Props");
            props->addComponent<CountingProp>();
            auto* modules = engine::GameObject::create("Modules");
            // The first module waits longer than the second. If they were started together,
            // "second start" would come before "first end", so the journal order shows that each
            // waits for the one before.
            modules->addComponent<JournalModule>(journal, "first", 3);
            modules->addComponent<JournalModule>(journal, "second", 1);
        });
    rt().loadScene("Test");
    ASSERT_TRUE(runUntil([&] { return gameLoaded(); }));

    EXPECT_EQ(journal,
              (std::vector<std::string>{"first start", "first end", "second start", "second end"}));
    GameMode_Base* mode = GM::Get();
    // An assertion, not an expectation, because front() on the next line needs an element.
    ASSERT_EQ(mode->GameProps().size(), 1u);
    auto* prop = static_cast<CountingProp*>(mode->GameProps().front());
    EXPECT_EQ(prop->inits, 1);
    // Registering a prop that is already listed must leave the list at one entry, so the single
    // removal below empties it.
    mode->RegisterGameProp(prop);
    EXPECT_EQ(mode->GameProps().size(), 1u);
    mode->UnRegisterGameProp(prop);
    EXPECT_TRUE(mode->GameProps().empty());
    EXPECT_EQ(mode->Modules().size(), 2u);
}

TEST_F(GameModeBaseTest, AStartPointIsAnyMarkerOfItsKindAndNoneWithoutOne) {
    using Type = core::TaskStartPoint::EType;
    // The mode is not started: looking up a start point needs only the mode and the markers.
    auto* mode = engine::GameObject::create("Mode")->addComponent<GameMode_Base>();
    auto marker = [](Type type) {
        auto* point = engine::GameObject::create("Marker")->addComponent<core::TaskStartPoint>();
        point->pointType = type;
        return point;
    };
    core::TaskStartPoint* first = marker(Type::ChangeCloth);
    core::TaskStartPoint* second = marker(Type::ChangeCloth);
    marker(Type::Spawn);
    core::TaskStartPoint* hidden = marker(Type::Cinema);
    hidden->gameObject().setActive(false);

    std::set<core::TaskStartPoint*> chosen;
    // The choice among matching markers varies between calls. If both are equally likely, 50
    // independent draws miss one of them with a chance of 2 in 2^50, so the set should hold both.
    // The Spawn marker must not appear in it.
    for (int i = 0; i < 50; ++i)
        chosen.insert(mode->GetStartPoint(Type::ChangeCloth));
    EXPECT_EQ(chosen, (std::set<core::TaskStartPoint*>{first, second}));
    EXPECT_EQ(mode->GetStartPoint(Type::Cinema), nullptr) << "an inactive marker is not in play";
    EXPECT_EQ(mode->GetStartPoint(Type::Study), nullptr);
}

TEST_F(GameModeBaseTest, AModuleThatNeverEndsHoldsTheStartUp) {
    std::vector<std::string> journal;
    registerTestScene(
        [](engine::GameObject& o) {
            o.addComponent<GameMode_Base>();
            o.addComponent<GameMode_DataManager>();
        },
        [&journal] {
            // 1 << 30 is 1,073,741,824 frames, far more than the test steps, so this module does
            // not finish.
            engine::GameObject::create("Module")->addComponent<JournalModule>(journal, "stuck",
                                                                              1 << 30);
        });
    rt().loadScene("Test");
    // A fixed number of frames is stepped because the loaded state is not going to arrive. At 1/60
    // s each, 120 frames are 2 seconds of game time.
    rt().runFrames(120);
    ASSERT_NE(GM::Get(), nullptr);
    // Objects count as loaded before the modules are done, so only the final state is held back.
    EXPECT_TRUE(GM::Get()->ObjectsLoaded());
    EXPECT_FALSE(GM::Get()->GameLoaded());
}

// A scene that renders portraits first ends its start-up when they are done, once.
TEST_F(GameModeBaseTest, ThePortraitsBeingDoneEndTheStartUpOnce) {
    std::vector<std::string> journal;
    registerTestScene(
        [](engine::GameObject& o) {
            o.addComponent<GameMode_Base>();
            o.addComponent<GameMode_DataManager>();
            o.addComponent<GameMode_EventManager>();
        },
        [&journal] {
            engine::GameObject::create("Module")->addComponent<JournalModule>(journal, "stuck",
                                                                              1 << 30);
        });
    rt().loadScene("Test");
    rt().runFrames(60);
    ASSERT_NE(GM::Get(), nullptr);
    ASSERT_FALSE(GM::Get()->GameLoaded());
    auto* info = engine::GameObject::find("World_Info")->getComponent<World_Info_GameMode>();
    // The test adds the listener itself, so that the event reaches the world information while the
    // module is still waiting.
    GameMode_EventManager::AddListener<core::PhotocallFinishedEvent>(
        info, &World_Info_GameMode::OnPhotocallFinished);
    // The capture begins after the 60 frames, so it holds only the lines caused by the events.
    engine::LogCapture log;
    GameMode_EventManager::TriggerEvent(core::PhotocallFinishedEvent());
    // The second event must find no listener. If it did, the 70 and 100 lines would appear twice.
    GameMode_EventManager::TriggerEvent(core::PhotocallFinishedEvent());
    EXPECT_TRUE(GM::Get()->GameLoaded());
    EXPECT_EQ(progressLines(log),
              (std::vector<std::string>{"70 _ui_loading_text_world_info_7", "100 "}));
    EXPECT_FALSE(GameMode_EventManager::HasListener<core::PhotocallFinishedEvent>(
        info, &World_Info_GameMode::OnPhotocallFinished));
    support::letTheLoadingScreenFade();
    EXPECT_FALSE(ui::Loading::IsOpen());
}

TEST_F(GameModeBaseTest, StartWithoutScreenManagerLeavesTheGameRunning) {
    registerTestScene([](engine::GameObject& o) {
        o.addComponent<GameMode_Base>();
        o.addComponent<GameMode_DataManager>();
        o.addComponent<GameMode_EventManager>();
    });
    rt().loadScene("Test");
    ASSERT_TRUE(runUntil([&] { return gameLoaded(); }));
    GameMode_Base* mode = GM::Get();

    // Raising the start input runs the handler that the mode registered during start-up. With no
    // screen to open, time must go on at full speed and the handler must be gone afterwards.
    input::InputEventManager::RaiseOnStart();
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(input::InputEventManager::HasOnStart(mode));

    // The pause is set by hand, so the check covers only that UnPauseGame brings the time scale
    // back from 0 to 1.
    engine::Time::setTimeScale(0);
    mode->UnPauseGame();
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

}  // namespace
