#pragma once

#include <vector>

namespace engine {

// One key of a curve: a value at a time, with the slopes on either side.
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

// A key-framed float curve: cubic Hermite between keys, flat before the first key and after the
// last one. An empty curve evaluates to 0.
class AnimationCurve {
  public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // Inserts a key at its time (a key already at that time is replaced).
    void addKey(const Keyframe& key);
    const std::vector<Keyframe>& keys() const { return keys_; }
    float evaluate(float time) const;

  private:
    std::vector<Keyframe> keys_;  // by time
};

}  // namespace engine
