/*
 * Checks which components the update and late update passes call. Small component classes override
 * one method each, and a journal shows the order of their calls. EmptyBodies overrides both but
 * passes on to the engine's empty bodies, and its counters show that it is called once per pass
 * and then left out. The tests then change the scene, or run a frame inside a frame, and expect
 * the counters to stay at one.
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

// A component is called in the update and late update passes only when its class overrides
// them; every other behaviour of the frame stays as it was.
namespace {

using FramePassesTest = EngineTest;

// Overrides no lifecycle method itself, so a derived class is known to the passes by its own
// overrides alone. Recorder would not do here, as it overrides them all.
class Journaled : public engine::Component {
  public:
    Journaled(std::vector<std::string>& journal, std::string label)
        : journal_(journal), label_(std::move(label)) {}

  protected:
    void note(const char* what) { journal_.push_back(label_ + ":" + what); }

  private:
    std::vector<std::string>& journal_;
    std::string label_;
};

class UpdatesOnly : public Journaled {
  public:
    using Journaled::Journaled;
    void update() override {
        note("update");
        if (onUpdate) onUpdate();
    }
    std::function<void()> onUpdate;
};

class LateOnly : public Journaled {
  public:
    using Journaled::Journaled;
    void lateUpdate() override { note("late"); }
};

class StartsOnly : public Journaled {
  public:
    using Journaled::Journaled;
    // Journaled in the frame's start step, yet the class must appear in neither pass.
    void start() override { note("start"); }
};

// Counts every call that reaches the engine's empty bodies.
class EmptyBodies : public engine::Component {
  public:
    // Counted before the base call, because reaching Component::update is what takes the object
    // out of later update passes.
    void update() override {
        ++updates;
        Component::update();
    }
    void lateUpdate() override {
        ++lateUpdates;
        Component::lateUpdate();
    }
    int updates = 0;
    int lateUpdates = 0;
};

}  // namespace

TEST_F(FramePassesTest, EachPassCallsOnlyWhatTheClassOverridesInObjectOrder) {
    std::vector<std::string> j;
    GameObject::create("a")->addComponent<Recorder>(j, "a");
    GameObject::create("b")->addComponent<LateOnly>(j, "b");
    GameObject::create("c")->addComponent<UpdatesOnly>(j, "c");
    GameObject::create("d")->addComponent<StartsOnly>(j, "d");
    // Drops the awake and enable entries that the Recorder wrote as it was added, so the frame's
    // journal begins with the start calls.
    j.clear();
    rt().frame();
    // Each step goes through all objects before the next begins: starts, then updates, then late
    // updates.
    EXPECT_THAT(j, ElementsAre("a:start", "d:start", "a:update", "c:update", "a:late", "b:late"));
    for (int frame = 0; frame < 2; ++frame) {
        j.clear();
        rt().frame();
        EXPECT_THAT(j, ElementsAre("a:update", "c:update", "a:late", "b:late"));
    }
}

struct PassCase {
    const char* name;
    // When false, the change is made between the first and second frames, after the empty bodies
    // have run.
    bool duringUpdate;  // made inside the first frame's update, before the empty bodies run
    std::function<void(GameObject& empty, GameObject& late, std::vector<std::string>& j)> change;
    // The journal of the third frame, when the change has settled.
    std::vector<std::string> lastFrame;
};

TEST_F(FramePassesTest, EmptyBodiesRunOnceAndStayOutWhateverChanges) {
    const PassCase cases[] = {
        {"nothing", false, [](auto&, auto&, auto&) {}, {"c:update", "b:late"}},
        {"component disabled and enabled again",
         false,
         [](auto& empty, auto& late, auto&) {
             // Both objects are switched, so the case checks two things: the empty component must
             // not come back into the passes, and the late-only one must not fall out of them.
             for (GameObject* o : {&empty, &late}) {
                 o->components()[0]->setEnabled(false);
                 o->components()[0]->setEnabled(true);
             }
         },
         {"c:update", "b:late"}},
        {"objects deactivated and activated again",
         false,
         [](auto& empty, auto& late, auto&) {
             for (GameObject* o : {&empty, &late}) {
                 o->setActive(false);
                 o->setActive(true);
             }
         },
         {"c:update", "b:late"}},
        {"moved under another object",
         true,
         [](auto& empty, auto& late, auto&) { empty.transform().setParent(&late.transform()); },
         {"c:update", "b:late"}},
        {"another object destroyed",
         true,
         [](auto&, auto&, auto&) { engine::destroyImmediate(GameObject::create("gone")); },
         {"c:update", "b:late"}},
        {"a late-only component added",
         true,
         [](auto&, auto&, auto& j) { GameObject::create("n")->addComponent<LateOnly>(j, "n"); },
         {"c:update", "b:late", "n:late"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Runtime::reset();
        rt().setFixedDelta(1.0f / 60.0f);
        std::vector<std::string> j;
        // Made first, so its update runs ahead of the empty component's in the same frame.
        auto* driver = GameObject::create("c")->addComponent<UpdatesOnly>(j, "c");
        GameObject* emptyObject = GameObject::create("e");
        auto* empty = emptyObject->addComponent<EmptyBodies>();
        GameObject* late = GameObject::create("b");
        late->addComponent<LateOnly>(j, "b");
        if (c.duringUpdate) {
            bool once = true;
            driver->onUpdate = [&] {
                if (std::exchange(once, false)) c.change(*emptyObject, *late, j);
            };
        }
        rt().frame();
        if (!c.duringUpdate) c.change(*emptyObject, *late, j);
        // A component added during the first frame gets its first calls out of the way here,
        // before the journal is cleared.
        rt().frame();
        j.clear();
        rt().frame();
        EXPECT_EQ(j, c.lastFrame);
        // Three frames have run, so a count of 1 means the component was left out of the last two.
        EXPECT_EQ(empty->updates, 1);
        EXPECT_EQ(empty->lateUpdates, 1);
    }
}

TEST_F(FramePassesTest, ANestedFrameSkipsTheSameCalls) {
    std::vector<std::string> j;
    auto* driver = GameObject::create("c")->addComponent<UpdatesOnly>(j, "c");
    auto* empty = GameObject::create("e")->addComponent<EmptyBodies>();
    GameObject::create("b")->addComponent<LateOnly>(j, "b");
    // The empty bodies get their one call here, so both the outer and the nested frame must skip
    // them.
    rt().frame();
    bool once = true;
    driver->onUpdate = [&] {
        // The flag is cleared before the nested frame starts. Otherwise the nested update would
        // start another frame, and so on without end.
        if (std::exchange(once, false)) rt().frame();
    };
    j.clear();
    rt().frame();
    // The outer update is noted, then the nested frame runs whole with its own update and late
    // update, and the outer late update ends the list.
    EXPECT_THAT(j, ElementsAre("c:update", "c:update", "b:late", "b:late"));
    EXPECT_EQ(empty->updates, 1);
    EXPECT_EQ(empty->lateUpdates, 1);
}
