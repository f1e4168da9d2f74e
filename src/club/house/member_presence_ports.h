#pragma once

// What a member's presence in the house needs of its neighbours: the club screens' floating
// widgets (the hover panel is the screen service's), the locomotion's hand props and forced
// animations (built in src/club/house/npc_locomotion_ports.cpp) with the portraits (from the
// portrait rig), and the spawner's exit point.

#include <functional>
#include <memory>
#include <string>

#include "base/house/house_types.h"
#include "base/ports/port_slot.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace assets {
class ResourceHandle;
}  // namespace assets

namespace engine {
class Runtime;
}  // namespace engine

namespace engine::ui {
struct Sprite;
}  // namespace engine::ui

namespace house {

class CEOTeamMember;
class GamePropComputer_Base;

using PortraitCallback = std::function<void(std::shared_ptr<const engine::ui::Sprite>)>;

class MemberWidgetsPort {
  public:
    virtual ~MemberWidgetsPort() = default;
    // The status widget on the object (or below it): queues a bubble (no duplicates), removes
    // one, shows or hides them all.
    virtual void AddStatusInfo(engine::GameObject& widget, GamerStatusInfo info) = 0;
    virtual void RemoveStatusInfo(engine::GameObject& widget, GamerStatusInfo info) = 0;
    virtual void setParentStatusInfoVisibility(engine::GameObject& widget, bool active) = 0;
    // The task panel on the object (or below it): its icon and game times; giving back its inner
    // icon.
    virtual void SetData(engine::GameObject& panel, assets::ResourceHandle& icon, float startTime,
                         float endTime) = 0;
    virtual void ClearInside(engine::GameObject& panel) = 0;
};

class MemberHandsPort {
  public:
    virtual ~MemberHandsPort() = default;
    // The computer's parts onto the character and back, each in two steps.
    virtual void AttachPCPartsPre(engine::Component& character, GamePropComputer_Base& computer);
    virtual void AttachPCPartsPost(engine::Component& character);
    virtual void DetachPCPartsPre(engine::Component& character);
    virtual void DetachPCPartsPost(engine::Component& character);
    // The phone shown in, or taken from, the hand.
    virtual void AttachMobile(engine::Component& character);
    virtual void DetachMobile(engine::Component& character);
    // Puts the animator into the named state.
    virtual void ForcePlayState(engine::Component& character, const std::string& state);
    // A portrait of the character's body, delivered to the callback (perhaps later).
    virtual void GetPhoto(engine::Component& character, PortraitCallback callback);
};

class SceneExitPort {
  public:
    virtual ~SceneExitPort() = default;
    // The scene's exit point, or none.
    virtual engine::Transform* GetExitAnchor() = 0;
};

// The exit point of the scene's spawner.
class SpawnerSceneExitPort : public SceneExitPort {
  public:
    engine::Transform* GetExitAnchor() override;
};

// The installed ports: the hands' own and, for the exit, the spawner's.
inline MemberHandsPort& memberHands() {
    return base::port<MemberHandsPort>();
}
inline SceneExitPort& sceneExit() {
    return base::port<SceneExitPort>();
}

// The members' two floating widget assets as bare objects, unless something registered them;
// the widgets' port fills them.
void registerMemberWidgetTemplates(engine::Runtime& runtime);

}  // namespace house

namespace house {
// The installed port (the club screens' overlays).
inline MemberWidgetsPort& memberWidgets() {
    return base::port<MemberWidgetsPort>();
}
}  // namespace house
