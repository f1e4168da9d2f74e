#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/curve.h"

namespace engine {

// A call made at a time of a clip or a state: the operation of that name on the components of
// the animator's object, with an optional text.
struct AnimationEvent {
    float time = 0;  // seconds into the clip (or the state)
    std::string operation;
    std::string text;
};

// The part of a bone's local placement that a curve drives. Rotations are Euler degrees.
enum class BoneChannel {
    PositionX,
    PositionY,
    PositionZ,
    RotationX,
    RotationY,
    RotationZ,
    ScaleX,
    ScaleY,
    ScaleZ
};

// One channel of one bone over time. The bone is a name found anywhere below the animator's
// object, or a path of names from it ("Hips/Spine").
struct BoneCurve {
    std::string bone;
    BoneChannel channel = BoneChannel::RotationY;
    AnimationCurve curve;
};

// A motion: bone curves and events over a length. Channels a clip has no curve for keep the
// bone's rest value.
struct AnimationClip {
    std::string name;
    float length = 0;  // seconds
    bool loop = false;
    std::vector<BoneCurve> curves;
    std::vector<AnimationEvent> events;

    // A straight curve from `from` to `to` over `seconds` (both tangents the slope).
    static AnimationCurve linear(float seconds, float from, float to);
};

using AnimationClipPtr = std::shared_ptr<const AnimationClip>;

}  // namespace engine
