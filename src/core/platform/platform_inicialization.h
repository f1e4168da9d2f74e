#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/object.h"

namespace core {

// Marks platform initialisers.
class IPlatformInicializator {
  public:
    virtual ~IPlatformInicializator() = default;
};

// The phone platform, the one platform of this build; its hooks do nothing.
class MobileInicialization : public engine::Component, public IPlatformInicializator {
  public:
    virtual void CreatePlatform() {}
    virtual void CheckEnableContent() { EnableContent(true); }
    virtual void EnableContent(bool enable) { (void)enable; }
};

// Switches on the content the platform needs, then runs its callbacks.
class PlatformInicialization : public MobileInicialization {
  public:
    // Scene objects to switch on (entries may be gone).
    std::vector<engine::Ref<engine::GameObject>> m_Content;
    // Also switch on every direct child of this object.
    bool m_ChildrenOfThisObject = false;
    // Run, in order, once the content is on.
    std::vector<std::function<void()>> m_action;

    void CreatePlatform() override {}
    void CheckEnableContent() override { EnableContent(true); }
    void EnableContent(bool enable) override;
    void start() override;
};

// On the splash scene: creates the platform's initialiser and hands it the splash's start.
class PlatformInicializationManager : public engine::Component {
  public:
    std::vector<PlatformInicialization*> platformList;
    // The splash's start (its count towards the next scene); none without a splash.
    std::function<void()> splashStart;
    // Initialiser prefabs, one per platform kind; this build uses the second.
    std::vector<std::string> Inicializators;

    void start() override;
    void onDisable() override;
};

// What the platform reports to the game.
class Platforms {
  public:
    static bool Initialized() { return false; }
    // The platform user's name; none on this platform.
    static std::string GetMyName() { return {}; }
    // The system language the platform reports.
    static std::string GetGameLanguage();
};

// Base of components whose properties the scene editor shows.
class ExposableComponent : public engine::Component {};

// Switches its own object off when it is created: it only serves the scene editor.
class HideOnPlay : public ExposableComponent {
  public:
    bool ActivatedInRuntime() const { return _activatedInRuntime; }
    void setActivatedInRuntime(bool value) { _activatedInRuntime = value; }
    void awake() override;

  private:
    bool _activatedInRuntime = false;
};

// Stops drawing its own object's mesh when it is created; the object itself stays on.
class HideMeshOnPlay : public ExposableComponent {
  public:
    bool ActivatedInRuntime() const { return _visibleInRuntime; }
    void setActivatedInRuntime(bool value) { _visibleInRuntime = value; }
    void awake() override;

  private:
    bool _visibleInRuntime = false;
};

}  // namespace core
