#pragma once

// The plain clickable furniture of the house: the prop click with small variations.

#include "base/events/game_event.h"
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

class GamePropComputer_Base : public GamePropBase {
  public:
    engine::Ref<engine::GameObject> anchor_Pc_Practice, anchor_VidrelWatch;
    engine::Ref<engine::GameObject> anchorChair, anchorCase, anchorHeadphone, anchorKeyboard,
        anchorMonitor, anchorMonitorAux, anchorMouse, anchorMouseMat, anchorDesk;
};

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

// An item the club can buy; where it sits and where its delivery box goes.
class GameProp_BuyableItem : public engine::Component {
  public:
    engine::Ref<engine::GameObject> parentTransform_AnchorModification;
    engine::Ref<engine::GameObject> deliveryBox_AnchorModification;
};

// A chair whose parts the characters detach; they go back under their first parents.
class GamePropComputer_Chair : public GameProp_BuyableItem {
  public:
    engine::Ref<engine::GameObject> Wheels, Base, Back;
    engine::Ref<engine::GameObject> Wheels_parent, Base_parent, Back_parent;

    // Records the parents the parts have now.
    void awake() override;
    // Puts each part back under its recorded parent, keeping its world position.
    void RestoreParentPositions();
};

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
