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

}  // namespace toolkit
