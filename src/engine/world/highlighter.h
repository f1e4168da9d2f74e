#pragma once

#include "engine/core/color.h"
#include "engine/core/object.h"

namespace engine {

// An outline around the renderer on the same object. Game code switches it on with a colour, or
// off, each frame; the world pass draws a lit-free shell a little larger than the mesh behind
// it, so only its rim shows.
class Highlighter : public Component {
  public:
    // The rim shows through whatever stands in front but occluders.
    bool seeThrough = true;
    // This renderer hides see-through rims behind it (a switched-on one always does, so its own
    // rim stays a rim).
    bool occluder = false;
    // How far the shell stands out of the mesh, in world units.
    float width = 0.06f;

    void ConstantOn(Color color) {
        on_ = true;
        color_ = color;
    }
    void Off() { on_ = false; }
    bool isOn() const { return on_ && color_.a > 0; }
    Color color() const { return color_; }

  private:
    bool on_ = false;
    Color color_;
};

}  // namespace engine
