#pragma once

// The bone lookup of a character skeleton, on its root.

#include <map>
#include <string>

#include "engine/core/object.h"

namespace characters {

class BipedBones : public engine::Component {
  public:
    // Every active transform from the root down, depth first, by name; the first of a name
    // found is kept.
    std::map<std::string, engine::Transform*> GetBones() const;
};

}  // namespace characters
