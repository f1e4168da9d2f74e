/*
 * Runs the game world: it owns the scenes, the objects, the builders and the running routines, and
 * takes them through each frame in a fixed order. The clock, input and asynchronous loads come
 * first, then starts, updates, waiting routines, late updates and end-of-frame work; scene loads
 * and destructions asked for along the way come after those, before presenting. Construction
 * brackets hold back awakes until a scene or prefab is complete. Destruction runs the callbacks
 * first and frees memory last, and version counters tell the cached frame lists and outside
 * readers that something changed.
 */
#include "engine/core/runtime.h"

#include <algorithm>
#include <iterator>
#include <list>
#include <unordered_map>

#include "engine/core/assets.h"
#include "engine/core/backend.h"
#include "engine/core/background_files.h"
#include "engine/core/contents_version.h"
#include "engine/core/log.h"
#include "engine/core/runtime_hooks.h"

namespace engine {
namespace {

std::unique_ptr<Runtime>& instance() {
    static std::unique_ptr<Runtime> runtime;
    return runtime;
}

constexpr float kMaxDelta = 1.0f / 3.0f;

// Where each living object sits in its runtime's list, so destroying one needs no search of
// every object (closing a screen destroys thousands of them among tens of thousands).
using HeldObjects = std::list<std::unique_ptr<GameObject>>;
// Shared by every runtime, since two exist for a moment during reset(). An entry must leave before
// its object is freed, or a new object at the same address could meet a stale iterator.
std::unordered_map<const GameObject*, HeldObjects::iterator>& heldAt() {
    static std::unordered_map<const GameObject*, HeldObjects::iterator> at;
    return at;
}

}  // namespace

// --- Scene / AsyncOperation ---

std::vector<GameObject*> Scene::rootGameObjects() const {
    // Scans the objects of the whole runtime, so the cost grows with the world and not with this
    // scene.
    std::vector<GameObject*> out;
    for (auto* o : Runtime::get().objectsInOrder())
        if (o->scene() == this && !o->transform().parent()) out.push_back(o);
    return out;
}

// A callback added after completion runs at once, inside this call; an earlier one is kept until
// stepPendingLoads completes the operation.
void AsyncOperation::onCompleted(std::function<void()> callback) {
    if (done_)
        callback();
    else
        completed_.push_back(std::move(callback));
}

namespace {

// Kept outside Runtime so that it goes on counting across reset(): a version remembered from the
// old world does not come round again in the new one.
std::uint64_t g_contentsVersion = 0;

void contentsChanged() {
    ++g_contentsVersion;
}

}  // namespace

std::uint64_t contentsVersion() {
    return g_contentsVersion;
}

// --- Runtime ---

Runtime& Runtime::get() {
    auto& rt = instance();
    if (!rt) rt.reset(new Runtime());
    return *rt;
}

void Runtime::reset() {
    // Files still being written belong to the world being torn down.
    background_files::finishAll();
    // While the old runtime is torn down, get() already answers with the new one.
    std::unique_ptr<Runtime> old = std::move(instance());
    instance().reset(new Runtime());
    old.reset();
    AssetStore::reset();
    // Input, the render target, the light and lightmap settings, the immediate GUI.
    runtime_hooks::runResets();
}

Runtime::Runtime() {
    contentsChanged();
    startup_ = std::chrono::steady_clock::now();
    lastFrame_ = startup_;
    // The persistent scene is not put in scenes_, so a Single load, which unloads what that list
    // holds, passes over its objects. It is marked loaded because objectsInOrder() leaves out
    // objects of unloaded scenes.
    persistent_ = std::make_unique<Scene>("DontDestroyOnLoad", -1);
    persistent_->loaded_ = true;
    scenes_.push_back(std::make_unique<Scene>("Init", -1));
    scenes_.back()->loaded_ = true;
    activeScene_ = scenes_.back().get();
}

Runtime::~Runtime() {
    contentsChanged();
    // Coroutine frames go first, while the components and objects their locals may refer to still
    // exist. No onDisable or onDestroy runs on this path.
    tasks_.clear();
    for (auto& o : objects_) {
        // The life flags are cleared in a pass of their own before any object is freed, so code
        // run by the destructors finds the whole world already gone.
        for (auto& c : o->components_)
            c->life_->alive = false;
        o->life_->alive = false;
        heldAt().erase(o.get());
    }
    objects_.clear();
}

double Runtime::realtimeSinceStartup() const {
    // With a fixed delta, real time is the sum of the frame steps, so realSeconds() waits take the
    // same number of frames on every run.
    if (fixedDelta_) return fixedRealtime_;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - startup_).count();
}

void Runtime::advanceTime() {
    float delta;
    if (fixedDelta_) {
        delta = *fixedDelta_;
        fixedRealtime_ += delta;
    } else {
        auto now = std::chrono::steady_clock::now();
        // The first frame has no earlier one to measure from, so its delta is 0.
        delta = hadFrame_ ? std::chrono::duration<float>(now - lastFrame_).count() : 0.0f;
        lastFrame_ = now;
        // A long stall is cut, not made up later, because lastFrame_ has already moved on. A 2 s
        // stall at time scale 0.5 adds about 0.333 s of unscaled time and 0.167 s of game time. A
        // fixed delta is not cut.
        delta = std::min(delta, kMaxDelta);
    }
    hadFrame_ = true;
    ++frameCount_;
    unscaledDelta_ = delta;
    deltaTime_ = delta * timeScale_;
    time_ += deltaTime_;
    unscaledTime_ += delta;
}

void Runtime::frame() {
    // A frame run from inside a frame walks a list of its own.
    const bool nested = inFrame_;
    inFrame_ = true;
    if (!nested) background_files::deliverFinished();
    advanceTime();
    if (backend_) backend_->pollEvents();
    // Input takes the events the back end read.
    runtime_hooks::runFrameStarts();
    stepPendingLoads();

    // Changes made during this frame rebuild the list for the next one; this frame keeps the
    // list it started with (its entries read as gone once their component is destroyed).
    FrameComponents snapshot;
    if (nested) {
        collectFrameComponents(snapshot);
    } else {
        if (frameComponentsDirty_) {
            collectFrameComponents(frameComponents_);
            frameComponentsDirty_ = false;
            // A rebuilt list may hold components that have not started, so the start pass must
            // look through it again.
            startPending_ = true;
        }
        // The list is moved out for the length of the frame and handed back at the end only if
        // nothing marked it dirty. Entries dropped by the passes thus stay dropped until the next
        // rebuild.
        snapshot = std::move(frameComponents_);
        frameComponents_ = {};
    }

    runStarts(snapshot, nested);
    runPass(
        snapshot.updates, snapshot.structureVersion, [](Component& c) { c.update(); },
        [](const Component& c) { return c.skipsUpdate_; });
    // Routines resume between the two passes: they see what this frame's updates did, and late
    // updates see what the routines did.
    resumeRoutines(false);
    runPass(
        snapshot.lateUpdates, snapshot.structureVersion, [](Component& c) { c.lateUpdate(); },
        [](const Component& c) { return c.skipsLateUpdate_; });

    endOfFramePhase_ = true;
    resumeRoutines(true);
    // Taken out before running, so an action that queues another one leaves it for the next end of
    // frame instead of lengthening this loop.
    auto actions = std::move(endOfFrameActions_);
    endOfFrameActions_.clear();
    for (auto& a : actions)
        a();
    endOfFramePhase_ = false;

    // Loads asked for by callbacks run here, once the passes over components are over, since a
    // Single load destroys the objects those passes walk. A load requested while these run waits
    // for a later frame.
    auto loads = std::move(deferredSyncLoads_);
    deferredSyncLoads_.clear();
    for (auto& l : loads)
        performLoad(l.name, l.mode);

    flushDestroyed();
    sweepRoutines();
    if (!nested && !frameComponentsDirty_) frameComponents_ = std::move(snapshot);
    inFrame_ = false;
    if (backend_) backend_->present();
}

void Runtime::collectFrameComponents(FrameComponents& out) const {
    out.all.clear();
    out.updates.clear();
    out.lateUpdates.clear();
    out.lives.clear();
    out.all.reserve(objects_.size());
    out.lives.reserve(objects_.size());
    for (auto& o : objects_) {
        if (!o->alive() || !o->activeInHierarchy()) continue;
        for (auto& c : o->components_) {
            if (c->destroyed_) continue;
            FrameEntry entry{c.get(), c->life_.get()};
            out.all.push_back(entry);
            // Shares ownership of the life record, so the raw pointer in the entry can still be
            // read after the component itself has been freed.
            out.lives.push_back(c->life_);
            if (!c->skipsUpdate_) out.updates.push_back(entry);
            if (!c->skipsLateUpdate_) out.lateUpdates.push_back(entry);
        }
    }
    out.structureVersion = structureVersion_;
}

void Runtime::runStarts(FrameComponents& list, bool nested) {
    // With nothing left to start, the whole scan is skipped. A nested frame scans regardless,
    // because its list is its own and the flag describes the outer one.
    if (!startPending_ && !nested) return;
    bool unstarted = false;
    for (const FrameEntry& entry : list.all) {
        if (!entry.life->alive) continue;
        Component* c = entry.component;
        if (!c->started_ && c->awoken_ && c->isActiveAndEnabled()) {
            // Set before the call, so a frame run from inside start() does not start the component
            // a second time.
            c->started_ = true;
            c->start();
        }
        // start() may destroy its own component, so life is read again before the component is.
        // One that is still disabled keeps the flag up and is tried again next frame.
        if (entry.life->alive && !c->started_) unstarted = true;
    }
    if (!nested) startPending_ = unstarted;
}

// Calls one pass over its list. Every listed component was alive on an active object when the
// list was made: while the structure is unchanged since, only its own flags need a look. A
// component whose class leaves the call empty leaves the list.
template <class Call, class Skips>
void Runtime::runPass(std::vector<FrameEntry>& list, std::uint64_t version, Call call,
                      Skips skips) {
    // Nothing else holds the list: its storage stays put while the calls run.
    FrameEntry* const begin = list.data();
    FrameEntry* const end = begin + list.size();
    FrameEntry* kept = begin;
    for (FrameEntry* at = begin; at != end; ++at) {
        Component* c = at->component;
        // The short test relies on the version: while it matches, nothing has been destroyed,
        // reparented or switched inactive. Once it differs, life has to be checked before the
        // component is touched, as its memory may be gone.
        const bool runs = structureVersion_ == version
                              ? c->started_ && c->enabled_
                              : at->life->alive && c->started_ && c->isActiveAndEnabled();
        if (runs) {
            call(*c);
            // The component is read after its call only if the version still matches, since the
            // call may have destroyed it. Otherwise the entry is kept.
            if (structureVersion_ == version && skips(*c)) continue;
        }
        // Compacts in place: of entries A, B and C, if B leaves, C moves to the second slot and
        // the list shrinks to two, in the same order.
        if (kept != at) *kept = *at;
        ++kept;
    }
    list.resize(static_cast<std::size_t>(kept - begin));
}

void Runtime::runFrames(int count) {
    // The quit request is looked at between frames, so the frame that made it still runs to its
    // end.
    for (int i = 0; i < count && !quitRequested_; ++i)
        frame();
}

void Runtime::applicationQuit() {
    background_files::finishAll();
    // Components on inactive objects are called too, provided they have awoken.
    for (auto* o : objectsInOrder())
        for (auto& c : o->components_)
            if (!c->destroyed_ && c->awoken_) c->onApplicationQuit();
}

void Runtime::atEndOfFrame(std::function<void()> action) {
    endOfFrameActions_.push_back(std::move(action));
}

// --- objects ---

std::vector<GameObject*> Runtime::objectsInOrder() const {
    // Objects come in creation order, because new ones are appended to objects_. Persistent
    // objects are included, as their scene counts as loaded.
    std::vector<GameObject*> out;
    out.reserve(objects_.size());
    for (auto& o : objects_)
        if (o->alive() && o->scene_ && o->scene_->loaded_) out.push_back(o.get());
    return out;
}

GameObject* Runtime::createObject(const std::string& name, Scene* scene) {
    // Without a scene given, the object joins the active one, or the persistent scene when there
    // is no active scene, as after the last one was unloaded.
    if (!scene) scene = activeScene_ ? activeScene_ : persistent_.get();
    frameComponentsChanged();
    contentsChanged();
    objects_.push_back(std::unique_ptr<GameObject>(new GameObject(name, scene)));
    GameObject* object = objects_.back().get();
    // List iterators stay valid while other elements come and go, so this one can be kept until
    // the object is erased.
    heldAt()[object] = std::prev(objects_.end());
    return object;
}

void Runtime::beginConstruction() {
    ++constructionDepth_;
}

void Runtime::endConstruction() {
    // Only the outermost bracket releases the awakes. A scene builder that instantiates a prefab
    // takes the depth from 1 to 2, back to 1, and to 0 once the scene is complete.
    if (--constructionDepth_ > 0) return;
    // Taken out first, because an awake may build more objects and queue components of its own.
    auto pending = std::move(pendingAwake_);
    pendingAwake_.clear();
    for (auto& ref : pending)
        if (Component* c = ref.get(); c && c->gameObject().activeInHierarchy()) awakeAndEnable(*c);
}

void Runtime::attachComponent(GameObject& object, std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->gameObject_ = &object;
    frameComponentsChanged();
    contentsChanged();
    object.components_.push_back(std::move(component));
    // Inside a bracket the awake waits for its end. Outside one, a component on an inactive object
    // stays unawoken until activateTree reaches it.
    if (constructionDepth_ > 0)
        pendingAwake_.emplace_back(c);
    else if (object.activeInHierarchy())
        awakeAndEnable(*c);
}

void Runtime::awakeAndEnable(Component& c) {
    if (c.destroyed_) return;
    frameComponentsChanged();
    contentsChanged();
    // awake() may destroy its own component, so the reference is tested before the component is
    // read again.
    Ref<Component> guard(&c);
    if (!c.awoken_) {
        c.awoken_ = true;
        c.awake();
    }
    if (!guard || c.destroyed_) return;
    // enableCalled_ pairs the callbacks: onEnable does not repeat without an onDisable between. A
    // component disabled by its own awake() gets no onEnable here.
    if (c.enabled_ && !c.enableCalled_ && c.gameObject().activeInHierarchy()) {
        c.enableCalled_ = true;
        c.onEnable();
    }
}

void Runtime::disableComponent(Component& c) {
    // Routines are stopped even when onEnable was never called; the pairing test below governs
    // only onDisable.
    stopAllRoutines(&c);
    if (!c.enableCalled_) return;
    c.enableCalled_ = false;
    c.onDisable();
}

void Runtime::activateTree(GameObject& object) {
    // A child switched off itself keeps its whole subtree off, even when its parent becomes
    // active.
    if (!object.activeSelf_) return;
    // The callbacks may add or remove components, so the walk goes over references and not over
    // the live list.
    std::vector<Ref<Component>> comps;
    for (auto& c : object.components_)
        comps.emplace_back(c.get());
    for (auto& ref : comps) {
        Component* c = ref.get();
        if (!c) continue;
        if (constructionDepth_ > 0)
            pendingAwake_.push_back(ref);
        else
            awakeAndEnable(*c);
    }
    auto children = object.transform_.children_;
    for (auto* child : children)
        activateTree(child->gameObject());
}

void Runtime::deactivateTree(GameObject& object) {
    std::vector<Ref<Component>> comps;
    for (auto& c : object.components_)
        comps.emplace_back(c.get());
    for (auto& ref : comps)
        if (Component* c = ref.get()) disableComponent(*c);
    auto children = object.transform_.children_;
    for (auto* child : children)
        if (child->gameObject().activeSelf_) deactivateTree(child->gameObject());
}

void Runtime::setObjectActive(GameObject& object, bool active) {
    if (object.activeSelf_ == active) return;
    // Read before the flag changes, to compare the effective state and not the flag. Switching on
    // a child of an inactive parent gives false before and after, so no callback runs.
    bool was = object.activeInHierarchy();
    object.activeSelf_ = active;
    ++GameObject::hierarchyVersion_;
    structureChanged();
    contentsChanged();
    bool now = object.activeInHierarchy();
    if (!was && now)
        activateTree(object);
    else if (was && !now) {
        // onDisable still sees the object as it was going inactive.
        deactivateTree(object);
    }
}

void Runtime::setComponentEnabled(Component& c, bool enabled) {
    if (c.enabled_ == enabled) return;
    c.enabled_ = enabled;
    frameComponentsChanged();
    contentsChanged();
    if (!c.gameObject().activeInHierarchy() || c.destroyed_) return;
    if (enabled) {
        // A component that has not awoken is left alone: the end of construction or the activation
        // of its object will awake and enable it.
        if (c.awoken_) awakeAndEnable(c);
    } else {
        disableComponent(c);
    }
}

void Runtime::reparent(Transform& child, Transform* parent) {
    if (child.parent_) {
        auto& s = child.parent_->children_;
        s.erase(std::remove(s.begin(), s.end(), &child), s.end());
    }
    child.parent_ = parent;
    ++GameObject::hierarchyVersion_;
    structureChanged();
    contentsChanged();
    if (parent) {
        parent->children_.push_back(&child);
        // The whole subtree takes the parent's scene, or unloading that scene would miss part of
        // it. Detaching to no parent leaves the scene as it was.
        Scene* scene = parent->gameObject().scene_;
        std::vector<Transform*> stack{&child};
        while (!stack.empty()) {
            Transform* t = stack.back();
            stack.pop_back();
            t->gameObject().scene_ = scene;
            for (auto* c : t->children_)
                stack.push_back(c);
        }
    }
}

void Runtime::markDontDestroyOnLoad(GameObject* object) {
    contentsChanged();
    // Starts from the topmost parent, so marking a child keeps its entire tree. Moving the child
    // alone would leave it under a root that the next Single load destroys.
    Transform* root = object->transform().root();
    std::vector<Transform*> stack{root};
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        t->gameObject().scene_ = persistent_.get();
        for (auto* c : t->children_)
            stack.push_back(c);
    }
}

void Runtime::requestDestroy(GameObject* object) {
    // The request flag keeps an object from entering the queue twice; the destruction itself waits
    // for flushDestroyed().
    if (!object->alive() || object->destroyRequested_) return;
    object->destroyRequested_ = true;
    destroyObjects_.push_back(object);
}

void Runtime::requestDestroy(Component* component) {
    if (!component->alive() || component->destroyRequested_) return;
    component->destroyRequested_ = true;
    destroyComponents_.push_back(component);
}

void Runtime::destroyNow(GameObject* object) {
    if (object->alive()) destroyObjectNow(*object);
}

void Runtime::destroyComponentNow(Component& c) {
    if (c.destroyed_) return;
    if (c.gameObject().activeInHierarchy()) disableComponent(c);
    stopAllRoutines(&c);
    // A component that never awoke gets no onDestroy. The destroyed and life flags change only
    // afterwards, so during the callback the component still counts as existing.
    if (c.awoken_) c.onDestroy();
    c.destroyed_ = true;
    structureChanged();
    contentsChanged();
    c.life_->alive = false;
}

namespace {

template <class T, class Gone>
void eraseIf(std::vector<T*>& queue, Gone gone) {
    queue.erase(std::remove_if(queue.begin(), queue.end(), gone), queue.end());
}

}  // namespace

void Runtime::destroyObjectNow(GameObject& object) {
    if (!object.alive()) return;
    object.destroyRequested_ = true;
    // Children go first, from a copy, because each one takes itself out of this list as it is
    // destroyed.
    auto children = object.transform_.children_;
    for (auto* child : children)
        destroyObjectNow(child->gameObject());
    bool active = object.activeInHierarchy();
    std::vector<Ref<Component>> comps;
    for (auto& c : object.components_)
        comps.emplace_back(c.get());
    for (auto& ref : comps) {
        Component* c = ref.get();
        if (!c) continue;
        // Every component is disabled before the first onDestroy runs, so no onDisable meets a
        // sibling that is already destroyed by this loop.
        if (active) disableComponent(*c);
    }
    for (auto& ref : comps)
        if (Component* c = ref.get()) destroyComponentNow(*c);
    object.life_->alive = false;
    structureChanged();
    contentsChanged();
    // Takes the object out of its parent's child list, which would otherwise keep a pointer to
    // freed memory.
    reparent(object.transform_, nullptr);
    // A load may destroy a queued object at once: its memory goes, so the queues let it go.
    eraseIf(destroyObjects_, [&](GameObject* o) { return o == &object; });
    // Reads each queued component to find its object, so it has to come before the erase that
    // frees this object's components.
    eraseIf(destroyComponents_, [&](Component* c) { return &c->gameObject() == &object; });
    // Nothing below this point touches the object, so its memory can go now.
    if (auto held = heldAt().find(&object); held != heldAt().end()) {
        // The iterator is copied because erasing the map entry ends the reference to it. Erasing
        // the list element then frees the object.
        HeldObjects::iterator at = held->second;
        heldAt().erase(held);
        objects_.erase(at);
    }
}

void Runtime::flushDestroyed() {
    // Callbacks may ask for more destruction, so it repeats until both queues stay empty.
    while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
        auto comps = std::move(destroyComponents_);
        destroyComponents_.clear();
        for (Component* c : comps) {
            if (!c->alive()) continue;
            GameObject& owner = c->gameObject();
            destroyComponentNow(*c);
            auto& list = owner.components_;
            list.erase(
                std::remove_if(list.begin(), list.end(),
                               [c](const std::unique_ptr<Component>& p) { return p.get() == c; }),
                list.end());
        }
        // Taken only after the component pass: an object freed by one of those callbacks has left
        // the queue by now.
        auto objs = std::move(destroyObjects_);
        destroyObjects_.clear();
        // Destroying a parent also frees its children, so a later entry of the same batch may be
        // gone when its turn comes. The references show this where raw pointers could not.
        std::vector<Ref<GameObject>> refs(objs.begin(), objs.end());
        for (auto& ref : refs)
            if (GameObject* o = ref.get()) destroyObjectNow(*o);
    }
}

// --- scenes ---

void Runtime::registerScene(const std::string& name, SceneBuilder builder) {
    auto it = sceneRegistry_.find(name);
    if (it != sceneRegistry_.end()) {
        // Registering a name again swaps the builder and keeps the build index, so indices already
        // in use still lead to the same scene name.
        it->second.builder = std::move(builder);
        return;
    }
    // The index is the position in sceneOrder_: the third new name gets 2, and loadSceneAsync(2)
    // finds it there.
    int index = static_cast<int>(sceneOrder_.size());
    sceneRegistry_[name] = {name, index, std::move(builder)};
    sceneOrder_.push_back(name);
}

bool Runtime::hasScene(const std::string& name) const {
    return sceneRegistry_.count(name) > 0;
}

std::vector<std::string> Runtime::sceneNames() const {
    return sceneOrder_;
}

Scene* Runtime::sceneByName(const std::string& name) const {
    for (auto& s : scenes_)
        if (s->name_ == name && s->loaded_) return s.get();
    return nullptr;
}

std::vector<Scene*> Runtime::loadedScenes() const {
    std::vector<Scene*> out;
    for (auto& s : scenes_)
        if (s->loaded_) out.push_back(s.get());
    return out;
}

int Runtime::addSceneLoadedListener(std::function<void(Scene&, LoadSceneMode)> listener) {
    int handle = nextListener_++;
    sceneLoadedListeners_[handle] = std::move(listener);
    return handle;
}

void Runtime::removeSceneLoadedListener(int handle) {
    sceneLoadedListeners_.erase(handle);
}

void Runtime::loadScene(const std::string& name, LoadSceneMode mode) {
    if (!hasScene(name)) {
        Log::error("Scene '" + name + "' is not registered");
        return;
    }
    // Within a frame the caller may be a component that the load would destroy, so the load waits
    // until the callbacks have run.
    if (inFrame_)
        deferredSyncLoads_.push_back({name, mode, nullptr});
    else
        performLoad(name, mode);
}

AsyncOperationPtr Runtime::loadSceneAsync(const std::string& name, LoadSceneMode mode) {
    auto op = std::make_shared<AsyncOperation>();
    if (!hasScene(name)) {
        Log::error("Scene '" + name + "' is not registered");
        // A caller gets null for an unknown name and must test for it before using the operation.
        return nullptr;
    }
    pendingLoads_.push_back({name, mode, op});
    return op;
}

AsyncOperationPtr Runtime::loadSceneAsync(int buildIndex, LoadSceneMode mode) {
    if (buildIndex < 0 || buildIndex >= static_cast<int>(sceneOrder_.size())) {
        Log::error("No scene has build index " + std::to_string(buildIndex));
        return nullptr;
    }
    return loadSceneAsync(sceneOrder_[static_cast<size_t>(buildIndex)], mode);
}

AsyncOperationPtr Runtime::unloadSceneAsync(const std::string& name) {
    auto op = std::make_shared<AsyncOperation>();
    PendingLoad p{name, LoadSceneMode::Additive, op};
    p.unload = true;
    pendingLoads_.push_back(p);
    return op;
}

AsyncOperationPtr Runtime::unloadUnusedAssets() {
    auto op = std::make_shared<AsyncOperation>();
    PendingLoad p{"", LoadSceneMode::Additive, op};
    p.assetsOnly = true;
    pendingLoads_.push_back(p);
    return op;
}

void Runtime::stepPendingLoads() {
    // Operations run one after another, each over a few frames.
    if (pendingLoads_.empty()) return;
    auto complete = [](AsyncOperation& op) {
        op.progress_ = 1.0f;
        op.done_ = true;
        // done_ is already set and the list taken out, so a callback that registers another on the
        // same operation has it run at once.
        auto callbacks = std::move(op.completed_);
        op.completed_.clear();
        for (auto& cb : callbacks)
            cb();
    };
    PendingLoad& p = pendingLoads_.front();
    ++p.framesWaited;
    if (p.assetsOnly || p.unload) {
        // A copy, because the erase invalidates the reference p and later callbacks may queue
        // further operations.
        PendingLoad done = p;
        pendingLoads_.erase(pendingLoads_.begin());
        if (done.unload) {
            Scene* s = sceneByName(done.name);
            // An unload of a scene that isn't loaded still completes, so a waiter is not left
            // hanging.
            if (s) performUnload(s);
        }
        if (done.assetsOnly) AssetStore::releaseUnused();
        complete(*done.op);
        return;
    }
    if (p.framesWaited < 3) {
        // Progress reads 0.3 and 0.6 on the first two frames at the head of the queue; the third
        // sets 0.9 and may load.
        p.op->progress_ = 0.3f * static_cast<float>(p.framesWaited);
        return;
    }
    p.op->progress_ = 0.9f;
    // While activation is held back, the operation stays at the head with progress 0.9, and those
    // queued behind it wait as well.
    if (!p.op->allowSceneActivation) return;
    PendingLoad done = p;
    pendingLoads_.erase(pendingLoads_.begin());
    performLoad(done.name, done.mode);
    complete(*done.op);
}

void Runtime::performUnload(Scene* scene) {
    // Only roots are gathered, since destroying one takes its children along. References are used
    // because one root's onDestroy may destroy another.
    std::vector<Ref<GameObject>> roots;
    for (auto* o : objectsInOrder())
        if (o->scene_ == scene && !o->transform_.parent_) roots.emplace_back(o);
    for (auto& r : roots)
        if (GameObject* o = r.get()) destroyObjectNow(*o);
    scene->loaded_ = false;
    contentsChanged();
    if (activeScene_ == scene) {
        activeScene_ = nullptr;
        // No break, so the last loaded scene in the list wins: with Init, A and B loaded,
        // unloading an active B makes A active.
        for (auto& s : scenes_)
            if (s->loaded_) activeScene_ = s.get();
    }
    scenes_.erase(
        std::remove_if(scenes_.begin(), scenes_.end(),
                       [scene](const std::unique_ptr<Scene>& s) { return s.get() == scene; }),
        scenes_.end());
}

void Runtime::performLoad(const std::string& name, LoadSceneMode mode) {
    auto it = sceneRegistry_.find(name);
    if (it == sceneRegistry_.end()) return;
    if (mode == LoadSceneMode::Single) {
        // performUnload erases from scenes_, so the walk needs a list of its own.
        std::vector<Scene*> old;
        for (auto& s : scenes_)
            old.push_back(s.get());
        for (Scene* s : old)
            performUnload(s);
        levelLoadTime_ = time_;
    }
    scenes_.push_back(std::make_unique<Scene>(name, it->second.buildIndex));
    Scene* scene = scenes_.back().get();
    scene->loaded_ = true;
    contentsChanged();
    Scene* previousActive = activeScene_;
    // Active before the builder runs, so objects created without a scene land in this one,
    // including those made by awakes in endConstruction(). An additive load gives the role back
    // only after that.
    activeScene_ = scene;
    beginConstruction();
    it->second.builder(*scene);
    endConstruction();
    if (mode == LoadSceneMode::Additive && previousActive) activeScene_ = previousActive;
    // A copy lets listeners add or remove listeners while it is walked; one removed now is still
    // called for this load.
    auto listeners = sceneLoadedListeners_;
    for (auto& [h, l] : listeners)
        l(*scene, mode);
}

// --- prefabs ---

void Runtime::registerPrefab(const std::string& name, PrefabBuilder builder) {
    prefabs_[name] = std::move(builder);
}

bool Runtime::hasPrefab(const std::string& name) const {
    return prefabs_.count(name) > 0;
}

GameObject* Runtime::instantiate(const std::string& prefab, Transform* parent) {
    auto it = prefabs_.find(prefab);
    if (it == prefabs_.end()) {
        Log::error("Prefab '" + prefab + "' is not registered");
        return nullptr;
    }
    beginConstruction();
    GameObject* object =
        createObject(prefab + "(Clone)", parent ? parent->gameObject().scene() : nullptr);
    // Attached before the builder runs, so the builder and the awakes already see the final
    // parent, scene and active state.
    if (parent) reparent(object->transform(), parent);
    it->second(*object);
    endConstruction();
    return object;
}

// --- routines ---

RoutineHandle Runtime::startRoutine(Component* owner, Routine routine) {
    if (!routine.valid() || routine.done()) return 0;
    if (owner && (!owner->alive() || !owner->isActiveAndEnabled())) {
        Log::warning("Routine couldn't be started because its owner '" +
                     owner->gameObject().name() + "' is inactive");
        return 0;
    }
    auto task = std::make_unique<RoutineTask>();
    task->id = nextRoutine_++;
    task->owner = owner;
    task->root = std::move(routine);
    // The first wait finds its task through this pointer, so it must be set before the routine is
    // resumed.
    task->root.handle().promise().task = task.get();
    task->leaf = task->root.handle();
    RoutineTask* raw = task.get();
    tasks_.push_back(std::move(task));
    // Runs the routine at once, up to its first wait. The task is already listed, so the routine
    // can be stopped from within that first step.
    resumeTask(*raw);
    return raw->id;
}

void Runtime::resumeTask(RoutineTask& task) {
    // A routine may start another one while it runs, so the outer task is restored afterwards.
    RoutineTask* previous = currentTask_;
    currentTask_ = &task;
    task.running = true;
    task.leaf.resume();
    task.running = false;
    currentTask_ = previous;
    if (task.finished) task.dead = true;
    // Dropping the root destroys its frame and, with it, the awaited routines that frame holds.
    if (task.dead) task.root = Routine();
}

void Runtime::stopRoutine(RoutineHandle handle) {
    for (auto& t : tasks_) {
        if (t->id != handle || t->dead) continue;
        t->dead = true;
        // A running coroutine must not have its frame destroyed under it. One that stops itself is
        // only marked, and resumeTask() releases it at its next suspension.
        if (!t->running) t->root = Routine();
    }
}

void Runtime::stopAllRoutines(Component* owner) {
    for (auto& t : tasks_) {
        if (t->owner != owner || t->dead) continue;
        t->dead = true;
        if (!t->running) t->root = Routine();
    }
}

size_t Runtime::activeRoutineCount() const {
    size_t n = 0;
    for (auto& t : tasks_)
        if (!t->dead) ++n;
    return n;
}

void Runtime::resumeRoutines(bool endOfFramePhase) {
    // Routines started during this pass are not in the snapshot; they have already run to their
    // first wait.
    std::vector<RoutineTask*> snapshot;
    for (auto& t : tasks_)
        if (!t->dead) snapshot.push_back(t.get());
    for (RoutineTask* t : snapshot) {
        if (t->dead || t->running) continue;
        bool ready = false;
        if (endOfFramePhase) {
            // An end-of-frame wait made during this frame's updates is met in the same frame,
            // while the other kinds need a later one.
            ready = t->wait == WaitKind::EndOfFrame && t->fromFrame <= frameCount_;
        } else if (t->fromFrame < frameCount_) {
            switch (t->wait) {
                case WaitKind::NextFrame:
                    ready = true;
                    break;
                case WaitKind::EndOfFrame:
                    ready = false;
                    break;
                case WaitKind::Seconds:
                    // The small tolerance absorbs rounding in the summed time: with a target of 5,
                    // a clock at 4.9999999995 is enough.
                    ready = time_ >= t->target - 1e-9;
                    break;
                case WaitKind::RealSeconds:
                    ready = realtimeSinceStartup() >= t->target - 1e-9;
                    break;
                case WaitKind::Until:
                    ready = !t->predicate || t->predicate();
                    break;
            }
        }
        // The predicate may itself have stopped this routine, whose frame would then be gone.
        if (t->dead) continue;
        if (ready) {
            resumeTask(*t);
            if (!t->dead && t->wait == WaitKind::EndOfFrame && endOfFramePhase &&
                t->fromFrame == frameCount_) {
                // A routine looping on endOfFrame() runs once a frame: resumed at the end of frame
                // 7, it is next due at the end of frame 8.
                t->fromFrame = frameCount_ + 1;
            }
        }
    }
}

void Runtime::sweepRoutines() {
    // A dead task that is still running stays listed, because resumeTask() writes to it once the
    // coroutine suspends.
    tasks_.remove_if([](const std::unique_ptr<RoutineTask>& t) { return t->dead && !t->running; });
}

}  // namespace engine
