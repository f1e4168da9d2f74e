/*
 * Times one headless runtime frame with thirty animated figures that walk, pause and turn to new
 * random points. Each figure carries an Animator, a Footsteps that counts its step events and a
 * Wanderer that moves it and feeds the animator's velocity. The benchmark function builds the
 * scene once, times only the frame calls and reports the steps heard.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/world/animator.h"
#include "engine/world/sample_content.h"

namespace {

// Counts the walk's footsteps, as a character's sound would.
class Footsteps : public engine::Component, public engine::AnimationEventReceiver {
  public:
    int heard = 0;
    bool receiveAnimationEvent(const std::string& operation) override {
        if (operation != "Footstep") return false;
        ++heard;
        return true;
    }
};

// Walks its object to random points of a 20 by 20 room, blending walk and idle by its speed.
class Wanderer : public engine::Component {
  public:
    engine::Animator* animator = nullptr;
    engine::Vec3 target;
    float pause = 0;
    void update() override {
        float dt = engine::Runtime::get().deltaTime();
        engine::Transform& t = transform();
        engine::Vec3 toTarget = target - t.position();
        if (pause > 0) {
            pause -= dt;
            animator->setFloat("velocity", 0);
            return;
        }
        // Arrival only picks the next point and a pause; the walk resumes when the pause has run
        // out.
        if (toTarget.magnitude() < 0.1f) {
            target = {engine::Random::Range(-10.f, 10.f), 0, engine::Random::Range(-10.f, 10.f)};
            pause = engine::Random::Range(0.f, 1.f);
            return;
        }
        // The step is capped at the distance left, so the target is never overshot: a dt of 1/60
        // gives about 0.023 units.
        t.setPosition(t.position() +
                      toTarget.normalized() * std::min(1.4f * dt, toTarget.magnitude()));
        animator->setFloat("velocity", 1);
    }
};

// Thirty figures with skinned bodies and animators walking about: the headless frame without
// drawing (the goal is under 1 ms).
void BM_ThirtyAnimatedBodiesWalking(benchmark::State& state) {
    engine::Log::setConsoleEnabled(false);
    engine::Runtime::reset();
    engine::Runtime& runtime = engine::Runtime::get();
    runtime.setFixedDelta(1.0f / 60.0f);
    engine::Random::seed(5);
    auto controller = engine::figureController();
    std::vector<Footsteps*> feet;
    for (int i = 0; i < 30; ++i) {
        engine::GameObject* figure = engine::buildFigure();
        figure->transform().setPosition(
            {engine::Random::Range(-10.f, 10.f), 0, engine::Random::Range(-10.f, 10.f)});
        auto* animator = figure->addComponent<engine::Animator>();
        animator->setController(controller);
        feet.push_back(figure->addComponent<Footsteps>());
        auto* walker = figure->addComponent<Wanderer>();
        walker->animator = animator;
        // Starting on its own target, a figure draws a random point and pause in its first update.
        walker->target = figure->transform().position();
    }
    // These frames run before the timing loop, so first-frame work stays out of the result; their
    // footsteps still count.
    runtime.runFrames(10);
    for (auto _ : state)
        runtime.frame();
    int steps = 0;
    for (Footsteps* f : feet)
        steps += f->heard;
    state.counters["footsteps"] = steps;
    engine::Runtime::reset();
}
BENCHMARK(BM_ThirtyAnimatedBodiesWalking)->Unit(benchmark::kMicrosecond);

}  // namespace
