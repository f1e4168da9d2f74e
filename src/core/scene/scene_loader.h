#pragma once

#include <functional>
#include <map>
#include <string>

#include "core/scene/scene_type.h"
#include "core/scene/ts_scenes.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"

namespace core {

// The class-wide scene switcher. Every change of scene goes through the loading scene, which
// releases the assets no longer in use and then loads the target in the background.
class SceneLoader {
  public:
    // The current scene type. While it is NONE it is taken once from the active scene's name.
    static SceneType ActualScene();
    // The scene the loading scene is to load next.
    static SceneType LoadingScene() { return s_LoadingScene; }

    // The scene of a type in this build; none for a type this build lacks.
    static const SceneHandle* GetScene(SceneType type);
    static SceneType GetSceneTypeFromSceneName(const std::string& sceneName);

    // Switches to `level` through the loading scene (`ignoreMother` has no effect).
    static void LoadScene(SceneType level, bool ignoreMother = false);
    // Called by the loading scene: starts the load of the target.
    static void LoadSceneDescarga();
    // A background additive load; none while the same scene is still loading.
    static engine::AsyncOperationPtr LoadSceneAdditive(const std::string& sceneName);
    static void OnAdditiveSceneCompleted(const std::string& sceneName,
                                         const engine::AsyncOperationPtr& operation);
    static bool IsHome();
    static bool IsHome(SceneType type);
    // Loads the club's current house scene.
    static void LoadCEOHouse();

    // Forgets the current scene, the target and the pending additive loads (tests).
    static void resetForTesting();
    // Takes the scene type as current without loading anything (tests).
    static void setActualSceneForTesting(SceneType type) { s_ActualScene = type; }

  private:
    static void loadSteps(SceneType level);
    // The game-over watcher refuses the journey (never without a watcher).
    static bool journeyEndsTheGame();
    // The target is missing: the player lands in the main menu instead.
    static void fallBackToMain();

    static inline SceneType s_ActualScene = SceneType::NONE;
    static inline SceneType s_LoadingScene = SceneType::NONE;
    static inline std::map<std::string, engine::AsyncOperationPtr> s_additiveLoadingScenes;
};

// The component of the loading scene: it starts the load of the target before its first frame.
class SceneLoaderDescarga : public engine::Component {
  public:
    void start() override;
};

}  // namespace core
