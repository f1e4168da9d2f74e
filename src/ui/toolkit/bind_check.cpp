/*
 * Collects the field binds made while a check lives and reports those that did not land. Checks
 * form a chain from the innermost outwards, and record adds a bind to every check on it. The
 * stored outcomes run only when unlanded is called, so it judges the fields as they are then.
 */
#include "ui/toolkit/bind_check.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace toolkit {

namespace {

// The innermost check alive; each one links to the one it was opened inside.
BindCheck*& innermost() {
    static BindCheck* check = nullptr;
    return check;
}

// "Body/Card/Label": the part's path below the topmost object (the topmost's own name when the
// part is the topmost).
std::string pathOf(const engine::GameObject& part) {
    std::string path;
    const engine::Transform* at = &part.transform();
    while (at->parent()) {
        path = path.empty() ? at->gameObject().name() : at->gameObject().name() + "/" + path;
        at = at->parent();
    }
    return path.empty() ? part.name() : path;
}

}  // namespace

std::string shortTypeName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, so the buffer has to go back through
    // std::free.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    // When demangling fails, the raw type name stands in.
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    const size_t last = name.rfind("::");
    return last == std::string::npos ? name : name.substr(last + 2);
}

std::string BoundField::name() const {
    std::string out = owner ? shortTypeName(*owner) : std::string("?");
    out += "'s ";
    out += widget ? shortTypeName(*widget) : std::string("widget template");
    if (list) out += " list";
    return out;
}

BindCheck::BindCheck() : outer_(innermost()) {
    innermost() = this;
}

BindCheck::~BindCheck() {
    // Checks must end in the reverse order of their opening, as nested locals do; otherwise this
    // would point at a check already gone.
    innermost() = outer_;
}

bool BindCheck::active() {
    return innermost() != nullptr;
}

void BindCheck::record(const engine::GameObject& part, const BoundField& field,
                       BindOutcome outcome) {
    if (!active()) return;
    Record record{pathOf(part), field.name(), std::move(outcome)};
    for (BindCheck* check = innermost(); check; check = check->outer_)
        check->records_.push_back(record);
}

std::vector<std::string> BindCheck::unlanded() const {
    std::vector<std::string> out;
    for (const Record& record : records_) {
        // A bind recorded without an outcome counts as landed.
        std::string problem = record.outcome ? record.outcome() : std::string();
        if (!problem.empty())
            out.push_back(record.part + " binds " + record.field + ": " + problem);
    }
    return out;
}

}  // namespace toolkit
