#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/routine.h"

namespace engine {

class GameObject;
class Component;
class Scene;
class Runtime;

struct LifeToken {
    bool alive = true;
};

bool componentDestroyed(const Component* component);

// A component as a T, or none: dynamic_cast, remembered per class of component. The cast
// compares class names, which costs when layouts ask every object for its parts on every
// frame; for one class the distance from its component part to its T part never changes.
// Every class met is remembered (a table that grows, never more than half full), so a walk
// over many classes of parts casts each class once.
template <class T, class C>
T* componentAs(C* component) {
    if (!component) return nullptr;
    struct Known {
        const std::type_info* type = nullptr;
        std::ptrdiff_t offset = 0;
        bool is = false;
    };
    struct Table {
        std::vector<Known> slots = std::vector<Known>(64);
        std::size_t used = 0;
        std::size_t find(const std::type_info* type) const {
            const std::size_t mask = slots.size() - 1;
            std::size_t i =
                static_cast<std::size_t>(
                    ((reinterpret_cast<std::uintptr_t>(type) >> 3) * 0x9E3779B97F4A7C15ull) >> 32) &
                mask;
            while (slots[i].type && slots[i].type != type)
                i = (i + 1) & mask;
            return i;
        }
    };
    static thread_local Table table;
    const std::type_info& type = typeid(*component);
    std::size_t at = table.find(&type);
    if (table.slots[at].type != &type) {
        T* cast = dynamic_cast<T*>(component);
        if (2 * (table.used + 1) > table.slots.size()) {
            std::vector<Known> old(table.slots.size() * 2);
            old.swap(table.slots);
            for (const Known& k : old)
                if (k.type) table.slots[table.find(k.type)] = k;
            at = table.find(&type);
        }
        ++table.used;
        Known& slot = table.slots[at];
        slot.type = &type;
        slot.is = cast != nullptr;
        slot.offset =
            cast ? reinterpret_cast<const char*>(cast) - reinterpret_cast<const char*>(component)
                 : 0;
        return cast;
    }
    const Known& slot = table.slots[at];
    if (!slot.is) return nullptr;
    return reinterpret_cast<T*>(reinterpret_cast<char*>(component) + slot.offset);
}

// Base of everything the engine can destroy; weak handles watch its life token.
class Object {
  public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    bool alive() const { return life_->alive; }
    const std::shared_ptr<LifeToken>& lifeToken() const { return life_; }
    bool destroyRequested() const { return destroyRequested_; }

  private:
    friend class Runtime;
    std::shared_ptr<LifeToken> life_ = std::make_shared<LifeToken>();
    bool destroyRequested_ = false;
};

// A weak handle: reads as none once its object is destroyed.
template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : ptr_(object) {
        if (object) token_ = object->lifeToken();
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

    T* get() const { return token_ && token_->alive ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }
    void reset() {
        ptr_ = nullptr;
        token_.reset();
    }

  private:
    std::shared_ptr<LifeToken> token_;
    T* ptr_ = nullptr;
};

class Transform {
  public:
    explicit Transform(GameObject& owner) : owner_(owner) {}

    GameObject& gameObject() const { return owner_; }
    Transform* parent() const { return parent_; }
    // Re-parents; with worldPositionStays the world placement is kept.
    void setParent(Transform* parent, bool worldPositionStays = true);
    const std::vector<Transform*>& children() const { return children_; }
    size_t childCount() const { return children_.size(); }
    Transform* child(size_t index) const {
        return index < children_.size() ? children_[index] : nullptr;
    }
    // A descendant by name, or by a path of names separated by "/".
    Transform* find(const std::string& path) const;
    Transform* root();
    bool isChildOf(const Transform& other) const;
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void setAsFirstSibling() { setSiblingIndex(0); }
    void setAsLastSibling() { setSiblingIndex(static_cast<int>(siblingCount()) - 1); }

    Vec3 localPosition;
    Quat localRotation;
    Vec3 localScale = Vec3::one();

    Vec3 position() const;
    void setPosition(const Vec3& world);
    Quat rotation() const;
    void setRotation(const Quat& world);
    Vec3 lossyScale() const;
    Vec3 transformPoint(const Vec3& local) const;
    Vec3 inverseTransformPoint(const Vec3& world) const;
    Vec3 forward() const { return rotation() * Vec3::forward(); }

  private:
    size_t siblingCount() const;
    friend class Runtime;
    GameObject& owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};

class GameObject : public Object {
  public:
    // Creates an object in the active scene (or the given one).
    static GameObject* create(const std::string& name = "GameObject", Scene* scene = nullptr);
    // The first active object of that name in the loaded scenes.
    static GameObject* find(const std::string& name);
    static GameObject* findWithTag(const std::string& tag);
    static std::vector<GameObject*> findGameObjectsWithTag(const std::string& tag);

    ~GameObject() override;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(const std::string& tag) const { return tag_ == tag; }
    int layer = 0;

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene* scene() const { return scene_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void setActive(bool active);

    template <class T, class... Args>
    T* addComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        attach(std::move(component));
        return raw;
    }

    template <class T>
    T* getComponent() const {
        for (auto& c : components_)
            if (auto* t = componentAs<T>(c.get()); t && !componentDestroyed(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = componentAs<T>(c.get()); t && !componentDestroyed(c.get()))
                out.push_back(t);
        return out;
    }
    // Depth-first, the object's own components first; inactive objects only when asked.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (auto* t = getComponent<T>()) return t;
        for (auto* child : transform_.children())
            if (auto* t = child->gameObject().getComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        collectInChildren(out, includeInactive);
        return out;
    }
    template <class T>
    T* getComponentInParent() const {
        for (const GameObject* o = this; o;
             o = o->transform_.parent() ? &o->transform_.parent()->gameObject() : nullptr)
            if (auto* t = o->getComponent<T>()) return t;
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  private:
    friend class Runtime;
    friend class Component;
    GameObject(std::string name, Scene* scene);
    void attach(std::unique_ptr<Component> component);

    template <class T>
    void collectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (auto* t : getComponents<T>())
            out.push_back(t);
        for (auto* child : transform_.children())
            child->gameObject().collectInChildren(out, includeInactive);
    }

    // Bumped whenever an object's active flag or parent changes: every cached answer of
    // activeInHierarchy() goes stale at once.
    static inline std::uint64_t hierarchyVersion_ = 1;

    std::string name_;
    std::string tag_ = "Untagged";
    bool activeSelf_ = true;
    mutable bool activeCache_ = false;
    mutable std::uint64_t activeCacheVersion_ = 0;
    Scene* scene_ = nullptr;
    Transform transform_{*this};
    std::vector<std::unique_ptr<Component>> components_;
};

class Component : public Object {
  public:
    ~Component() override;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const { return gameObject_->transform(); }
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const { return enabled_ && gameObject_->activeInHierarchy(); }

    template <class T>
    T* getComponent() const {
        return gameObject_->getComponent<T>();
    }

    // Starts a routine now (it runs to its first wait); it stops with this component.
    RoutineHandle startRoutine(Routine routine);
    void stopRoutine(RoutineHandle handle);
    void stopAllRoutines();

    // Lifecycle, as the engine calls it. The empty update and lateUpdate bodies mark the
    // component as needing no such call, and the frame leaves it out of that pass from then on;
    // an override therefore never calls them.
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void update() { skipsUpdate_ = true; }
    virtual void lateUpdate() { skipsLateUpdate_ = true; }
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onApplicationQuit() {}

  private:
    friend class Runtime;
    friend class GameObject;
    friend bool componentDestroyed(const Component* component);
    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableCalled_ = false;  // onEnable ran and onDisable did not yet
    bool destroyed_ = false;
    bool skipsUpdate_ = false;
    bool skipsLateUpdate_ = false;
};

// Destruction is deferred to the end of the frame; weak handles read none from then on.
void destroy(GameObject* object);
void destroy(Component* component);
void destroyImmediate(GameObject* object);
// Keeps the object (a root) alive across single scene loads.
void dontDestroyOnLoad(GameObject* object);

}  // namespace engine
