#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/contents_version.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/scene.h"

namespace engine {

class Backend;

struct RoutineTask {
    RoutineHandle id = 0;
    Component* owner = nullptr;
    Routine root;
    std::coroutine_handle<> leaf;
    WaitKind wait = WaitKind::NextFrame;
    double target = 0;
    int64_t fromFrame = 0;
    std::function<bool()> predicate;
    bool finished = false;
    bool dead = false;
    bool running = false;
};

using SceneBuilder = std::function<void(Scene&)>;
using PrefabBuilder = std::function<void(GameObject&)>;

// The running engine: objects, scenes, the frame loop, routines and time.
class Runtime {
  public:
    static Runtime& get();
    // Destroys everything and starts afresh (tests call it between cases).
    static void reset();

    // One frame: input, starts, updates, routines, late updates, end of frame, destruction.
    void frame();
    void runFrames(int count);
    // Headless runs step with a fixed delta; none measures real time.
    void setFixedDelta(std::optional<float> delta) { fixedDelta_ = delta; }
    std::optional<float> fixedDelta() const { return fixedDelta_; }
    void setBackend(Backend* backend) { backend_ = backend; }
    Backend* backend() const { return backend_; }
    void requestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    // Calls onApplicationQuit on every component.
    void applicationQuit();
    // An action run once at the end of the current frame.
    void atEndOfFrame(std::function<void()> action);
    bool inFrame() const { return inFrame_; }

    // Scenes: builders registered by name; the first registered gets build index 0.
    void registerScene(const std::string& name, SceneBuilder builder);
    bool hasScene(const std::string& name) const;
    std::vector<std::string> sceneNames() const;
    void loadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    AsyncOperationPtr loadSceneAsync(const std::string& name,
                                     LoadSceneMode mode = LoadSceneMode::Single);
    // The scene at that build index; none (with an error) when the build has no such index.
    AsyncOperationPtr loadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    AsyncOperationPtr unloadSceneAsync(const std::string& name);
    // Releases, at the end of the operation, the loaded assets that nothing holds any more.
    AsyncOperationPtr unloadUnusedAssets();
    Scene* activeScene() const { return activeScene_; }
    void setActiveScene(Scene* scene) { activeScene_ = scene; }
    Scene* sceneByName(const std::string& name) const;
    std::vector<Scene*> loadedScenes() const;
    Scene* persistentScene() { return persistent_.get(); }
    int addSceneLoadedListener(std::function<void(Scene&, LoadSceneMode)> listener);
    void removeSceneLoadedListener(int handle);

    // Prefabs: builder functions registered by name.
    void registerPrefab(const std::string& name, PrefabBuilder builder);
    bool hasPrefab(const std::string& name) const;
    // A new object "<name>(Clone)" made by the prefab's builder; none when no such prefab.
    GameObject* instantiate(const std::string& prefab, Transform* parent = nullptr);

    // Object queries across the loaded scenes, in the order the objects were made. The answer
    // for a class is kept until the contents version moves: every change that can alter it
    // (an object or component made, destroyed, switched, moved, a scene loaded) moves it.
    template <class T>
    T* findObjectOfType(bool includeInactive = false) const {
        const std::vector<T*>& found = foundOfType<T>(includeInactive);
        return found.empty() ? nullptr : found.front();
    }
    template <class T>
    std::vector<T*> findObjectsOfType(bool includeInactive = false) const {
        return foundOfType<T>(includeInactive);
    }
    std::vector<GameObject*> objectsInOrder() const;
    size_t objectCount() const { return objects_.size(); }

    // Time.
    float deltaTime() const { return deltaTime_; }
    float unscaledDeltaTime() const { return unscaledDelta_; }
    float timeScale() const { return timeScale_; }
    void setTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
    double time() const { return time_; }
    double unscaledTime() const { return unscaledTime_; }
    double realtimeSinceStartup() const;
    double timeSinceLevelLoad() const { return time_ - levelLoadTime_; }
    int64_t frameCount() const { return frameCount_; }

    // Routines (components use startRoutine/stopRoutine).
    RoutineHandle startRoutine(Component* owner, Routine routine);
    void stopRoutine(RoutineHandle handle);
    void stopAllRoutines(Component* owner);
    size_t activeRoutineCount() const;
    RoutineTask* currentTask() const { return currentTask_; }

    // Lifecycle plumbing used by GameObject and Component.
    GameObject* createObject(const std::string& name, Scene* scene);
    void attachComponent(GameObject& object, std::unique_ptr<Component> component);
    void requestDestroy(GameObject* object);
    void requestDestroy(Component* component);
    void destroyNow(GameObject* object);
    void setObjectActive(GameObject& object, bool active);
    void setComponentEnabled(Component& component, bool enabled);
    void markDontDestroyOnLoad(GameObject* object);
    void reparent(Transform& child, Transform* parent);

    ~Runtime();

  private:
    template <class T>
    const std::vector<T*>& foundOfType(bool includeInactive) const {
        struct Found {
            bool filled = false;
            std::uint64_t version = 0;
            std::vector<T*> list;
        };
        static Found found[2];
        Found& f = found[includeInactive ? 1 : 0];
        if (!f.filled || f.version != contentsVersion()) {
            f.list.clear();
            for (auto* o : objectsInOrder())
                if (includeInactive || o->activeInHierarchy())
                    for (auto* c : o->getComponents<T>())
                        if (includeInactive || c->enabled()) f.list.push_back(c);
            f.filled = true;
            f.version = contentsVersion();
        }
        return f.list;
    }

    Runtime();

    struct SceneEntry {
        std::string name;
        int buildIndex;
        SceneBuilder builder;
    };
    struct PendingLoad {
        std::string name;
        LoadSceneMode mode;
        AsyncOperationPtr op;
        int framesWaited = 0;
        bool unload = false;
        bool assetsOnly = false;
    };

    void beginConstruction();
    void endConstruction();
    void activateTree(GameObject& object);
    void deactivateTree(GameObject& object);
    void awakeAndEnable(Component& c);
    void disableComponent(Component& c);
    void destroyComponentNow(Component& c);
    void destroyObjectNow(GameObject& object);
    void performLoad(const std::string& name, LoadSceneMode mode);
    void performUnload(Scene* scene);
    void stepPendingLoads();
    void resumeRoutines(bool endOfFramePhase);
    void resumeTask(RoutineTask& task);
    void sweepRoutines();
    void flushDestroyed();
    void advanceTime();

    // The components a frame walks, kept between frames and rebuilt at the start of the first
    // frame after an object or component is added, removed, enabled, disabled or moved. Each
    // pass has its own list, without the components whose class leaves that call empty.
    struct FrameEntry {
        Component* component;
        const LifeToken* life;  // kept readable by FrameComponents::lives
    };
    struct FrameComponents {
        std::vector<FrameEntry> all;  // the start pass
        std::vector<FrameEntry> updates;
        std::vector<FrameEntry> lateUpdates;
        std::vector<std::shared_ptr<LifeToken>> lives;
        std::uint64_t structureVersion = 0;
    };
    void collectFrameComponents(FrameComponents& out) const;
    void frameComponentsChanged() { frameComponentsDirty_ = true; }
    void structureChanged() {
        ++structureVersion_;
        frameComponentsDirty_ = true;
    }
    void runStarts(FrameComponents& list, bool nested);
    template <class Call, class Skips>
    void runPass(std::vector<FrameEntry>& list, std::uint64_t version, Call call, Skips skips);
    FrameComponents frameComponents_;
    // Bumped whenever something is destroyed, activated, deactivated or moved: a listed
    // component may then be gone or inactive.
    std::uint64_t structureVersion_ = 0;
    bool frameComponentsDirty_ = true;
    // Some listed component may still need its start call.
    bool startPending_ = true;

    std::list<std::unique_ptr<GameObject>> objects_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::unique_ptr<Scene> persistent_;
    Scene* activeScene_ = nullptr;
    std::map<std::string, SceneEntry> sceneRegistry_;
    std::vector<std::string> sceneOrder_;
    std::map<std::string, PrefabBuilder> prefabs_;
    std::vector<PendingLoad> pendingLoads_;
    std::vector<PendingLoad> deferredSyncLoads_;
    std::map<int, std::function<void(Scene&, LoadSceneMode)>> sceneLoadedListeners_;
    int nextListener_ = 1;

    std::vector<GameObject*> destroyObjects_;
    std::vector<Component*> destroyComponents_;
    std::vector<std::function<void()>> endOfFrameActions_;

    int constructionDepth_ = 0;
    std::vector<Ref<Component>> pendingAwake_;

    std::list<std::unique_ptr<RoutineTask>> tasks_;
    RoutineHandle nextRoutine_ = 1;
    RoutineTask* currentTask_ = nullptr;

    Backend* backend_ = nullptr;
    std::optional<float> fixedDelta_;
    bool quitRequested_ = false;
    bool inFrame_ = false;
    bool endOfFramePhase_ = false;
    float deltaTime_ = 0;
    float unscaledDelta_ = 0;
    float timeScale_ = 1;
    double time_ = 0;
    double unscaledTime_ = 0;
    double fixedRealtime_ = 0;
    double levelLoadTime_ = 0;
    int64_t frameCount_ = 0;
    std::chrono::steady_clock::time_point startup_;
    std::chrono::steady_clock::time_point lastFrame_;
    bool hadFrame_ = false;
};

}  // namespace engine
