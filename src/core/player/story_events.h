/*
 * Defines messages whose C++ type is the request, with a small payload where the type alone is not
 * enough. Events built on WalkingEvent pass the clicked object's transform to that base, which
 * works out destination and facing during construction, so the target is a snapshot that does not
 * follow an object that moves later. Events built directly on BaseEvent carry no walk target. The
 * walking states compare typeid exactly, so even an empty class is a distinct message, and a class
 * derived from an event is not matched by a check for that event.
 */
#pragma once

// The story mode's click and activity events. Most have no handler in the club game: they reach
// the player's current state and are dropped there.

#include <memory>
#include <string>
#include <utility>

#include "base/events/base_event.h"
#include "base/events/game_event.h"
#include "base/story/story_types.h"
#include "base/ui/gui_type.h"
#include "base/util/enum_util.h"
#include "core/player/walking_event.h"
#include "core/scene/scene_type.h"

namespace DB {
// A forward declaration is enough because shared_ptr can hold an incomplete type; code that reads
// the record's fields needs the full definition.
class CList_Mother_Relacionship;
}

namespace core {

// There is no None value: 0 already means SLEEP, so a zeroed value reads as a real choice.
VANTARO_ENUM(BedUsageType, int, SLEEP = 0, RELAX = 1);
// None marks "no part of this kind" in ClickedChangeHardwareEvent, so it has to stay distinct from
// the real parts.
VANTARO_ENUM(PCPart, int, None = 0, Case = 1, Chair = 2, Desk = 3, HeadPhone = 4, Keyboard = 5,
             Monitor = 6, Mouse = 7, MouseMat = 8);
// The numbers overlap with PCPart: 2 is Chair there and Webcam here, so a bare number means
// nothing without its enum. Keeping two types also lets the constructors of
// ClickedChangeHardwareEvent tell the kinds apart.
VANTARO_ENUM(PCPartRec, int, None = 0, Microphones = 1, Webcam = 2, Monitor_Aux = 3);

// --- walking events, aimed at the clicked object ---
class ClickedBarmanEvent : public WalkingEvent {
  public:
    // The transform is read only while the base constructor runs; the event keeps copied positions
    // and no pointer to the object. A null transform is accepted and leaves the walk target at its
    // defaults. As the constructor is explicit, a bare transform pointer does not turn into a
    // click event unnoticed.
    explicit ClickedBarmanEvent(engine::Transform* objectTransform)
        : WalkingEvent(objectTransform) {}
};
class ClickedCinemaTicketsEvent : public WalkingEvent {
  public:
    explicit ClickedCinemaTicketsEvent(engine::Transform* objectTransform)
        : WalkingEvent(objectTransform) {}
};
class ClickedDanceEvent : public WalkingEvent {
  public:
    explicit ClickedDanceEvent(engine::Transform* objectTransform)
        : WalkingEvent(objectTransform) {}
};
class ClickedEatEvent : public WalkingEvent {
  public:
    explicit ClickedEatEvent(engine::Transform* objectTransform) : WalkingEvent(objectTransform) {}
};
class ClickedFastFoodEvent : public WalkingEvent {
  public:
    explicit ClickedFastFoodEvent(engine::Transform* objectTransform)
        : WalkingEvent(objectTransform) {}
};
class ClickedFlirtEvent : public WalkingEvent {
  public:
    explicit ClickedFlirtEvent(engine::Transform* objectTransform)
        : WalkingEvent(objectTransform) {}
};
class ClickedGymRun_AutoEvent : public WalkingEvent {
  public:
    explicit ClickedGymRun_AutoEvent(engine::Transform* objectTransform)
        : WalkingEvent(objectTransform) {}
};
class ClickedGymWeights_AutoEvent : public WalkingEvent {
  public:
    explicit ClickedGymWeights_AutoEvent(engine::Transform* objectTransform)
        : WalkingEvent(objectTransform) {}
};
class ClickedHirePCsEvent : public WalkingEvent {
  public:
    explicit ClickedHirePCsEvent(engine::Transform* objectTransform)
        : WalkingEvent(objectTransform) {}
};
class ClickedRecreativeEvent : public WalkingEvent {
  public:
    explicit ClickedRecreativeEvent(engine::Transform* objectTransform)
        : WalkingEvent(objectTransform) {}
};
class ClickedShopkeeperEvent : public WalkingEvent {
  public:
    explicit ClickedShopkeeperEvent(engine::Transform* objectTransform)
        : WalkingEvent(objectTransform) {}
};
class ClickedSkateTricks_AutoEvent : public WalkingEvent {
  public:
    explicit ClickedSkateTricks_AutoEvent(engine::Transform* objectTransform)
        : WalkingEvent(objectTransform) {}
};
class ClickedSwimmingPool_AutoEvent : public WalkingEvent {
  public:
    explicit ClickedSwimmingPool_AutoEvent(engine::Transform* objectTransform)
        : WalkingEvent(objectTransform) {}
};
class ClickedTakeSun_AutoEvent : public WalkingEvent {
  public:
    explicit ClickedTakeSun_AutoEvent(engine::Transform* objectTransform)
        : WalkingEvent(objectTransform) {}
};
class InitializeStateMatchStartEvent : public WalkingEvent {
  public:
    // Resolves its target in the same way as the click events, through the prop's approach point
    // when there is one.
    explicit InitializeStateMatchStartEvent(engine::Transform* objectTransform)
        : WalkingEvent(objectTransform) {}
};
class PlayerRomanceKissEvent : public WalkingEvent {
  public:
    explicit PlayerRomanceKissEvent(engine::Transform* objectTransform)
        : WalkingEvent(objectTransform) {}
};
class PlayerRomanceSleepTogetherEvent : public WalkingEvent {
  public:
    explicit PlayerRomanceSleepTogetherEvent(engine::Transform* objectTransform)
        : WalkingEvent(objectTransform) {}
};
class ClickedUsePCEvent : public WalkingEvent {
  public:
    // Parameters share the names of the members: in the initializer list the name outside the
    // parentheses is the member and the one inside is the parameter.
    ClickedUsePCEvent(engine::Transform* objectTransform, PCUsageType pcUsageType,
                      bool shouldSkipAnimation)
        : WalkingEvent(objectTransform),
          pcUsageType(pcUsageType),
          shouldSkipAnimation(shouldSkipAnimation) {}
    // Has no default, so the sender has to choose a usage.
    PCUsageType pcUsageType;
    bool shouldSkipAnimation;
};

class ClickedUseBedEvent : public WalkingEvent {
  public:
    // The bed gives the walk target; the usage is carried separately, so one bed can serve both
    // kinds.
    ClickedUseBedEvent(engine::Transform* objectTransform, BedUsageType bedUsageType)
        : WalkingEvent(objectTransform), bedUsageType(bedUsageType) {}
    BedUsageType bedUsageType;
};

// Carries the same usage type as ClickedUsePCEvent but is unrelated to it by inheritance, so a
// handler for one does not receive the other.
class BackToPCIdleEvent : public WalkingEvent {
  public:
    BackToPCIdleEvent(engine::Transform* objectTransform, PCUsageType pcUsageType)
        : WalkingEvent(objectTransform), pcUsageType(pcUsageType) {}
    PCUsageType pcUsageType;
};

// A walk to a floor point: no prop to approach.
class MoveToEvent : public WalkingEvent {
  public:
    // Only DestinationPosition is set. DestinationRotation keeps its initial 0, 0, 0, 0, which is
    // not a unit rotation and so no facing to turn to; the MoveTowards overload without a rotation
    // fits such a target.
    explicit MoveToEvent(engine::Vec3 point) : WalkingEvent(point) {}
};

// --- actor events ---
class AmateurPairingsClickEvent : public BaseEvent {};
class ClickedCityEvent : public BaseEvent {};
class ClickedCityMapEvent : public BaseEvent {};
class ClickedExamEvent : public BaseEvent {};
class ClickedFamilyRelationsEvent : public BaseEvent {};
// Not the arrival signal of WalkingState, which sets hasArrived only on ReachedDestinationEvent.
class FinishedMoveEvent : public BaseEvent {};
class OpenDeliveryBoxEvent : public BaseEvent {};

class ClickedCityBuildingEvent : public BaseEvent {
  public:
    // With no default constructor, an event cannot be made without a target scene.
    explicit ClickedCityBuildingEvent(SceneType sceneToGo) : sceneToGo(sceneToGo) {}
    SceneType sceneToGo;
};

// A computer part to change: the whole menu (both None), or one part of either kind.
class ClickedChangeHardwareEvent : public BaseEvent {
  public:
    ClickedChangeHardwareEvent() = default;
    // Sets one field and leaves the other at None: PCPart::Desk gives Desk with no PCPartRec.
    // Passing PCPart::None gives the same content as the default constructor, the whole menu.
    explicit ClickedChangeHardwareEvent(PCPart pcPart) : pcPart(pcPart) {}
    explicit ClickedChangeHardwareEvent(PCPartRec pcRec) : pcRec(pcRec) {}
    // These initial values fill whichever field a constructor does not mention, so at most one of
    // the two differs from None after construction.
    PCPart pcPart = PCPart::None;
    PCPartRec pcRec = PCPartRec::None;
};

// The wardrobe, a store or the hairdresser to open.
class ClickedChangeClothEvent : public BaseEvent {
  public:
    explicit ClickedChangeClothEvent(ui::GUIType screenType) : screenType(screenType) {}
    ui::GUIType screenType;
};

class MotherActionEvent : public BaseEvent {
  public:
    // Taken by value and moved, so the event shares ownership and the record lives at least as
    // long as the event. A null pointer is stored as it is.
    explicit MotherActionEvent(std::shared_ptr<DB::CList_Mother_Relacionship> motherAction)
        : motherAction(std::move(motherAction)) {}
    std::shared_ptr<DB::CList_Mother_Relacionship> motherAction;
};

// --- bus events ---
class CinematicaTorneoEndEvent : public GameEvent {};
class KnowledgeChallengeUpdatedEvent : public GameEvent {};

class EventFinishedEvent : public GameEvent {
  public:
    // Taken by value and moved, so the event owns its text and does not depend on the sender's
    // string.
    explicit EventFinishedEvent(std::string name) : name(std::move(name)) {}
    std::string name;
};

}  // namespace core
