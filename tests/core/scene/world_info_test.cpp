/*
 * Checks how many people a crowd spawner places and how a scene without a usable game mode ends
 * its loading. The arithmetic is tested through static functions that need no scene; the fixture
 * tests then run the components inside registered scenes, where SearchAndSpawn applies the scaling
 * to its own field.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/game_mode/game_core_fixture.h"
#include "core/scene/world_info_game_mode.h"

using core::GameOptions;
using core::World_Info_CrowdSpawner;
using core::World_Info_GameMode;

namespace {

using Kind = World_Info_CrowdSpawner::SpawnKind;

TEST(CrowdArithmetic, ScalesToTheGraphicsQuality) {
    struct Case {
        int maxInstances, quality, expected;
    };
    // The rows fit maxInstances * (quality + 1) / 6 in whole numbers: 7 at quality 3 is 28 / 6,
    // cut down to 4.
    for (const Case& c : std::vector<Case>{{12, 2, 6}, {12, 5, 12}, {12, 0, 2}, {7, 3, 4}}) {
        EXPECT_EQ(World_Info_CrowdSpawner::ScaleToQuality(c.maxInstances, c.quality), c.expected)
            << c.maxInstances << " at " << c.quality;
    }
}

TEST(CrowdArithmetic, ThePassesShareOneCounter) {
    struct Case {
        int total, mustFill, maxInstances, relationsBack;
        int expectedTotal, expectedAsked;
        int fixed, related, extras;
    };
    // The extras fit the total minus the relations returned minus the counter so far: 10 - 2 - 2 =
    // 6 in the first row, 15 - 1 - 1 = 13 in the third. The number asked for fits a fifth of the
    // total, rounded down.
    for (const Case& c : std::vector<Case>{
             // Two fixed ones already move the counter past both relations: none spawns.
             {10, 2, 10, 2, 10, 2, 2, 0, 6},
             // Three relations come back and all three are spawned, then nine extras.
             {15, 0, 15, 3, 15, 3, 0, 3, 9},
             // Fewer relations than asked for.
             {15, 0, 15, 1, 15, 3, 0, 1, 13},
             // The scaled crowd caps every pass.
             {20, 4, 3, 0, 4, 0, 3, 0, 0},
             // No spawn points at all.
             {0, 0, 6, 0, 0, 0, 0, 0, 0}}) {
        // Starts at -1 so that a callback that never ran differs from one asked for 0.
        int asked = -1;
        auto plan = World_Info_CrowdSpawner::Plan(c.total, c.mustFill, c.maxInstances, [&](int n) {
            asked = n;
            return c.relationsBack;
        });
        EXPECT_EQ(plan.total, c.expectedTotal);
        EXPECT_EQ(asked, c.expectedAsked);
        auto count = [&](Kind k) { return std::count(plan.spawns.begin(), plan.spawns.end(), k); };
        EXPECT_EQ(count(Kind::Fixed), c.fixed) << c.total << "/" << c.mustFill;
        EXPECT_EQ(count(Kind::Related), c.related) << c.total << "/" << c.mustFill;
        EXPECT_EQ(count(Kind::Extra), c.extras) << c.total << "/" << c.mustFill;
    }
}

class WorldInfoTest : public GameCoreTest {};

TEST_F(WorldInfoTest, ASecondSearchScalesTheCrowdAgain) {
    GameOptions::GetGraphicsOptions().Quality = 2;
    rt().registerScene("Crowd", [](engine::Scene&) {});
    rt().loadScene("Crowd");
    auto* crowd = engine::GameObject::create("World_Info")->addComponent<World_Info_CrowdSpawner>();
    crowd->maxInstances = 12;
    crowd->SearchAndSpawn();
    EXPECT_EQ(crowd->maxInstances, 6);
    // The scaled value is written back to maxInstances, so the second call halves 6, not 12.
    crowd->SearchAndSpawn();
    EXPECT_EQ(crowd->maxInstances, 3);
}

TEST_F(WorldInfoTest, AMissingGameModeAssetIsReportedAndTheSceneStillEnds) {
    rt().registerScene("Empty", [](engine::Scene&) {
        engine::GameObject::create("World_Info")
            ->addComponent<World_Info_GameMode>()
            ->gameModeAsset = "NoSuchMode";
    });
    engine::LogCapture log;
    rt().loadScene("Empty");
    rt().runFrames(5);
    EXPECT_TRUE(log.containsPart("gives no game mode"));
    EXPECT_EQ(ui::Loading::progress(), 100.0f);
    // Progress is already full here, but the screen closes only after its fade.
    support::letTheLoadingScreenFade();
    EXPECT_FALSE(ui::Loading::IsOpen());
}

}  // namespace
