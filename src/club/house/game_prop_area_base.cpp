/*
 * Switches a house area between its idle and working looks and gathers the objects that make up
 * those looks. The fetch functions turn tags in the structure model into lists, GetCosmetic
 * narrows a list by active flag, and the list helpers merge lists or switch them as a whole. Lists
 * hold references that may outlive their objects, so each entry is checked before it is used.
 */
#include "club/house/game_prop_area_base.h"

#include "club/house/task_areas.h"
#include "engine/core/tag_search.h"

namespace house {

// An area starts in its passive look; the history unlock runs only where that component sits on
// the same object.
void GamePropAreaBase_CEO::Init() {
    ShowPasiveDecoration();
    if (auto* unlock = gameObject().getComponent<CEOTaskGroup_HistoryUnlock>()) unlock->Init();
}

void GamePropAreaBase_CEO::ShowPasiveDecoration() {
    if (auto* passive = pasiveDecoration.get()) passive->setActive(true);
    if (auto* active = activeDecoration.get()) active->setActive(false);
}

void GamePropAreaBase_CEO::ShowActiveDecoration() {
    if (auto* passive = pasiveDecoration.get()) passive->setActive(false);
    if (auto* active = activeDecoration.get()) active->setActive(true);
}

ObjectList GamePropAreaBase_CEO::FetchGOList(const std::string& tag,
                                             engine::GameObject* structureInstance) {
    ObjectList out;
    if (!structureInstance) return out;
    // Two holders with 2 and 3 children give 5 entries, holder by holder; grandchildren are left
    // out.
    for (engine::GameObject* holder :
         engine::findWithTagInHierarchy(structureInstance->transform(), tag))
        for (size_t i = 0; i < holder->transform().childCount(); ++i)
            out.emplace_back(&holder->transform().child(i)->gameObject());
    return out;
}

ObjectList GamePropAreaBase_CEO::FetchGOWorking(engine::GameObject* structureInstance) {
    ObjectList out;
    if (!structureInstance) return out;
    for (engine::GameObject* holder :
         engine::findWithTagInHierarchy(structureInstance->transform(), "WORKING_GO"))
        out.emplace_back(holder);
    return out;
}

ObjectList GamePropAreaBase_CEO::GetCosmetic(const ObjectList& list, bool state) {
    ObjectList out;
    for (const auto& ref : list) {
        engine::GameObject* object = ref.get();
        if (!object) continue;
        for (size_t i = 0; i < object->transform().childCount(); ++i) {
            engine::GameObject& child = object->transform().child(i)->gameObject();
            // The child's own flag is tested, so a child switched on under a hidden parent still
            // counts as active. The result is a snapshot: switching objects later does not change
            // it.
            if (child.activeSelf() == state) out.emplace_back(&child);
        }
    }
    return out;
}

void setListActive(const ObjectList& list, bool active) {
    for (const auto& ref : list)
        if (engine::GameObject* object = ref.get()) object->setActive(active);
}

// `more` must be a different vector from `list`, because insert may not read from the vector it is
// growing.
void appendList(ObjectList& list, const ObjectList& more) {
    list.insert(list.end(), more.begin(), more.end());
}

}  // namespace house
