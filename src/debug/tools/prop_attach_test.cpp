/*
 * Runs a countdown that fires the break trigger on the object's animator, and offers operations
 * that hang a prop on Hook or take it off. A new prop from the prefab and the prop in objectToGrab
 * go through the same attach helper. The new one is remembered in reference_instance, which is
 * what the delete operation destroys, while a grabbed prop is only unparented on release.
 */
#include "debug/tools/prop_attach_test.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/world/animator.h"

namespace debug {

namespace {

void attach(engine::Transform& child, engine::Transform& hook) {
    // The parent is set first, so the zero offset and identity rotation that follow are measured
    // from the hook. Scale is not touched here.
    child.setParent(&hook, false);
    child.localPosition = engine::Vec3(0, 0, 0);
    child.localRotation = engine::Quat::identity();
}

}  // namespace

void PropAttachTest::start() {
    animator_ = engine::Ref<engine::Animator>(gameObject().getComponent<engine::Animator>());
    // The first wait is the longest one: 5 + 5 = 10 seconds with the defaults. Later waits are
    // drawn between 5 and 10.
    timePeriod = breakMinTimePeriod + breakRandomTimeIncrement;
}

void PropAttachTest::update() {
    time += engine::Time::deltaTime();
    if (time < timePeriod) return;
    time = 0;
    if (animator_) animator_->setTrigger(kBreakTrigger);
    timePeriod = breakMinTimePeriod + engine::Random::Range(0.0f, breakRandomTimeIncrement);
    engine::Log::info(std::to_string(timePeriod));
}

void PropAttachTest::DoInstanciateObject() {
    if (!Hook) {
        engine::Log::info("<color=blue>PropAttachTest: no Hook set</color>");
        return;
    }
    engine::Runtime& runtime = engine::Runtime::get();
    if (prefabToInstanciate.empty() || !runtime.hasPrefab(prefabToInstanciate)) {
        engine::Log::info("<color=blue>PropAttachTest: no prefabToInstanciate set</color>");
        return;
    }
    engine::GameObject* prop = runtime.instantiate(prefabToInstanciate);
    if (!prop) return;
    attach(prop->transform(), *Hook);
    reference_instance = engine::Ref<engine::GameObject>(prop);
}

void PropAttachTest::DeleteInstanciatedObject() {
    if (engine::GameObject* prop = reference_instance.get()) engine::destroy(prop);
    reference_instance = {};
}

void PropAttachTest::GrabObject() {
    if (engine::GameObject* prop = objectToGrab.get(); prop && Hook)
        attach(prop->transform(), *Hook);
}

void PropAttachTest::ReleaseGrabbedObject() {
    if (engine::GameObject* prop = objectToGrab.get()) prop->transform().setParent(nullptr, true);
}

}  // namespace debug
