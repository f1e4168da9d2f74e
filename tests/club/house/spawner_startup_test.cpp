/*
 * Boots a small scene for a plain, a main-menu and a wardrobe game mode and checks that start-up
 * leaves each with a running spawner and a spawned pawn. A helper registers the mode and its
 * managers as one prefab, points the scene's world info at it and pumps frames until the mode
 * reports itself loaded. The tests then compare the mode's player with the spawner's pawn.
 * Runtime, event manager and current mode are global, so a reset must come before each load.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/events/event_manager.h"
#include "club/game_mode_ceo_npc_wardrobe.h"
#include "club/house/game_mode_spawner_manager.h"
#include "club/house/social_npc_events.h"
#include "core/data_manager/game_mode_data_manager.h"
#include "core/game_mode/game_mode_base.h"
#include "core/game_mode/game_mode_main_menu.h"
#include "core/player/player_controller_base.h"
#include "core/scene/world_info_game_mode.h"
#include "core/state/base_state.h"
#include "core/state/h_state_machine.h"
#include "core/time/schedule_manager.h"
#include "engine/core/log.h"
#include "engine/core/resets.h"
#include "engine/core/runtime.h"
#include "support/named_state.h"

using house::GameMode_SpawnerManager;

namespace {

// The story player's two first states.
class TestPawn : public core::PlayerControllerBase {
  public:
    // The states must exist before the mode asks for one; the plain-mode test later looks for
    // "Idle" by this name.
    void InitPlayer(int) override {
        m_stateMachine->AddState(std::make_unique<NamedPlayerState>("Idle"));
        m_stateMachine->AddState(std::make_unique<NamedPlayerState>("Customize"));
    }
    void ManageEvent(const core::BaseEventPtr&) override {}
};

// addMode adds just the mode component, since the managers are the same for each case. takesPlayer
// tells whether Player() should be the spawned pawn or null.
struct ModeCase {
    const char* name;
    std::function<void(engine::GameObject&)> addMode;
    bool takesPlayer;
};

// Loads a scene with a player point whose game mode carries a spawner with a pawn; the mode,
// or none when it did not load.
core::GameMode_Base* loadWithSpawner(const ModeCase& c) {
    engine::Runtime& rt = engine::Runtime::get();
    rt.registerPrefab(core::ScheduleManager::kPersistentObjectPrefab,
                      core::ScheduleManager::buildPersistentObject);
    rt.registerPrefab("TestPawn", [](engine::GameObject& o) { o.addComponent<TestPawn>(); });
    const std::string asset = std::string("Mode_") + c.name;
    // Captures the case by copy: the runtime keeps this builder, while the reference parameter may
    // be bound to a temporary, as in the plain-mode test.
    rt.registerPrefab(asset, [c](engine::GameObject& o) {
        c.addMode(o);
        o.addComponent<core::GameMode_DataManager>();
        o.addComponent<core::GameMode_EventManager>();
        o.addComponent<GameMode_SpawnerManager>()->m_pawnPrefab = "TestPawn";
    });
    // One string names both prefab and scene, "Mode_Base" for the first case, and gameModeAsset
    // ties the scene to the prefab.
    rt.registerScene(asset, [asset](engine::Scene&) {
        engine::GameObject* point = engine::GameObject::create("Player_Point");
        point->setTag(GameMode_SpawnerManager::kPlayerSpawnTag);
        point->transform().setPosition({3, 0, 4});
        engine::GameObject::create("World_Info")
            ->addComponent<core::World_Info_GameMode>()
            ->gameModeAsset = asset;
    });
    rt.loadScene(asset);
    // Start-up spans several frames, so the mode is polled. The check precedes the frame, and 600
    // frames at the 1/30 s step of the first test are 20 s of game time.
    for (int i = 0; i < 600; ++i) {
        core::GameMode_Base* mode = core::GM::Get();
        if (mode && mode->GameLoaded()) return mode;
        rt.frame();
    }
    return nullptr;
}

}  // namespace

// Every mode starts the spawner on its object during its start-up; the modes that take a
// player take the spawner's pawn and give it its first state.
TEST(SpawnerStartupTest, TheGameModesStartTheirSpawnerAndTakeItsPawn) {
    const ModeCase cases[] = {
        {"Base", [](engine::GameObject& o) { o.addComponent<core::GameMode_Base>(); }, true},
        {"MainMenu", [](engine::GameObject& o) { o.addComponent<core::GameMode_MainMenu>(); },
         false},
        {"Wardrobe", [](engine::GameObject& o) { o.addComponent<club::GameMode_CEONPCWardrobe>(); },
         true},
    };
    for (const ModeCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::resetAll();
        engine::Log::setConsoleEnabled(false);
        engine::Runtime::get().setFixedDelta(1.0f / 30.0f);
        core::GameMode_Base* mode = loadWithSpawner(c);
        // A failed ASSERT leaves the whole test, so the modes after it in the table are not tried.
        ASSERT_NE(mode, nullptr);

        auto* spawner = dynamic_cast<GameMode_SpawnerManager*>(mode->SpawnerManager());
        ASSERT_NE(spawner, nullptr);
        ASSERT_NE(spawner->Pawn(), nullptr);
        // The position of the tagged Player_Point, which shows that the pawn was placed there and
        // not left at the origin.
        EXPECT_EQ(spawner->Pawn()->transform().position(), (engine::Vec3{3, 0, 4}));
        // Its listeners are in: the characters' interaction switch reaches it.
        core::GameMode_EventManager::TriggerEvent(house::NPCChangeInteractionEvent(false));
        EXPECT_FALSE(spawner->NPCSCanInteract);

        // The main menu's spawner holds a pawn too, as checked above; what differs is that the
        // mode does not adopt it.
        if (c.takesPlayer) {
            EXPECT_EQ(mode->Player(), spawner->Pawn());
        } else {
            EXPECT_EQ(mode->Player(), nullptr);
        }
    }
    engine::resetAll();
}

// The plain mode puts its player into the story's first state.
TEST(SpawnerStartupTest, ThePlainModeStartsItsPlayerIdle) {
    engine::resetAll();
    engine::Log::setConsoleEnabled(false);
    core::GameMode_Base* mode = loadWithSpawner(
        {"Plain", [](engine::GameObject& o) { o.addComponent<core::GameMode_Base>(); }, true});
    ASSERT_NE(mode, nullptr);
    ASSERT_NE(mode->Player(), nullptr);
    EXPECT_TRUE(mode->Player()->IsInState("Idle"));
    engine::resetAll();
}
