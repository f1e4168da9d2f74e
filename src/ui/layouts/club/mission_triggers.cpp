#include "ui/layouts/club/mission_triggers.h"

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
    control.bindings.push_back([field, value](engine::GameObject& object) {
        object.addComponent<Trigger>()->*field = value;
        return true;
    });
    return control;
}

Node* findPart(Node& tree, std::string_view name) {
    if (tree.name == name) return &tree;
    for (Node& child : tree.children)
        if (Node* found = findPart(child, name)) return found;
    return nullptr;
}

}  // namespace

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
    Node* part = findPart(tree, partName);
    if (!part) {
        engine::Log::warning("No part '" + std::string(partName) + "' for the story's " +
                             enumName(value));
        return false;
    }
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
