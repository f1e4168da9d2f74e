/*
 * Checks in which frame each step of a coroutine Routine runs and what makes routines stop. A test
 * starts routines on a component, lets the runtime run a number of frames, and reads from a
 * Journal the frame in which each step was noted. Starting a routine runs it up to its first wait;
 * the frames the test runs then resume it. The routines hold the Journal by reference, so it has
 * to outlive the frames that resume them.
 */
#include <gmock/gmock.h>

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine_fixture.h"

using engine::GameObject;
using engine::Routine;

namespace {

struct Host : engine::Component {};

// Records the frame in which each step of a routine ran.
struct Journal {
    std::vector<std::pair<std::string, int64_t>> steps;
    void note(std::string what) { steps.emplace_back(std::move(what), engine::Time::frameCount()); }
    // Gives the first frame noted under the name, so a step that repeats shows its later frames
    // only after steps is cleared. -1 means it has not run and cannot be mistaken for a frame, as
    // the count begins at 0.
    int64_t frameOf(const std::string& what) const {
        for (auto& s : steps)
            if (s.first == what) return s.second;
        return -1;
    }
};

Routine child(Journal& j) {
    j.note("child-start");
    co_await engine::nextFrame();
    j.note("child-end");
}

Routine steps(Journal& j) {
    j.note("begin");
    co_await engine::nextFrame();
    j.note("next");
    co_await engine::seconds(0.5);
    j.note("half-second");
    // The child starts in the same frame, 31, and the parent goes on in the frame in which the
    // child ends, 32.
    co_await child(j);
    j.note("after-child");
    // This wait ends within the current frame, so the last step is still noted in frame 32.
    co_await engine::endOfFrame();
    j.note("end-of-frame");
}

}  // namespace

using RoutineTest = EngineTest;

TEST_F(RoutineTest, ResumesInTheExpectedFrames) {
    Journal j;
    auto* host = GameObject::create("h")->addComponent<Host>();
    host->startRoutine(steps(j));
    EXPECT_EQ(j.frameOf("begin"), 0);  // runs at once, to its first wait
    rt().runFrames(40);
    EXPECT_EQ(j.frameOf("next"), 1);
    EXPECT_EQ(j.frameOf("half-second"), 31);  // 30 frames of 1/60 s after frame 1
    EXPECT_EQ(j.frameOf("child-start"), 31);
    EXPECT_EQ(j.frameOf("child-end"), 32);
    EXPECT_EQ(j.frameOf("after-child"), 32);
    EXPECT_EQ(j.frameOf("end-of-frame"), 32);
    EXPECT_EQ(rt().activeRoutineCount(), 0u);
}

TEST_F(RoutineTest, ScaledSecondsFreezeAtTimeScaleZeroButRealSecondsRun) {
    Journal j;
    auto* host = GameObject::create("h")->addComponent<Host>();
    // The journal is passed as a parameter and not captured: the lambda object is gone after this
    // statement while the coroutine lives on. Parameters are kept in the coroutine's own frame,
    // captures are not.
    host->startRoutine([](Journal& jj) -> Routine {
        co_await engine::seconds(0.1);
        jj.note("scaled");
    }(j));
    host->startRoutine([](Journal& jj) -> Routine {
        co_await engine::realSeconds(0.1);
        jj.note("real");
    }(j));
    // Both routines already stand at their waits, so this changes the scale under a wait that has
    // begun.
    engine::Time::setTimeScale(0);
    rt().runFrames(20);
    EXPECT_EQ(j.frameOf("scaled"), -1);
    // 0.1 s is 6 frames of 1/60 s.
    EXPECT_EQ(j.frameOf("real"), 6);
    engine::Time::setTimeScale(1);
    rt().runFrames(10);
    // The 20 frozen frames add nothing to the scaled wait, which then needs its 6 frames: 20 + 6 =
    // 26.
    EXPECT_EQ(j.frameOf("scaled"), 26);
}

TEST_F(RoutineTest, UntilWaitsForItsCondition) {
    Journal j;
    bool open = false;
    auto* host = GameObject::create("h")->addComponent<Host>();
    host->startRoutine([](Journal& jj, bool& gate) -> Routine {
        // gate refers to the test's own variable, so the condition sees the later change to it.
        co_await engine::until([&gate] { return gate; });
        jj.note("opened");
    }(j, open));
    rt().runFrames(3);
    EXPECT_EQ(j.frameOf("opened"), -1);
    open = true;
    rt().frame();
    // Three frames passed with the gate shut; the fourth finds it open.
    EXPECT_EQ(j.frameOf("opened"), 4);
}

TEST_F(RoutineTest, StopsWithItsOwnerAndOnRequest) {
    Journal j;
    // The tag is taken by value, since the string made for the call is gone long before the loop
    // is resumed.
    auto loop = [](Journal& jj, std::string tag) -> Routine {
        for (;;) {
            jj.note(tag);
            co_await engine::nextFrame();
        }
    };
    GameObject* a = GameObject::create("a");
    auto* disabledHost = a->addComponent<Host>();
    auto* destroyedHost = GameObject::create("b")->addComponent<Host>();
    auto* stoppedHost = GameObject::create("c")->addComponent<Host>();
    disabledHost->startRoutine(loop(j, "disabled"));
    destroyedHost->startRoutine(loop(j, "destroyed"));
    auto handle = stoppedHost->startRoutine(loop(j, "stopped"));
    rt().frame();
    disabledHost->setEnabled(false);
    engine::destroy(&destroyedHost->gameObject());
    stoppedHost->stopRoutine(handle);
    // Drops the notes of the start and of frame 1, so what follows shows just who still runs after
    // the stops.
    j.steps.clear();
    // The destroyed host lives to the end of this frame; the others stopped at once.
    rt().frame();
    EXPECT_EQ(j.steps.size(), 1u);
    EXPECT_EQ(j.frameOf("destroyed"), 2);
    j.steps.clear();
    rt().runFrames(3);
    EXPECT_TRUE(j.steps.empty());
    EXPECT_EQ(rt().activeRoutineCount(), 0u);
}

TEST_F(RoutineTest, RoutineThatStopsItsOwnRoutinesEndsCleanly) {
    Journal j;
    auto* host = GameObject::create("h")->addComponent<Host>();
    host->startRoutine([](Journal& jj, Host* self) -> Routine {
        co_await engine::nextFrame();
        // Stopping does not cut off the step in progress: it runs on to its next wait and is not
        // resumed from there. The coroutine's state therefore has to stay alive until that step is
        // over.
        self->stopAllRoutines();
        jj.note("still-running-this-step");
        co_await engine::nextFrame();
        jj.note("never");
    }(j, host));
    rt().runFrames(3);
    EXPECT_EQ(j.frameOf("still-running-this-step"), 1);
    EXPECT_EQ(j.frameOf("never"), -1);
}

namespace {

// The expected message contains this type's name, so renaming it or moving it out of the unnamed
// namespace changes the text.
struct Loader : engine::Component {};

Routine throwsAfterAFrame() {
    co_await engine::nextFrame();
    throw std::runtime_error("bad record");
}

// The exception begins in the inner routine, but the error has to name the owner of the outer one
// that was started.
Routine awaitsAThrowingChild() {
    co_await throwsAfterAFrame();
}

}  // namespace

TEST_F(RoutineTest, ExceptionStopsTheRoutineWithAnErrorNamingItsOwner) {
    for (bool nested : {false, true}) {
        SCOPED_TRACE(nested ? "thrown in an awaited routine" : "thrown in the routine");
        auto* loader = GameObject::create("Loading screen")->addComponent<Loader>();
        // Made anew in each round, so the second cannot pass on the message of the first.
        engine::LogCapture cap;
        loader->startRoutine(nested ? awaitsAThrowingChild() : throwsAfterAFrame());
        rt().runFrames(3);
        EXPECT_TRUE(cap.contains(
            engine::LogLevel::Error,
            "Routine of (anonymous namespace)::Loader on Loading screen stopped by an exception: "
            "bad record"));
        EXPECT_EQ(rt().activeRoutineCount(), 0u);
    }
}
