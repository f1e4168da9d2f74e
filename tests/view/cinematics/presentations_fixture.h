/*
 * Builds a founded club in the test database, puts the presentation stage on top of it and lets a
 * test drive it frame by frame. A test sets Controller::cinematicType, calls openStage() and then
 * loaded(); casting is checked after that event, so between the two calls a test can still change
 * the club's data. Time moves through frames() and seconds(), which share the 60 frames a second
 * set in SetUp(). The controller pointer is null until openStage() has run.
 */
#pragma once

// The cut-scene stage over the fixture club: seven gamers at positions 5, 4, 3, 2, 1, 7 and 6,
// a CEO, two catalogue sponsors (the second the main one) and the club's spawner.

#include <memory>
#include <string>
#include <vector>

#include "../../club/club_team_fixture.h"
#include "app/game_scenes.h"
#include "base/events/event_manager.h"
#include "characters/looks_content.h"
#include "club/house/game_mode_spawner_manager.h"
#include "club/house/spawner_content.h"
#include "club/house/spawner_prefabs.h"
#include "core/scene/scene_loaded_event.h"
#include "core/scene/scene_loader.h"
#include "engine/core/runtime.h"
#include "view/cinematics/ceo_cinematic_presentations_controller.h"
#include "view/cinematics/presentation_scene.h"

class PresentationTest : public ClubTeamTest {
  protected:
    using Controller = view::CEOCinematicPresentationsController;
    using CEOCinematicType = view::CEOCinematicType;

    void SetUp() override {
        ClubTeamTest::SetUp();
        engine::Runtime& rt = engine::Runtime::get();
        rt.setFixedDelta(1.0f / 60);
        house::registerSpawnerPrefabs(rt);
        house::registerSpawnerContent(rt);
        characters::registerLooksContent(rt);
    }

    // The club with the given staff ("CEO", "Coach", ...), on the stage, before the scene's
    // loaded event.
    // With `caption`, the stage is the game's own, caption bar included.
    void openStage(const std::vector<std::string>& staff = {"CEO"}, bool caption = false) {
        std::vector<std::vector<std::string>> staffRows;
        int id = 1;
        for (const std::string& type : staff) {
            // Row ids count from 1 and staff ids from 101: {"CEO", "Marketing"} gives 1/101 and
            // 2/102. An empty list leaves the table without rows, which is how a test gets a club
            // with no CEO.
            staffRows.push_back(
                {std::to_string(id), std::to_string(100 + id), std::to_string(kClub), type});
            ++id;
        }
        loadClub({{1, kClub, 5},
                  {2, kClub, 4},
                  {3, kClub, 3},
                  {4, kClub, 2},
                  {5, kClub, 1},
                  {6, kClub, 7, 2, false, "BENCH"},
                  {7, kClub, 6, 2, false, "BENCH"}},
                 tableSection("Ceo_Staff_State", {"id", "id_staff", "id_team", "type"}, staffRows) +
                     tableSection("Ceo_Sponsor_State", {"id", "id_sponsor", "is_main_sponsor"},
                                  {{"1", "3", "0"}, {"2", "12", "1"}}));
        startClub();
        mode->gameObject().addComponent<house::GameMode_SpawnerManager>();
        controller =
            caption ? core::GameScenes::buildPresentationStage() : view::buildPresentationScene();
        // Init() is a routine, so it is started and given two frames before the test goes on. The
        // loaded event is left to the test.
        controller->startRoutine(controller->Init());
        frames(2);
    }

    void loaded() {
        core::SceneLoadedEvent event;
        core::GameMode_EventManager::TriggerEvent(event);
    }
    static void frames(int count) {
        for (int i = 0; i < count; ++i)
            engine::Runtime::get().frame();
    }
    // Rounds to the nearest frame, so a product just under a whole number does not lose one: 0.2 s
    // is 12 frames, 1.1 s is 66. It has to agree with the fixed delta in SetUp().
    static void seconds(float value) { frames(static_cast<int>(value * 60 + 0.5f)); }

    int actorsOf(Controller::ActorType type) const {
        int count = 0;
        for (const auto& member : controller->game_actors)
            if (member.type == type) ++count;
        return count;
    }

    Controller* controller = nullptr;
};
