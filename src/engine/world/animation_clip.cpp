/*
 * Builds a straight two-key curve; a zero, negative or NaN length gives a single key at `to`.
 */
#include "engine/world/animation_clip.h"

namespace engine {

AnimationCurve AnimationClip::linear(float seconds, float from, float to) {
    if (!(seconds > 0)) return AnimationCurve({{0, to, 0, 0}});
    float slope = (to - from) / seconds;
    return AnimationCurve({{0, from, slope, slope}, {seconds, to, slope, slope}});
}

}  // namespace engine
