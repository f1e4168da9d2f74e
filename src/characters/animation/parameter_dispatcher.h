#pragma once

// Forwards a numbered parameter set from an animator to the animators below it: the parent's
// clips move ParameterChangeIndex, and each new whole index applies that entry to every child.

#include <string>
#include <vector>

#include "base/util/enum_util.h"
#include "engine/core/object.h"

namespace engine {
class Animator;
}

namespace characters {

class AnimatorParent_ParameterDispatcher : public engine::Component {
  public:
    VANTARO_NESTED_ENUM(EType, int, Trigger = 0, Bool = 1, Int = 2, Float = 3);

    struct AnimatorParameter {
        EType ParameterType = EType::Trigger;
        std::string ParameterName;
        std::string ParameterValue;
    };

    float ParameterChangeIndex = -1;
    int LastIntegerValue = -1;
    std::vector<AnimatorParameter> ParameterList;
    engine::Animator* myAnimator = nullptr;
    std::vector<engine::Animator*> childAnimators;

    void start() override;
    void update() override;

    // Applies one entry to an animator (values lowercased and trimmed; what does not parse is
    // false or 0).
    static void apply(const AnimatorParameter& parameter, engine::Animator& animator);

  private:
    void dispatch(int index);
};

}  // namespace characters
