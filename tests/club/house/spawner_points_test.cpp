#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "club/house/house_scenes.h"
#include "club/house/member_presence_ports.h"
#include "club/house/staff_ports.h"
#include "core/scene/scene_loader.h"
#include "data/ports/social_npc_ports.h"
#include "engine/core/log.h"
#include "spawner_fixture.h"

using house::GameMode_SpawnerManager;
using house::NPCSpawnPoint;

namespace {

// The flags of the ordered points: "M" must-fill, "S" special anchor, "-" neither.
std::string flagsOf(const GameMode_SpawnerManager& spawner) {
    std::string out;
    for (const auto& point : spawner.m_npcSpawnPoints) {
        std::string flags =
            std::string(point->AllwaysSetNPC ? "M" : "") + (point->specialAnchor ? "S" : "");
        out += (flags.empty() ? "-" : flags) + " ";
    }
    return out;
}

}  // namespace

TEST_F(SpawnerTest, PointsComeMustFillFirstThenSpecialAnchorsThenTheRest) {
    npcPoint("Plain_1", false, false);
    npcPoint("Special", false, true);
    npcPoint("Must", true, false);
    npcPoint("Plain_2", false, false);
    npcPoint("Must_Special", true, true);
    spawner->InitSpawnPoints();
    EXPECT_EQ(flagsOf(*spawner), "MS M S - - ");
    EXPECT_EQ(spawner->GetTotalSpawnPointNumber(), 5);
    EXPECT_EQ(spawner->GetMustFillSpawnPointNumber(), 2);

    // Asked for by no character, the first free point is handed out and stays free.
    NPCSpawnPoint* first = spawner->GetFreeNPCSpawnPoint(nullptr, false);
    EXPECT_EQ(spawner->GetFreeNPCSpawnPoint(nullptr, false), first);
    EXPECT_TRUE(first->IsFree());

    // A character holds one point at a time; the next one gets the next point.
    house::SocialNPCController* a = social(spawner->SpawnNPC(1, nullptr));
    house::SocialNPCController* b = social(spawner->SpawnNPC(2, nullptr));
    EXPECT_EQ(spawner->GetFreeNPCSpawnPoint(a, false), first);
    EXPECT_EQ(spawner->GetFreeNPCSpawnPoint(a, false), first);
    NPCSpawnPoint* second = spawner->GetFreeNPCSpawnPoint(b, false);
    EXPECT_NE(second, first);
    EXPECT_TRUE(second->HasNPC(b));
    spawner->ReleaseNPCSpawnPoint(a);
    EXPECT_TRUE(first->IsFree());
}

// Followers stand at the follower points in turn, back to the first after the last; without
// follower points they stand at the player point.
TEST_F(SpawnerTest, FollowersShareAndCycleTheFollowerPoints) {
    struct Case {
        std::vector<int> followers;
        int followerPoints;
        std::vector<int> pointOf;  // per follower: the follower point's index, -1 the player's
    };
    for (const Case& c :
         {Case{{1, 2}, 1, {0, 0}}, Case{{1, 2, 3}, 2, {0, 1, 0}}, Case{{4}, 0, {-1}}}) {
        SCOPED_TRACE(c.followerPoints);
        spawner = engine::GameObject::create("Spawner")->addComponent<GameMode_SpawnerManager>();
        engine::Transform* player = playerPoint({10, 0, 0});
        std::vector<engine::Transform*> points;
        for (int i = 0; i < c.followerPoints; ++i)
            points.push_back(followerPoint(player, {static_cast<float>(i + 1), 0, 1}));
        GameMode_SpawnerManager::NPCsFollowingPlayer = c.followers;

        startSpawner();
        for (size_t i = 0; i < c.followers.size(); ++i) {
            engine::Transform* npc = spawner->SpawnNPC(c.followers[i], nullptr);
            ASSERT_NE(npc, nullptr);
            engine::Transform* expected = c.pointOf[i] < 0 ? player : points[c.pointOf[i]];
            EXPECT_EQ(npc->position(), expected->position()) << c.followers[i];
        }
        EXPECT_EQ(spawner->GetallNPCSpawnedByMe(), c.followers);

        for (const auto& npc : spawner->spawnedNPCs)
            if (npc) engine::destroy(&npc->gameObject());
        engine::destroy(&spawner->gameObject());
        engine::destroy(&player->gameObject());
        engine::Runtime::get().frame();
    }
}

TEST_F(SpawnerTest, MeetingsWaitForTheirSceneAndCountWithTheFollowers) {
    playerPoint();
    GameMode_SpawnerManager::NPCsFollowingPlayer = {1, 2};
    EXPECT_FALSE(GameMode_SpawnerManager::MaxNPCToMeetAt());

    // Elsewhere: recorded once; a second one for the same character is refused.
    engine::LogCapture log;
    spawner->PrepareNPCToMeetAt(3, core::SceneType::HOME);
    spawner->PrepareNPCToMeetAt(3, core::SceneType::MAIN);
    EXPECT_TRUE(log.contains("Ya ha quedado con este tio!"));
    EXPECT_EQ(GameMode_SpawnerManager::NPCsMeetingPlayerAt,
              (std::map<int, core::SceneType>{{3, core::SceneType::HOME}}));
    EXPECT_TRUE(GameMode_SpawnerManager::MaxNPCToMeetAt());
    EXPECT_FALSE(spawner->NPCOnScreen(3));

    // Here: the character comes at once, neither recorded nor counted as brought in.
    const core::SceneType here = core::SceneLoader::ActualScene();
    spawner->PrepareNPCToMeetAt(4, here);
    EXPECT_TRUE(spawner->NPCOnScreen(4));
    EXPECT_EQ(GameMode_SpawnerManager::NPCsMeetingPlayerAt.size(), 1u);
    EXPECT_TRUE(spawner->GetallNPCSpawnedByMe().empty());

    // A start-up in another scene drops the meeting with an error; one for this scene places
    // the character beside the player.
    GameMode_SpawnerManager::NPCsFollowingPlayer.clear();
    GameMode_SpawnerManager::NPCsMeetingPlayerAt[5] = here;
    startSpawner();
    EXPECT_TRUE(
        log.contains("No has ido a la escena donde habías quedado, alguien se va a enfadar..."));
    EXPECT_TRUE(GameMode_SpawnerManager::NPCsMeetingPlayerAt.empty());
    EXPECT_FALSE(spawner->NPCOnScreen(3));
    EXPECT_TRUE(spawner->NPCOnScreen(5));
    EXPECT_EQ(spawner->GetallNPCSpawnedByMe(), std::vector<int>{5});
}

// Without a player point nothing is placed and the meetings wait for a later start-up.
TEST_F(SpawnerTest, AStartUpWithoutAPlayerPointKeepsTheMeetings) {
    GameMode_SpawnerManager::NPCsFollowingPlayer = {1};
    GameMode_SpawnerManager::NPCsMeetingPlayerAt[2] = core::SceneType::HOME;
    startSpawner();
    EXPECT_FALSE(spawner->NPCOnScreen(1));
    EXPECT_EQ(GameMode_SpawnerManager::NPCsMeetingPlayerAt.size(), 1u);
}

// The visitors, the members and the staff all leave through the spawner's exit point.
TEST_F(SpawnerTest, EveryCharacterLeavesThroughTheSpawnersExitPoint) {
    auto exits = [] {
        return std::vector<engine::Transform*>{house::socialNPCSpawner().GetExitAnchor(),
                                               house::sceneExit().GetExitAnchor(),
                                               house::staffBody().GetExitAnchor()};
    };
    engine::LogCapture log;
    spawner->InitSpawnPoints();
    EXPECT_EQ(exits(), std::vector<engine::Transform*>(3, nullptr));

    engine::Transform* exit =
        taggedPoint("Exit", GameMode_SpawnerManager::kSceneExitTag, {0, 0, -15});
    spawner->InitSpawnPoints();
    EXPECT_EQ(exits(), std::vector<engine::Transform*>(3, exit));
    EXPECT_FALSE(log.contains("NOT BUILT: GameMode_SpawnerManager.GetExitAnchor"));
}

// A house gives the spawner the manager's point with two follower points beside it, the exit
// and the visitors' points, the must-fill ones first.
TEST_F(SpawnerTest, AHouseHasThePlayerFollowerExitAndVisitorPoints) {
    house::buildHouseContent(house::houseSceneNames().front());
    spawner->InitSpawnPoints();
    engine::Transform* player = spawner->CalculatePlayerSpawnPoint();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(GameMode_SpawnerManager::GetFollowingSpawnPoints(player).size(), 2u);
    EXPECT_NE(spawner->GetExitAnchor(), nullptr);
    ASSERT_GT(spawner->GetTotalSpawnPointNumber(), spawner->GetMustFillSpawnPointNumber());
    EXPECT_GT(spawner->GetMustFillSpawnPointNumber(), 0);
    EXPECT_TRUE(spawner->m_npcSpawnPoints.front()->AllwaysSetNPC);
}

// Sending the brought characters away keeps the player's lover who is on screen; a lover gone
// from the scene, or a romance spelled otherwise, keeps no one.
TEST_F(SpawnerTest, SendingTheBroughtCharactersAwayKeepsTheLoverOnScreen) {
    load(tableSection("NPC_Relation", {"id", "Relation", "Romance"},
                      {{"1", "Amigo", "novios"},
                       {"3", "Amigo", "Novios"},
                       {"4", "Amigo", "Novios"},
                       {"5", "Conocido", "Nada"}}));
    // Characters act only while the game has a player.
    mode->setPlayer(engine::GameObject::create("Player")->addComponent<RecordingPlayer>());
    playerPoint();
    GameMode_SpawnerManager::NPCsFollowingPlayer = {1, 2, 3, 4, 5};
    startSpawner();
    // The second lover and one stranger have already left the scene.
    for (int gone : {4, 5})
        spawner->RemoveNPC(social(spawner->GetNPCByID(gone)));
    engine::Runtime::get().frame();

    spawner->SendNPCsOutOftheScene();
    engine::Runtime::get().frame();

    EXPECT_EQ(spawner->GetallNPCSpawnedByMe(), std::vector<int>{3});
    EXPECT_TRUE(spawner->NPCOnScreen(3));
    EXPECT_FALSE(spawner->NPCOnScreen(1));
    EXPECT_FALSE(spawner->NPCOnScreen(2));
    // Those sent away stop following; the lovers and the absent stranger are left as they were.
    EXPECT_EQ(GameMode_SpawnerManager::NPCsFollowingPlayer, (std::vector<int>{3, 4, 5}));
}
