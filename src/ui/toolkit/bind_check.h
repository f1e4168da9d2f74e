#pragma once

// Whether the binds a layout declares land. While a BindCheck lives, every part the interpreter
// expands records each of its field binds; afterwards `unlanded` names those whose owner was not
// found, whose part made no widget of the field's type, or whose field no longer holds the part's
// widget:
//
//     toolkit::BindCheck check;
//     toolkit::expand(tooltipLayout(), parent);
//     EXPECT_EQ(check.unlanded(), std::vector<std::string>{});

#include <cstddef>
#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/object.h"

namespace toolkit {

// What became of a field bind: empty while its field holds the part's widget, else why not.
using BindOutcome = std::function<std::string()>;

// The field a bind fills, named by its owner's and its widget's types ("UIAlertText's Text").
struct BoundField {
    const std::type_info* owner = nullptr;
    const std::type_info* widget = nullptr;
    bool list = false;  // the part's widget goes into a list of the owner's

    std::string name() const;
};

// A type's name without its namespaces ("engine::ui::Text" reads "Text").
std::string shortTypeName(const std::type_info& type);

class BindCheck {
  public:
    BindCheck();
    ~BindCheck();
    BindCheck(const BindCheck&) = delete;
    BindCheck& operator=(const BindCheck&) = delete;

    // Keeps a part's bind in every check alive (the interpreter calls it).
    static void record(const engine::GameObject& part, const BoundField& field,
                       BindOutcome outcome);
    static bool active();

    // "Body/Card/Label binds ForgetfulCard's Text: no owner at or above the part", one per bind
    // that did not land, in the order the parts were made. The path starts below the topmost
    // object.
    std::vector<std::string> unlanded() const;
    // The binds recorded.
    size_t size() const { return records_.size(); }

  private:
    struct Record {
        std::string part;
        std::string field;
        BindOutcome outcome;
    };
    std::vector<Record> records_;
    BindCheck* outer_ = nullptr;
};

}  // namespace toolkit
