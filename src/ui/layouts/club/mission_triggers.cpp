/*
 * Attaches story triggers to layout nodes by queuing a binding that adds the trigger component and
 * fills in its value once it runs on a real object. The two basic functions take a control and
 * hand it back with that binding added. The two *At functions go through wrapPart, which finds
 * parts by name in an existing tree and swaps each for its wrapped form.
 */
#include "ui/layouts/club/mission_triggers.h"

#include <vector>

#include "base/util/enum_util.h"
#include "engine/core/log.h"
#include "ui/club/missions/ui_ceo_history_triggers.h"

namespace layout {

namespace {

using toolkit::Kind;
using toolkit::Node;

// The trigger goes on once the control's own components are there, so that it finds them.
template <class Trigger, class Value>
Node withTrigger(Node control, Value Trigger::*field, Value value) {
    // Field and value are captured by copy, because the lambda stays in the node after this call
    // has returned.
    control.bindings.push_back([field, value](engine::GameObject& object) {
        object.addComponent<Trigger>()->*field = value;
        return true;
    });
    return control;
}

// Stores pointers into the tree itself, so no child may be added or removed while the list is in
// use.
void findParts(Node& tree, std::string_view name, std::vector<Node*>& found) {
    if (tree.name == name) found.push_back(&tree);
    for (Node& child : tree.children)
        findParts(child, name, found);
}

}  // namespace

// Everything but a Toggle gets the button trigger, whatever its kind.
Node ReportsObjective(Node control, DB::CEOMissionObjective objective) {
    if (control.kind == Kind::Toggle)
        return withTrigger(std::move(control), &ui::UICEOHistoryToggleEvent::objectiveTrigger,
                           objective);
    return withTrigger(std::move(control), &ui::UICEOHistoryButtonEvent::objectiveTrigger,
                       objective);
}

Node StartsMission(Node button, DB::CEOMissions mission) {
    return withTrigger(std::move(button), &ui::UICEOHistoryButtonMissionEnabler::mission, mission);
}

template <class Value, class Wrap>
bool wrapPart(Node& tree, std::string_view partName, Value value, Wrap wrap) {
    std::vector<Node*> parts;
    findParts(tree, partName, parts);
    if (parts.empty()) {
        engine::Log::warning("No part '" + std::string(partName) + "' for the story's " +
                             enumName(value));
        return false;
    }
    // Each node is moved out, wrapped and assigned back to its own place, so the order of children
    // stays the same.
    for (Node* part : parts)
        *part = wrap(std::move(*part), value);
    return true;
}

bool ReportObjectiveAt(Node& tree, std::string_view partName, DB::CEOMissionObjective objective) {
    return wrapPart(tree, partName, objective, ReportsObjective);
}

bool StartMissionAt(Node& tree, std::string_view partName, DB::CEOMissions mission) {
    return wrapPart(tree, partName, mission, StartsMission);
}

}  // namespace layout
