#pragma once

// The plain clickable furniture of the house: the prop click with small variations.

#include "base/events/game_event.h"
#include "base/house/computer_props.h"
#include "base/house/game_prop_base.h"
#include "engine/core/object.h"

namespace house {

class GamePropActivities : public GamePropBase {
  public:
    // Refreshes the outline so that it covers the current renderers.
    void Init() override;
};

// A member's bed: opens its menu without becoming the interacting prop.
class GamePropBed_CEO : public GamePropBase {
  public:
    int TeamMemberID = 0;
    void Click() override { quietClick(); }
};

class GamePropBuilding : public GamePropBase {
  public:
    // A building has no set-up of its own yet: it says so.
    void Init() override;
};

// A work table: its click opens its menu, and a table with no menu is not worth a step.
class GamePropTable_Base : public GamePropBase {
  public:
    bool AnswersAClick() const override { return GetContextMenuBuilder() != nullptr; }
};
class GamePropCoachTable_CEO : public GamePropTable_Base {};
class GamePropDirectorTable_CEO : public GamePropTable_Base {
  public:
    engine::Ref<engine::GameObject> negotiationWaitAnchor, echeleonWaitAnchor1, echeleonWaitAnchor2;
};
class GamePropMarquetingTable_CEO : public GamePropTable_Base {};
class GamePropPsicologistTable_CEO : public GamePropTable_Base {};

class GamePropPCGamer : public GamePropComputer_Base {
  public:
    engine::Ref<engine::GameObject> anchorCamera;
};

// A member's computer; the club finds it by the member's index.
class GamePropPC_CEO : public GamePropBase {
  public:
    int TeamMemberID = 0;
};

// The first desk: a click does nothing at all.
class GamePropDeskInicial : public GamePropBase {
  public:
    void Click() override {}
    bool AnswersAClick() const override { return false; }
};

class GamePropDoor : public GamePropBase {};
class GamePropDoorStudy : public GamePropBase {};
class GamePropPairings : public GamePropBase {};
class GamePropStore : public GamePropBase {};
class GamePropWardrove : public GamePropBase {};

// A screen element gained selection.
class GameObjectSelectedEvent : public core::GameEvent {
  public:
    explicit GameObjectSelectedEvent(engine::GameObject* selected) : go(selected) {}
    engine::Ref<engine::GameObject> go;
};

// A screen element lost selection.
class GameObjectDeselected : public core::GameEvent {
  public:
    explicit GameObjectDeselected(engine::GameObject* deselected) : go(deselected) {}
    engine::Ref<engine::GameObject> go;
};

}  // namespace house
