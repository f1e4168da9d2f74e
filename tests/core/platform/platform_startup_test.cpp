/*
 * Follows a start from the splash scene: the manager creates the initialiser prefab, the
 * initialiser switches its content on, and the splash then counts down to the loading scene. Small
 * registered scenes and prefabs stand in for the real ones, except in the last test, which runs
 * the registered game scenes into the main scene. Time passes only as the tests run frames, so
 * waits are given as frame counts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game_mode/game_core_fixture.h"
#include "core/platform/platform_inicialization.h"
#include "core/time/schedule_manager.h"
#include "engine/world/mesh_renderer.h"
#include "ui/frontend/splashscreen.h"

using core::GameScenes;
using core::HideOnPlay;
using core::PlatformInicialization;
using core::PlatformInicializationManager;
using core::Platforms;
using core::SceneLoader;
using core::SceneType;
using core::ScheduleManager;

namespace {

class PlatformStartupTest : public GameCoreTest {
  protected:
    // A splash scene whose manager creates `initialiser`.
    void registerSplash(const std::string& initialiser, bool withSplash) {
        // Captures by value because the builder runs later, at loadScene, after this function has
        // returned.
        rt().registerScene("Splash", [initialiser, withSplash](engine::Scene&) {
            auto* object = engine::GameObject::create("Splash");
            auto* manager = object->addComponent<PlatformInicializationManager>();
            if (withSplash)
                manager->splashStart = [target = engine::Ref<ui::Splashscreen>(
                                            object->addComponent<ui::Splashscreen>())] {
                    // The reference is checked because the callback is stored and might outlive
                    // the splash component.
                    if (target) target->CountToMoveToScene();
                };
            manager->Inicializators = {"", initialiser};
        });
    }
};

TEST_F(PlatformStartupTest, TheInitialiserSwitchesItsContentOnAndThenStartsTheSplash) {
    engine::Ref<engine::GameObject> content;
    engine::Ref<engine::GameObject> child;
    // Capturing the locals by reference works because the prefab is built by loadScene further
    // down, while they are still in scope.
    rt().registerPrefab("Platform", [&](engine::GameObject& o) {
        auto* init = o.addComponent<PlatformInicialization>();
        auto* shown = engine::GameObject::create("Content");
        shown->setActive(false);
        content = engine::Ref<engine::GameObject>(shown);
        auto* gone = engine::GameObject::create("Gone");
        // The destroyed object sits before the living one, so a dead reference must be passed over
        // without ending the walk through the list.
        init->m_Content = {engine::Ref<engine::GameObject>(gone), content};
        engine::destroyImmediate(gone);
        auto* below = engine::GameObject::create("Child");
        below->transform().setParent(&o.transform());
        below->setActive(false);
        child = engine::Ref<engine::GameObject>(below);
        // Includes the children as well: "Child" is not in m_Content and is switched on only
        // through this flag.
        init->m_ChildrenOfThisObject = true;
    });
    registerSplash("Platform", true);
    engine::LogCapture log;
    rt().loadScene("Splash");
    rt().runFrames(3);
    EXPECT_TRUE(log.contains(engine::LogLevel::Debug, "CREADITO"));
    EXPECT_TRUE(content->activeSelf());
    EXPECT_TRUE(child->activeSelf());
    auto* manager = rt().findObjectOfType<PlatformInicializationManager>();
    ASSERT_EQ(manager->platformList.size(), 1u);
    // The splash's count has begun: twice the logo time later the loader takes over.
    EXPECT_EQ(SceneLoader::LoadingScene(), SceneType::NONE);
    // Twice the 4 second logo time at 60 frames a second is 480 frames, plus 2 to spare.
    rt().runFrames(static_cast<int>(2 * 4.0f * 60) + 2);
    EXPECT_EQ(SceneLoader::LoadingScene(), SceneType::MAIN);
    EXPECT_TRUE(ui::Loading::IsOpen());
}

TEST_F(PlatformStartupTest, AnAssetWithoutInitialiserStartsNothing) {
    rt().registerPrefab("Bare", [](engine::GameObject&) {});
    registerSplash("Bare", true);
    engine::LogCapture log;
    rt().loadScene("Splash");
    rt().runFrames(200);
    EXPECT_FALSE(log.contains("CREADITO"));
    EXPECT_EQ(SceneLoader::LoadingScene(), SceneType::NONE);
    // A prefab without the initialiser component is not entered in the list, which holds one entry
    // in the test above.
    EXPECT_TRUE(rt().findObjectOfType<PlatformInicializationManager>()->platformList.empty());
}

TEST_F(PlatformStartupTest, EditorOnlyObjectsAndMeshesAreHiddenWhenCreated) {
    rt().registerPrefab("EditorOnly", [](engine::GameObject& o) { o.addComponent<HideOnPlay>(); });
    // No frame is run between creation and the check, so hiding has to happen during
    // instantiation.
    engine::GameObject* object = rt().instantiate("EditorOnly");
    EXPECT_FALSE(object->activeSelf());
    rt().registerPrefab("EditorMesh", [](engine::GameObject& o) {
        o.addComponent<engine::MeshRenderer>();
        o.addComponent<core::HideMeshOnPlay>();
    });
    engine::GameObject* marker = rt().instantiate("EditorMesh");
    // The mesh variant switches off just the renderer; the object stays active, so its other
    // components can go on working.
    EXPECT_TRUE(marker->activeSelf());
    EXPECT_FALSE(marker->getComponent<engine::MeshRenderer>()->enabled());
    EXPECT_FALSE(Platforms::Initialized());
    EXPECT_EQ(Platforms::GetMyName(), "");
}

// The executable's own start: the splash, the loading scene, then the main scene.
TEST_F(PlatformStartupTest, TheGameStartsFromTheSplashIntoTheMainScene) {
    GameScenes::registerAll(rt());
    engine::LogCapture log;
    // The first registered scene is the start scene, so the order used by registerAll matters.
    rt().loadScene(rt().sceneNames().front());
    // The splash hands over twice its logo time after the initialiser's call.
    ASSERT_TRUE(runUntil([&] { return gameLoaded(); }, static_cast<int>(2 * 4.0f * 60) + 600));
    EXPECT_EQ(rt().activeScene()->name(), "Main");
    EXPECT_EQ(SceneLoader::ActualScene(), SceneType::MAIN);
    // The title starts no clock.
    EXPECT_FALSE(ScheduleManager::Instance);
    // The title opens its menu screen, whose canvas this bare start has no asset for.
    std::vector<std::string> unexpected;
    // Finding the text at position 0 means the line starts with it; errors that merely mention it
    // further on still count.
    for (const std::string& line : errors(log))
        if (line.rfind("Cannot instantiate Canvas/", 0) != 0) unexpected.push_back(line);
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty vector.
    EXPECT_TRUE(unexpected.empty()) << unexpected.front();
}

}  // namespace
