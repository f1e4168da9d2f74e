/*
 * Checks the object pool through whole cycles of Get and Return in a running game world: an object
 * handed out is switched on and has no parent, and one given back is switched off, hung under the
 * pool and listed as idle. Objects are matched by a family name taken from the asset or from a
 * clone's own name, so a foreign clone can be reused too. Timed returns are driven by stepping
 * frames by hand. The last tests cover the spawner, whose object goes back to the pool, and the
 * effect set.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/game_mode/game_core_fixture.h"
#include "core/pool/game_object_pool.h"
#include "core/pool/spawn_game_object.h"
#include "engine/core/assets.h"
#include "engine/core/log.h"

using core::GameObjectPool;
using core::GameObjectPool_Item;
using engine::GameObject;

namespace {

class GameObjectPoolTest : public GameCoreTest {
  protected:
    // The trailing blank matters: the tests expect the family "Cup" from it, so a pool that did
    // not trim names would fail them.
    std::shared_ptr<engine::TemplateAsset> cup = engine::TemplateAsset::empty("Cup ");

    bool idle(GameObject* object) {
        // Entries can be empty, hence the null test; objects are matched by address.
        for (const auto& entry : GameObjectPool::Instance()->gameObjectPool)
            if (entry && &entry->gameObject() == object) return true;
        return false;
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i)
            rt().frame();
    }
};

TEST_F(GameObjectPoolTest, ThePoolStandsBelowTheWorldAndSurvivesSceneLoads) {
    GameObjectPool* pool = GameObjectPool::Instance();
    EXPECT_EQ(pool->gameObject().name(), "Code_GameObjectPool");
    EXPECT_FLOAT_EQ(pool->transform().position().y, -1000);
    EXPECT_EQ(GameObjectPool::Instance(), pool);
    EXPECT_EQ(pool->gameObject().scene(), rt().persistentScene());
}

TEST_F(GameObjectPoolTest, FamiliesAreTrimmedNamesWithoutClone) {
    EXPECT_EQ(GameObjectPool::familyOf(" Cup "), "Cup");
    struct Case {
        const char* name;
        const char* family;
    };
    // Blanks left once the clone marks are gone are trimmed too: "Cup (Clone)(Clone)" becomes "Cup
    // ", then "Cup".
    for (Case c : {Case{"Cup(Clone)", "Cup"}, Case{"Cup (Clone)(Clone)", "Cup"}, Case{"Cup", "Cup"},
                   Case{"(Clone)", ""}})
        EXPECT_EQ(GameObjectPool::familyOfObject(c.name), c.family) << c.name;
}

TEST_F(GameObjectPoolTest, AReturnedObjectIsHandedOutAgain) {
    EXPECT_EQ(GameObjectPool::Get(std::shared_ptr<engine::TemplateAsset>(), {}, 0), nullptr);
    GameObject* first = GameObjectPool::Get(cup, {1, 2, 3}, 0);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->getComponent<GameObjectPool_Item>()->poolFamily, "Cup");
    EXPECT_FLOAT_EQ(first->transform().position().z, 3);
    first->transform().setRotation(engine::Quat::euler(0, 90, 0));

    GameObjectPool::Return(first);
    EXPECT_TRUE(idle(first));
    EXPECT_FALSE(first->activeSelf());
    EXPECT_EQ(first->transform().parent(), &GameObjectPool::Instance()->transform());
    EXPECT_FLOAT_EQ(first->transform().localPosition.y, 0);

    GameObject* again = GameObjectPool::Get(cup, {5, 0, 0}, 0);
    EXPECT_EQ(again, first);
    EXPECT_TRUE(again->activeSelf());
    EXPECT_EQ(again->transform().parent(), nullptr);
    EXPECT_FLOAT_EQ(again->transform().position().x, 5);
    EXPECT_FALSE(idle(again));
}

TEST_F(GameObjectPoolTest, AForeignCloneJoinsItsAssetsFamily) {
    GameObject* stray = GameObject::create("Cup(Clone)");
    GameObjectPool::Return(stray);
    EXPECT_EQ(GameObjectPool::Get(cup, {}, 0), stray);
    EXPECT_EQ(GameObjectPool::Get(engine::TemplateAsset::empty("Plate"), {}, 0)->name(),
              "Plate(Clone)");
}

TEST_F(GameObjectPoolTest, ASecondReturnIsIgnored) {
    GameObject* cupObject = GameObjectPool::Get(cup, {}, 0);
    GameObjectPool::Return(cupObject);
    GameObjectPool::Return(cupObject);
    // A second entry here would let the two Gets below hand the same object out twice.
    EXPECT_EQ(GameObjectPool::Instance()->gameObjectPool.size(), 1u);
    GameObject* one = GameObjectPool::Get(cup, {}, 0);
    GameObject* two = GameObjectPool::Get(cup, {}, 0);
    EXPECT_NE(one, two) << "one object handed to two users";
}

TEST_F(GameObjectPoolTest, DestroyedIdleObjectsAreSkipped) {
    GameObject* gone = GameObjectPool::Get(cup, {}, 0);
    GameObjectPool::Return(gone);
    // Destroyed while idle, so its entry may still be in the list; Get has to pass over it and
    // give a live object.
    engine::destroyImmediate(gone);
    GameObject* fresh = GameObjectPool::Get(cup, {}, 0);
    ASSERT_TRUE(fresh);
    EXPECT_TRUE(fresh->activeSelf());
}

TEST_F(GameObjectPoolTest, ATimedReturnComesAfterItsDelayUnlessTheObjectIsSwitchedOff) {
    rt().frame();  // a first frame sets the frame time
    GameObject* timed = GameObjectPool::Get(cup, {}, 2);
    // A delay of 2 must run out between 115 and 125 frames, which fits about 60 frames a second: 2
    // x 60 = 120.
    frames(115);
    EXPECT_FALSE(idle(timed));
    frames(10);
    EXPECT_TRUE(idle(timed));

    GameObject* cancelled = GameObjectPool::Get(cup, {}, 2);
    frames(60);
    // Switching the object off drops the pending return: 260 frames pass in all, well beyond the
    // delay, and it is still not idle.
    cancelled->setActive(false);
    frames(200);
    EXPECT_FALSE(idle(cancelled));

    // A delay of 0 means no timed return, not an immediate one.
    GameObject* kept = GameObjectPool::Get(engine::TemplateAsset::empty("Plate"), {}, 0);
    frames(300);
    EXPECT_FALSE(idle(kept));
    EXPECT_TRUE(kept->activeSelf());
}

TEST_F(GameObjectPoolTest, ASpawnerPutsItsObjectUnderItselfAndGivesItBack) {
    rt().registerPrefab("Cup", [](GameObject&) {});
    GameObject* holder = GameObject::create("Holder");
    holder->transform().setPosition({4, 0, 0});
    auto* spawner = holder->addComponent<core::SpawnGameObject>();
    // Registered as "Cup" but asked for with a folder in front; the spawn must still find it.
    spawner->gameObjectPrefab = "Props/Cup";
    rt().frame();
    GameObject* spawned = spawner->objectInstance.get();
    ASSERT_TRUE(spawned);
    EXPECT_EQ(spawned->transform().parent(), &holder->transform());
    EXPECT_FLOAT_EQ(spawned->transform().position().x, 4);
    spawner->ReturnOrDestroychildren();
    EXPECT_TRUE(idle(spawned));
    EXPECT_FALSE(spawner->objectInstance);

    engine::LogCapture log;
    spawner->gameObjectPrefab = "Props/Nothing";
    EXPECT_EQ(spawner->Spawn(), nullptr);
    EXPECT_TRUE(log.contains("SpawnGameObject-> gameObjectPrefab is null, spawning NOTHING!"));
}

TEST_F(GameObjectPoolTest, AnEffectSetEndsWithItsRoot) {
    GameObject* root = GameObject::create("Effects");
    core::FXSet set(root);
    EXPECT_TRUE(set.IsEnabled());
    set.DisableAll();
    rt().frame();
    EXPECT_FALSE(set.IsEnabled());
}

}  // namespace
