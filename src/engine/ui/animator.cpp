/*
 * Steps a state machine of named, timed states and sends their events to the receivers on the same
 * game object. An update scales the frame time, moves the current state's clock, fires the events
 * the clock passed, then tries one transition. Setting a trigger tries a transition straight away.
 * Both play and a taken transition go through enter, which restarts the clock and fires the events
 * at time zero.
 */
#include "engine/ui/animator.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace engine::ui {

void Animator::addState(State state) {
    if (state.length < 0 || !std::isfinite(state.length)) state.length = 0;
    // The first state added becomes the current one. Its name has to be read before the move
    // below.
    if (current_.empty()) current_ = state.name;
    states_.push_back(std::move(state));
}

void Animator::addTransition(Transition transition) {
    transitions_.push_back(std::move(transition));
}

bool Animator::hasState(const std::string& name) const {
    return state(name) != nullptr;
}

const Animator::State* Animator::state(const std::string& name) const {
    // With duplicate names the state added first is found. The pointer leads into states_, so it
    // does not outlive an addState that makes the vector grow.
    for (const State& s : states_)
        if (s.name == name) return &s;
    return nullptr;
}

void Animator::setTrigger(const std::string& name) {
    triggers_[name] = true;
    // A trigger takes effect at once; one that no transition takes waits for the next update.
    takeTransition();
}

void Animator::resetTrigger(const std::string& name) {
    triggers_[name] = false;
}

bool Animator::isTriggerSet(const std::string& name) const {
    auto it = triggers_.find(name);
    return it != triggers_.end() && it->second;
}

void Animator::setInteger(const std::string& name, int value) {
    ints_[name] = value;
}

int Animator::getInteger(const std::string& name) const {
    auto it = ints_.find(name);
    return it == ints_.end() ? 0 : it->second;
}

void Animator::setBool(const std::string& name, bool value) {
    bools_[name] = value;
}

bool Animator::getBool(const std::string& name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

bool Animator::play(const std::string& name) {
    if (!state(name)) return false;
    enter(name);
    return true;
}

float Animator::normalizedTime() const {
    const State* s = state(current_);
    // A state that does not loop can run past 1: length 2 at time 3 gives 1.5. A missing or
    // zero-length state counts as finished.
    return s && s->length > 0 ? time_ / s->length : 1.f;
}

void Animator::enter(const std::string& name) {
    current_ = name;
    time_ = 0;
    // The range leaves out its lower bound, so starting at -1 lets events at time 0 fire.
    fireEvents(-1, 0);
}

bool Animator::takeTransition() {
    const State* now = state(current_);
    for (const Transition& t : transitions_) {
        if (!t.from.empty() && t.from != current_) continue;
        if (!state(t.to)) continue;
        bool fires = false;
        // One condition counts, in this order: with both a trigger and atEnd set, atEnd is
        // ignored. The integer and boolean tests refuse the current state as target, or a value
        // that stays matched would restart it on each update.
        if (!t.trigger.empty())
            fires = isTriggerSet(t.trigger);
        else if (!t.intParameter.empty())
            fires = getInteger(t.intParameter) == t.intValue && t.to != current_;
        else if (!t.boolParameter.empty())
            fires = getBool(t.boolParameter) == t.boolValue && t.to != current_;
        else if (t.atEnd)
            fires = now && !now->loop && time_ >= now->length;
        if (!fires) continue;
        // Cleared before entering, since a receiver called from enter may set triggers and so come
        // back here.
        if (!t.trigger.empty()) triggers_[t.trigger] = false;
        enter(t.to);
        return true;
    }
    return false;
}

void Animator::fireEvents(float from, float to) {
    const State* s = state(current_);
    if (!s) return;
    std::string stateName = current_;
    for (const Event& e : s->events) {
        // Leaving out the start keeps an event from firing twice: one at 0.5 fires on the step 0.4
        // to 0.5, not on 0.5 to 0.6.
        if (!(e.time > from && e.time <= to)) continue;
        bool heard = false;
        for (const auto& c : gameObject().components())
            if (auto* receiver = dynamic_cast<AnimationEventReceiver*>(c.get());
                receiver && !componentDestroyed(c.get()))
                heard = receiver->receiveAnimationEvent(e.operation) || heard;
        if (!heard)
            Log::warning("Animation event " + e.operation + " of " + gameObject().name() +
                         " has no receiver");
        if (current_ != stateName) return;  // the event changed the state
    }
}

void Animator::update() {
    Runtime& rt = Runtime::get();
    advance(useUnscaledTime ? rt.unscaledDeltaTime() : rt.deltaTime());
}

void Animator::advance(float seconds) {
    if (current_.empty()) return;
    const State* s = state(current_);
    if (s) {
        float step = std::isfinite(seconds * speed) ? std::max(0.f, seconds * speed) : 0.f;
        float before = time_;
        time_ += step;
        // With length 2, a step from 1.8 to 2.3 fires the events after 1.8 up to 2, then wraps to
        // 0.3 and fires those from 0 to 0.3.
        if (s->loop && s->length > 0 && time_ >= s->length) {
            fireEvents(before, s->length);
            time_ = std::fmod(time_, s->length);
            fireEvents(-1, time_);
        } else {
            fireEvents(before, time_);
        }
    }
    // One transition per update keeps a chain of end transitions from running away.
    takeTransition();
}

}  // namespace engine::ui
