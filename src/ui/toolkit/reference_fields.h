#pragma once

// The reference fields a screen's layout must fill, declared by the screen one per line:
//
//     static std::vector<toolkit::ReferenceField> referenceFields() {
//         return {toolkit::field("titleText", &UIAlertText::titleText),
//                 toolkit::field("acceptButton", &UIAlertText::acceptButton)};
//     }

#include <functional>
#include <string>
#include <vector>

#include "engine/core/object.h"

namespace toolkit {

struct ReferenceField {
    std::string name;
    // Whether the field holds a widget on that component (of the declaring class).
    std::function<bool(const engine::Component&)> isBound;
};

template <class Owner, class Field>
ReferenceField field(std::string name, engine::Ref<Field> Owner::*member) {
    return {std::move(name), [member](const engine::Component& component) {
                auto* owner = dynamic_cast<const Owner*>(&component);
                return owner && static_cast<bool>(owner->*member);
            }};
}

// A list field is bound when the layout put at least one widget in it.
template <class Owner, class Field>
ReferenceField field(std::string name, std::vector<engine::Ref<Field>> Owner::*member) {
    return {std::move(name), [member](const engine::Component& component) {
                auto* owner = dynamic_cast<const Owner*>(&component);
                return owner && !(owner->*member).empty();
            }};
}

// The declared fields of that component left empty.
inline std::vector<std::string> unboundFields(const engine::Component& owner,
                                              const std::vector<ReferenceField>& fields) {
    std::vector<std::string> out;
    for (const ReferenceField& f : fields)
        if (!f.isBound(owner)) out.push_back(f.name);
    return out;
}

// Names "Object.field" for each declared field left empty on the components of one type below
// a root.
using FieldCheck = std::function<std::vector<std::string>(const engine::GameObject& root)>;

inline std::vector<FieldCheck>& fieldChecks() {
    static std::vector<FieldCheck> checks;
    return checks;
}

// Has `unboundFieldsBelow` check the components of that type, when it declares fields. Parts
// that add a component call it.
template <class Component>
void checkFieldsOf() {
    if constexpr (requires { Component::referenceFields(); }) {
        static const bool added = [] {
            fieldChecks().push_back([](const engine::GameObject& root) {
                std::vector<std::string> out;
                for (Component* c : root.getComponentsInChildren<Component>(true))
                    for (const std::string& f : unboundFields(*c, Component::referenceFields()))
                        out.push_back(c->gameObject().name() + "." + f);
                return out;
            });
            return true;
        }();
        (void)added;
    }
}

// The fields left empty on every component below the root (itself included) that a part added.
inline std::vector<std::string> unboundFieldsBelow(const engine::GameObject& root) {
    std::vector<std::string> out;
    for (const FieldCheck& check : fieldChecks())
        for (std::string& name : check(root))
            out.push_back(std::move(name));
    return out;
}

}  // namespace toolkit
