#include <gtest/gtest.h>

#include "base/events/event_manager.h"
#include "club/game_mode_ceo.h"
#include "club/house/house_areas.h"
#include "club/house/house_scenes.h"
#include "club/house/npc_spawn_point.h"
#include "core/camera/camera_setup.h"
#include "core/data_manager/game_mode_data_manager.h"
#include "core/scene/world_info_game_mode.h"
#include "data/club/structures.h"
#include "engine/core/log.h"
#include "engine/core/resets.h"
#include "engine/core/runtime.h"
#include "support/stand_in_house.h"

namespace {

// The club mode with the game's database, the house's saved structures and the pass over the
// scene's props.
class HeadlessHouseMode : public club::GameMode_CEO {
  public:
    // The order matters: the database has to be up before the saved structures are checked, and
    // these have to exist before the scene's objects are set up from them. The waits may spread
    // the work over several frames, which is why loadHouse steps the runtime.
    engine::Routine InitializeAll() override {
        findManagers();
        co_await startDataManager();
        DB::CCeo_StructuresDAO::checkInitUpgrades();
        co_await InitializeSceneObjects();
    }
};

// Loads the house scene with its content and steps until its props are set up; the mode, or none.
HeadlessHouseMode* loadHouse(const std::string& scene, int houseId) {
    // Everything the scene may ask for is registered before loadScene, because the scene's content
    // is built while it loads.
    engine::Runtime& rt = engine::Runtime::get();
    // The id is captured by value, as the installed function may be called after loadHouse has
    // returned. The scene's name below is copied for the same reason.
    StandInHouse::install([houseId] { return houseId; });
    house::registerStructureModels(rt);
    rt.registerPrefab("HeadlessHouseMode", [](engine::GameObject& o) {
        o.addComponent<HeadlessHouseMode>();
        o.addComponent<core::GameMode_DataManager>();
        o.addComponent<core::GameMode_EventManager>();
    });
    rt.registerScene(scene, [scene](engine::Scene&) {
        auto* info =
            engine::GameObject::create("World_Info")->addComponent<core::World_Info_GameMode>();
        // The mode is named by its prefab, so this string has to equal the one given to
        // registerPrefab above.
        info->gameModeAsset = "HeadlessHouseMode";
        house::buildHouseContent(scene);
    });
    rt.loadScene(scene);
    // At the 1/30 second step the tests set, 600 frames give the house 20 seconds of game time.
    // The mode is null in the first frames, and the cast then gives null as well. Running out of
    // frames returns null, which the tests assert on.
    for (int i = 0; i < 600; ++i) {
        auto* mode = dynamic_cast<HeadlessHouseMode*>(core::GameMode_Base::Get());
        if (mode && mode->ObjectsLoaded()) return mode;
        rt.frame();
    }
    return nullptr;
}

}  // namespace

TEST(HouseScenesTest, EveryHouseLoadsWithEveryAreaAndEachStructureAreaWithItsModel) {
    int houseId = 0;
    for (const std::string& scene : house::houseSceneNames()) {
        SCOPED_TRACE(scene);
        ++houseId;
        // The reset comes first and the settings after it, so they are made anew for each house.
        // Pointers from the house before must not be used past this line.
        engine::resetAll();
        engine::Log::setConsoleEnabled(false);
        engine::Runtime::get().setFixedDelta(1.0f / 30.0f);
        HeadlessHouseMode* mode = loadHouse(scene, houseId);
        ASSERT_NE(mode, nullptr);

        using club::CEOStaffType;
        using house::CEOMemberRelaxType;
        // The areas are of different classes and are compared only with null, so plain void
        // pointers are enough to hold them in one table.
        const std::pair<const char*, const void*> areas[] = {
            {"idle", mode->GetIdleArea()},
            {"sleep", mode->GetSleepArea()},
            {"wake up", mode->GetWakeUpArea()},
            {"eat", mode->GetEatArea()},
            {"training", mode->GetTrainingArea()},
            {"manager", mode->GetCEOArea()},
            {"scouting", mode->GetScoutingArea()},
            {"analysis", mode->GetIniciativeArea()},
            {"coach speech", mode->GetCoachSpeechArea()},
            {"marketing", mode->GetHypeArea()},
            {"rest", mode->GetRestArea()},
            {"office", mode->GetMettingOfficeArea()},
            {"quarrel", mode->GetDiscussionArea()},
            {"disobeying", mode->GetDisobeingArea()},
            {"staff", mode->GetStaffLiveArea()},
            {"benches", mode->getWaitOutsideArea()},
            {"team building", mode->GetTeamBuildingArea()},
            {"party", mode->GetPartyArea()},
            {"individual rest", mode->GetIndividualRestArea()},
            {"talk coach", mode->GetIndividualSpeechArea(CEOStaffType::Coach)},
            {"talk marketing", mode->GetIndividualSpeechArea(CEOStaffType::Marketing)},
            {"talk shrink", mode->GetIndividualSpeechArea(CEOStaffType::Shrink)},
            // A gamer calmed by a talk with the manager sits down with him there.
            {"talk manager", mode->GetIndividualSpeechArea(CEOStaffType::CEO)},
        };
        for (const auto& [name, area] : areas)
            EXPECT_NE(area, nullptr) << name;
        // Runs from zero up to Loud, so a kind added to the enum after Loud would not be checked
        // here.
        for (int kind = 0; kind <= static_cast<int>(CEOMemberRelaxType::Loud); ++kind)
            EXPECT_NE(mode->getRelaxArea(static_cast<CEOMemberRelaxType>(kind)), nullptr) << kind;
        for (int pc = 1; pc <= 5; ++pc)
            EXPECT_NE(mode->GetPC(pc), nullptr) << pc;

        house::CEOTaskGroup_Base* structureAreas[] = {
            mode->GetTrainingArea(), mode->GetScoutingArea(), mode->GetIniciativeArea(),
            mode->GetHypeArea(),     mode->GetRestArea(),     mode->GetSleepArea()};
        for (house::CEOTaskGroup_Base* area : structureAreas) {
            // A missing area has already been reported by the table above; skipping it here keeps
            // the test from dereferencing null and lets the other areas be checked.
            if (!area) continue;
            SCOPED_TRACE(area->gameObject().name());
            EXPECT_NE(area->structureInstance.get(), nullptr);
            EXPECT_FALSE(area->WorkingGOList.empty());
            EXPECT_FALSE(area->CosmeticOnEnterGOList.empty());
            // The structures screen moves the camera here on an evolve or a repair.
            EXPECT_NE(area->gameObject().getComponentInChildren<core::CameraAnchor>(true), nullptr);
        }
        EXPECT_EQ(mode->GetTrainingArea()->structureInstances.size(), 5u);
        EXPECT_NE(mode->GetEatArea()->GetStartPosition(7), nullptr);
        EXPECT_NE(engine::GameObject::find("Scene_Exit_Pos"), nullptr);
    }
}

// Visitors' places: two must-fill points in every house, more stranger points in bigger houses.
TEST(HouseScenesTest, EveryHouseHasMustFillVisitorPointsAndMoreStrangerPointsAsItGrows) {
    int houseId = 0;
    // Starts at zero, so the first house needs at least one stranger point. The comparison is
    // strict and relies on the names being listed from the smallest house to the biggest: counts
    // of 2, 4 and 5 pass, 2, 4 and 4 fail.
    size_t previousStrangers = 0;
    for (const std::string& scene : house::houseSceneNames()) {
        SCOPED_TRACE(scene);
        ++houseId;
        engine::resetAll();
        engine::Log::setConsoleEnabled(false);
        engine::Runtime::get().setFixedDelta(1.0f / 30.0f);
        ASSERT_NE(loadHouse(scene, houseId), nullptr);
        engine::GameObject* root = engine::GameObject::find("NPC_SpawnPoints");
        ASSERT_NE(root, nullptr);
        size_t mustFill = 0, strangers = 0;
        for (auto* point : root->getComponentsInChildren<house::NPCSpawnPoint>(true)) {
            // The flags add up as 0 or 1. A point with both flags counts as must-fill only, so the
            // two sums never share a point.
            mustFill += point->AllwaysSetNPC;
            strangers += point->CanBeStrangerAndFreek && !point->AllwaysSetNPC;
        }
        EXPECT_EQ(mustFill, 2u);
        EXPECT_GT(strangers, previousStrangers);
        previousStrangers = strangers;
    }
}
