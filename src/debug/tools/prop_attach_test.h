#pragma once

// A developer test of prop attachment and breaking: the object's animator gets "breakTrigger"
// every few seconds, and bound operations attach a new prop, drop it, grab and release a prop.

#include <string>

#include "engine/core/object.h"

namespace engine {
class Animator;
}  // namespace engine

namespace debug {

class PropAttachTest : public engine::Component {
  public:
    static constexpr const char* kBreakTrigger = "breakTrigger";

    engine::Transform* Hook = nullptr;
    // The prefab name of the prop to attach; empty for none.
    std::string prefabToInstanciate;
    engine::Ref<engine::GameObject> objectToGrab;
    engine::Ref<engine::GameObject> reference_instance;
    float breakMinTimePeriod = 5;
    float breakRandomTimeIncrement = 5;
    float timePeriod = 0;
    float time = 0;

    void start() override;
    void update() override;

    void DoInstanciateObject();
    void DeleteInstanciatedObject();
    void GrabObject();
    void ReleaseGrabbedObject();

  private:
    engine::Ref<engine::Animator> animator_;
};

}  // namespace debug
