/*
 * Checks that changes to objects and components reach the update and late update calls, whether
 * they are made inside an update or between two frames. Recorders write each call to a journal,
 * which is cleared once the setup calls are in it, and the rest is compared entry by entry.
 */
#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "engine_fixture.h"

using engine::GameObject;
using ::testing::ElementsAre;

// The frame's component list is kept between frames: every change made before or during a
// frame must still reach the update calls as if the list were made afresh.
using FrameListTest = EngineTest;

struct ListCase {
    const char* name;
    // Runs during the first object's update, with the second object ("b") and an inactive one.
    std::function<void(engine::Runtime&, GameObject& b, GameObject& inactive)> change;
    // The whole journal of the frame in which the change is made.
    std::vector<std::string> secondFrame;
};

TEST_F(FrameListTest, ChangesDuringAnUpdateReachTheRestOfTheFrame) {
    // In each case b loses both its update and its late update, though it was in the list when the
    // frame began. Moving it under an inactive parent journals no disable call, unlike
    // deactivating or disabling it.
    const ListCase cases[] = {
        {"destroyed at once",
         [](auto& rt, auto& b, auto&) { rt.destroyNow(&b); },
         {"a:update", "b:disable", "b:destroy", "a:late"}},
        {"deactivated",
         [](auto&, auto& b, auto&) { b.setActive(false); },
         {"a:update", "b:disable", "a:late"}},
        {"moved under an inactive parent",
         [](auto&, auto& b, auto& inactive) { b.transform().setParent(&inactive.transform()); },
         {"a:update", "a:late"}},
        {"disabled",
         [](auto&, auto& b, auto&) { b.components()[0]->setEnabled(false); },
         {"a:update", "b:disable", "a:late"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a new runtime, so the step the fixture set has to be set again.
        engine::Runtime::reset();
        rt().setFixedDelta(1.0f / 60.0f);
        std::vector<std::string> j;
        GameObject* a = GameObject::create("a");
        auto* first = a->addComponent<Recorder>(j, "a");
        GameObject* b = GameObject::create("b");
        b->addComponent<Recorder>(j, "b");
        GameObject* inactive = GameObject::create("inactive");
        inactive->setActive(false);
        // Takes the start calls and the first updates out of the way before the journal is
        // cleared.
        rt().frame();
        j.clear();
        bool once = true;
        // The object a was made before b, so its hook runs while b's update is still to come.
        first->onUpdate = [&] {
            if (std::exchange(once, false)) c.change(rt(), *b, *inactive);
        };
        rt().frame();
        EXPECT_EQ(j, c.secondFrame);
    }
}

TEST_F(FrameListTest, ChangesBetweenFramesAreSeenByTheNextFrame) {
    std::vector<std::string> j;
    GameObject* parent = GameObject::create("p");
    GameObject* child = GameObject::create("c");
    child->addComponent<Recorder>(j, "c");
    rt().frame();
    j.clear();

    parent->setActive(false);
    child->transform().setParent(&parent->transform());
    rt().frame();
    EXPECT_TRUE(j.empty());

    j.clear();
    parent->setActive(true);
    GameObject::create("d")->addComponent<Recorder>(j, "d");
    rt().frame();
    // c is back with a plain update and no enable call. It was made before d, so it comes first in
    // both passes, and the late calls wait until both updates are done.
    EXPECT_THAT(j, ElementsAre("d:awake", "d:enable", "d:start", "c:update", "d:update", "c:late",
                               "d:late"));
}
