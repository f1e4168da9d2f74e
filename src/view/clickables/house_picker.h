#pragma once

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {
class Collider;
}

namespace view {

class OutlineObject;

// Keys and the pad reach what the pointer clicks in the house. X steps to the next thing on
// screen that a click would reach and Z back (the pad's right and left shoulders); it is
// outlined as under the pointer, and Return (the pad's A) clicks it where it shows. A screen
// control with the focus keeps Return and A to itself; moving the mouse gives the house back
// to the pointer.
class HousePicker : public engine::Component {
  public:
    void update() override;
    void onDisable() override { drop(); }

    // What is picked now, if anything.
    engine::Collider* picked() const { return picked_.get(); }
    // The screen point where a click reaches `collider` first, not under a screen; false when
    // none of its middle and inner corners is such a point.
    static bool pressPointOf(engine::Collider& collider, engine::Vec3& point);

  private:
    void step(int direction);
    void drop();

    engine::Ref<engine::Collider> picked_;
    engine::Ref<OutlineObject> outlined_;
    engine::Vec3 lastPointer_;
    bool pointerKnown_ = false;
};

}  // namespace view
