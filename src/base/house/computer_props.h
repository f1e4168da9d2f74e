#pragma once

// The house's computers and chairs, whose parts a character's hands take and give back.

#include "base/house/game_prop_base.h"
#include "engine/core/object.h"

namespace house {

class GamePropComputer_Base : public GamePropBase {
  public:
    engine::Ref<engine::GameObject> anchor_Pc_Practice, anchor_VidrelWatch;
    engine::Ref<engine::GameObject> anchorChair, anchorCase, anchorHeadphone, anchorKeyboard,
        anchorMonitor, anchorMonitorAux, anchorMouse, anchorMouseMat, anchorDesk;
};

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

}  // namespace house
