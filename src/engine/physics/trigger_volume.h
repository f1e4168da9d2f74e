#pragma once

#include <vector>

#include "engine/core/object.h"

namespace engine {

class Collider;

// Told by a trigger volume on the same object about colliders entering and leaving it.
class TriggerListener {
  public:
    virtual ~TriggerListener() = default;
    virtual void onTriggerEnter(Collider& /*other*/) {}
    virtual void onTriggerExit(Collider& /*other*/) {}
};

// Watches the trigger spheres on its object each frame: a collider of another object whose
// centre comes within a sphere (spheres: whose own sphere meets it) has entered, one that no
// longer does has left; every TriggerListener on the object hears of it.
class TriggerVolume : public Component {
  public:
    void update() override;
    void onDisable() override;

  private:
    std::vector<Ref<Collider>> inside_;
};

}  // namespace engine
