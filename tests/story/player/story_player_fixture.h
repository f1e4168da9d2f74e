/*
 * Sets up a small playable scene for story tests: the prefabs and the scene are registered, the
 * game mode is loaded, a navigation mesh is built and the screen port is swapped for a curtain the
 * test controls. A derived fixture calls spawnPlayer after SetUp, and enterIdleAnimation after
 * that when the player has to react to clicks. The other helpers work through the player pointer
 * that spawnPlayer fills in.
 */
#pragma once

// A 20 by 20 story floor with the story player on it, idle; one frame a sixtieth of a second.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "characters/animation/animator_event.h"
#include "characters/pawn/pawn_locomotion_controller.h"
#include "core/data_manager/game_mode_data_manager.h"
#include "core/game_mode/game_core_fixture.h"
#include "core/ports/core_ports.h"
#include "core/scene/world_info_game_mode.h"
#include "core/time/schedule_manager.h"
#include "data/hub/dao.h"
#include "data/hub/player_history_sheet.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/world/animator.h"
#include "story/player/player_controller_marvek.h"
#include "story/player/story_player_states.h"
#include "support/stand_in.h"

// A curtain that stays up until the test lets it close.
class HeldCurtain : public core::ScreenPort {
  public:
    void LoadingShow() override {}
    void LoadingSetProgress(float, const std::string&) override {}
    void LoadingHide() override {}
    void CurtainHide() override { open = false; }
    // The callback is kept instead of run, so whatever waits for the curtain stays waiting until
    // close(). A second call before that replaces the first callback, which then never runs.
    void CurtainShow(std::function<void()> onClosed) override {
        open = true;
        pending = std::move(onClosed);
    }
    bool CurtainIsOpen() override { return open; }
    ui::GameMode_GUIManager* FindScreenManager(engine::GameObject&) override { return nullptr; }
    engine::Routine InitScreenManager(ui::GameMode_GUIManager&) override { co_return; }

    // The callback is moved out before it runs, so it may call CurtainShow again without losing
    // the new one. `open` stays as it is; CurtainHide clears it.
    void close() {
        if (auto onClosed = std::move(pending)) onClosed();
    }

    bool open = false;
    std::function<void()> pending;
};

class StoryPlayerTest : public GameCoreTest {
  protected:
    // A game mode that seats the story player as the scene's player.
    class StoryMode : public core::GameMode_Base {
      public:
        void seat(core::PlayerControllerBase* player) { m_player = player; }
    };

    void SetUp() override {
        GameCoreTest::SetUp();
        rt().registerPrefab(core::ScheduleManager::kPersistentObjectPrefab,
                            core::ScheduleManager::buildPersistentObject);
        // The scene below names this prefab by string in gameModeAsset, so the two names must
        // match and the prefab must be registered before loadScene.
        rt().registerPrefab("StoryMode", [](engine::GameObject& o) {
            o.addComponent<StoryMode>();
            o.addComponent<core::GameMode_DataManager>();
            o.addComponent<core::GameMode_EventManager>();
        });
        rt().registerScene("StoryFloor", [](engine::Scene&) {
            auto* info =
                engine::GameObject::create("World_Info")->addComponent<core::World_Info_GameMode>();
            info->gameModeAsset = "StoryMode";
        });
        rt().loadScene("StoryFloor");
        ASSERT_TRUE(runUntil([this] { return gameLoaded(); }));
        auto* surface =
            engine::GameObject::create("NavMesh")->addComponent<engine::NavMeshSurface>();
        // The box is centred on the origin and 0.1 thick, so its top lies at 0.05, the height at
        // which spawnPlayer puts the player.
        surface->sources = {engine::NavMeshBuildSource::box({}, {20, 0.1f, 20}, 0)};
        ASSERT_TRUE(surface->BuildNavMesh());
        curtain = standIn<core::ScreenPort>(std::make_shared<HeldCurtain>());
    }

    // The story player, idle but still waiting for its idle animation.
    story::PlayerControllerMarvek* spawnPlayer() {
        // The story player is character 1, whose machine hands over the clicked props.
        DB::DAO::player_history_sheet->getOrCreate("character_bio_id")->Value = 1;
        auto* pawn = engine::GameObject::create("StoryPawn");
        // Inactive until its parts are on, so the controller wakes with agent, animator and
        // locomotion beside it.
        pawn->setActive(false);
        pawn->transform().localPosition = {0, 0.05f, 0};
        pawn->addComponent<engine::NavMeshAgent>();
        pawn->addComponent<engine::Animator>();
        pawn->addComponent<core::PawnLocomotionController>();
        player = pawn->addComponent<story::PlayerControllerMarvek>();
        pawn->setActive(true);
        // The cast holds because SetUp loaded a scene whose game mode is StoryMode. The player is
        // seated before the next frame runs.
        static_cast<StoryMode*>(core::GM::Get())->seat(player);
        rt().frame();
        player->SetInitialState(story::StateIdle::Name);
        return player;
    }

    // The idle animation has started: "Idle" unlocks.
    static void enterIdleAnimation() {
        core::GameMode_EventManager::TriggerEvent(
            characters::AnimatorEvent(characters::AnimatorEvent::AnimatorEventType::ENTER, nullptr,
                                      characters::AnimationListenerType::AnimationListenerIdle));
    }

    // Needs spawnPlayer first, as do state() and locomotion(): player is null until then.
    void give(const core::BaseEventPtr& e) { player->ManageEvent(e); }
    std::string state() const { return player->GetCurrentStateName(); }
    core::PawnLocomotionController& locomotion() const { return *player->Locomotion(); }

    story::PlayerControllerMarvek* player = nullptr;
    HeldCurtain* curtain = nullptr;
};
