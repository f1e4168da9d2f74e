#pragma once

#include <string>
#include <vector>

#include "base/house/game_prop_base.h"
#include "engine/core/object.h"

namespace house {

using ObjectList = std::vector<engine::Ref<engine::GameObject>>;

// Base of every house area: a decoration shown while nobody works there and one while members
// do, the state objects of its structure model found by tag, and the cosmetics the day timer
// switches when the area's task starts and stops.
class GamePropAreaBase_CEO : public GamePropBase {
  public:
    engine::Ref<engine::GameObject> pasiveDecoration;
    engine::Ref<engine::GameObject> activeDecoration;
    // Shown while the area's task runs.
    ObjectList CosmeticOnEnterGOList;
    // Shown while it does not.
    ObjectList CosmeticOnExitGOList;
    // Seconds the repair visuals stay; seconds the level-up visuals play.
    float repairTime = 4;
    float updateTime = 2.5f;

    void Init() override;
    void ShowPasiveDecoration();
    void ShowActiveDecoration();

    // The direct children, in order, of every object tagged `tag` inside `structureInstance`
    // (itself included); the tagged holders are not in the list.
    static ObjectList FetchGOList(const std::string& tag, engine::GameObject* structureInstance);
    // The objects tagged "WORKING_GO" inside `structureInstance`.
    static ObjectList FetchGOWorking(engine::GameObject* structureInstance);
    // The direct children of the listed objects (inactive ones included) whose own active flag
    // is `state`.
    static ObjectList GetCosmetic(const ObjectList& list, bool state);
};

// Shows or hides every object of the list that is still there.
void setListActive(const ObjectList& list, bool active);
// Appends `more` to `list`.
void appendList(ObjectList& list, const ObjectList& more);

}  // namespace house
