/*
 * Runs a layered state machine over a controller and keeps what is playing, one run per layer,
 * apart from that data. An advance goes layer by layer: it enters a default state not yet entered,
 * ages a running blend, moves the state's time while firing the events it passes, then looks for
 * one transition; the pose is written after the last layer. A change from one state to another
 * goes through leave, then enter. Behaviours and event receivers run in between and may change
 * states or the controller, so indexes and times are copied before such calls.
 */
#include "engine/world/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace engine {

namespace {

const std::string kNoState;

// Needed ahead of std::clamp, because a NaN fails both of its comparisons and would come out
// unchanged.
float finiteOrZero(float value) {
    return std::isfinite(value) ? value : 0.f;
}

}  // namespace

void Animator::setController(std::shared_ptr<const AnimatorController> controller) {
    // The old states hear their exit while the old controller is still in place, since notify
    // reads their info from it.
    for (int layer = 0; layer < static_cast<int>(layers_.size()); ++layer)
        leave(layer);
    layers_.clear();
    triggers_.clear();
    ints_.clear();
    bools_.clear();
    floats_.clear();
    controller_ = std::move(controller);
    own_ = nullptr;
    stopped_ = false;
    bindings_.clear();
    // The cache is keyed by raw clip address, which a new clip could reuse once the old controller
    // is gone.
    clipBones_.clear();
    syncLayers();
}

void Animator::setController(const AnimatorOverrideController& override) {
    setController(override.resolve());
}

const std::vector<AnimatorParameter>& Animator::parameters() const {
    static const std::vector<AnimatorParameter> none;
    return controller_ ? controller_->parameters : none;
}

// Copy on write: the first edit swaps controller_ for a private copy, and later edits change that
// copy in place through own_.
AnimatorController& Animator::editable() {
    if (!own_) {
        auto copy = controller_ ? std::make_shared<AnimatorController>(*controller_)
                                : std::make_shared<AnimatorController>();
        own_ = copy.get();
        controller_ = std::move(copy);
    }
    return *own_;
}

// Brings the runs up to the controller's layers and states by growing only, so existing runs keep
// their state, time and weight. When a layer with two states gains a third, just the third's
// behaviours are made.
void Animator::syncLayers() {
    hasClips_ = false;
    if (!controller_) return;
    const auto& layers = controller_->layers;
    while (layers_.size() < layers.size()) {
        layers_.emplace_back();
        layers_.back().weight =
            std::clamp(finiteOrZero(layers[layers_.size() - 1].defaultWeight), 0.f, 1.f);
    }
    for (size_t i = 0; i < layers.size(); ++i) {
        LayerRun& run = layers_[i];
        const auto& states = layers[i].states;
        for (const AnimatorState& state : states)
            if (!state.clips.empty()) hasClips_ = true;
        if (run.state < 0 && !states.empty()) run.state = 0;
        while (run.behaviours.size() < states.size()) {
            std::vector<std::unique_ptr<StateMachineBehaviour>> made;
            for (const StateBehaviourFactory& make : states[run.behaviours.size()].behaviours)
                if (make)
                    if (auto behaviour = make()) made.push_back(std::move(behaviour));
            // Pushed even when empty, because notify finds the list by the state's index.
            run.behaviours.push_back(std::move(made));
        }
    }
}

// Missing layers up to the index are added empty: adding to layer 2 of an empty controller makes
// layers 0, 1 and 2.
void Animator::addState(State state, int layer) {
    if (layer < 0) layer = 0;
    if (state.length < 0 || !std::isfinite(state.length)) state.length = 0;
    AnimatorController& c = editable();
    while (static_cast<int>(c.layers.size()) <= layer)
        c.layers.push_back({});
    c.layers[static_cast<size_t>(layer)].states.push_back(std::move(state));
    syncLayers();
}

void Animator::addTransition(Transition transition, int layer) {
    if (layer < 0) layer = 0;
    AnimatorController& c = editable();
    while (static_cast<int>(c.layers.size()) <= layer)
        c.layers.push_back({});
    c.layers[static_cast<size_t>(layer)].transitions.push_back(std::move(transition));
    syncLayers();
}

// Replaces a parameter of the same name, which then moves to the end of the list. Values already
// set stay in their maps and still win over the new default.
void Animator::addParameter(AnimatorParameter parameter) {
    AnimatorController& c = editable();
    c.parameters.erase(
        std::remove_if(c.parameters.begin(), c.parameters.end(),
                       [&](const AnimatorParameter& p) { return p.name == parameter.name; }),
        c.parameters.end());
    c.parameters.push_back(std::move(parameter));
}

bool Animator::hasState(const std::string& name, int layer) const {
    if (!controller_) return false;
    if (layer >= 0) {
        const AnimatorLayer* data = layerData(layer);
        return data && data->state(name);
    }
    for (const AnimatorLayer& data : controller_->layers)
        if (data.state(name)) return true;
    return false;
}

int Animator::layerCount() const {
    return controller_ ? static_cast<int>(controller_->layers.size()) : 0;
}

int Animator::layerIndex(const std::string& name) const {
    for (int i = 0; i < layerCount(); ++i)
        if (controller_->layers[static_cast<size_t>(i)].name == name) return i;
    return -1;
}

void Animator::setLayerWeight(int layer, float weight) {
    if (!layerData(layer) || layer >= static_cast<int>(layers_.size())) return;
    layers_[static_cast<size_t>(layer)].weight = std::clamp(finiteOrZero(weight), 0.f, 1.f);
}

float Animator::layerWeight(int layer) const {
    if (!layerData(layer) || layer >= static_cast<int>(layers_.size())) return 0.f;
    return layers_[static_cast<size_t>(layer)].weight;
}

const AnimatorLayer* Animator::layerData(int layer) const {
    if (!controller_ || layer < 0 || layer >= layerCount()) return nullptr;
    return &controller_->layers[static_cast<size_t>(layer)];
}

// A non-null result also proves that layers_ has this layer, which callers such as stateTime rely
// on when they index it unchecked. The pointer leads into the controller, so do not hold it across
// a behaviour or an event.
const AnimatorState* Animator::currentData(int layer) const {
    const AnimatorLayer* data = layerData(layer);
    if (!data || layer >= static_cast<int>(layers_.size())) return nullptr;
    int index = layers_[static_cast<size_t>(layer)].state;
    if (index < 0 || index >= static_cast<int>(data->states.size())) return nullptr;
    return &data->states[static_cast<size_t>(index)];
}

// Layers are tried in order and the first transition to fire clears the trigger. When layers 0 and
// 1 both wait on the same name, layer 0 takes it and layer 1 no longer sees it.
void Animator::setTrigger(const std::string& name) {
    triggers_[name] = true;
    // A trigger takes effect at once; one that no transition takes waits for the next update.
    for (int layer = 0; layer < layerCount(); ++layer)
        takeTransition(layer);
}

void Animator::setTriggerForNextStep(const std::string& name) {
    triggers_[name] = true;
}

void Animator::resetTrigger(const std::string& name) {
    triggers_[name] = false;
}

bool Animator::isTriggerSet(const std::string& name) const {
    auto it = triggers_.find(name);
    return it != triggers_.end() && it->second;
}

void Animator::resetAllTriggers() {
    for (auto& entry : triggers_)
        entry.second = false;
}

void Animator::setInteger(const std::string& name, int value) {
    ints_[name] = value;
}

// A value that was set wins, then the declared default, then 0. Each type has its own map, so
// setBool on the same name does not affect this result.
int Animator::getInteger(const std::string& name) const {
    if (auto it = ints_.find(name); it != ints_.end()) return it->second;
    const AnimatorParameter* p = controller_ ? controller_->parameter(name) : nullptr;
    return p ? p->defaultInt : 0;
}

void Animator::setBool(const std::string& name, bool value) {
    bools_[name] = value;
}

bool Animator::getBool(const std::string& name) const {
    if (auto it = bools_.find(name); it != bools_.end()) return it->second;
    const AnimatorParameter* p = controller_ ? controller_->parameter(name) : nullptr;
    return p && p->defaultBool;
}

void Animator::setFloat(const std::string& name, float value) {
    floats_[name] = finiteOrZero(value);
}

float Animator::getFloat(const std::string& name) const {
    if (auto it = floats_.find(name); it != floats_.end()) return it->second;
    const AnimatorParameter* p = controller_ ? controller_->parameter(name) : nullptr;
    return p ? p->defaultFloat : 0.f;
}

int Animator::layerWithState(const std::string& name, int layer) const {
    if (layer >= 0) return layer;
    for (int i = 0; i < layerCount(); ++i)
        if (layerData(i)->state(name)) return i;
    return layer;
}

bool Animator::play(const std::string& name, int layer, float normalizedTime) {
    layer = layerWithState(name, layer);
    const AnimatorLayer* data = layerData(layer);
    int index = data ? data->stateIndex(name) : -1;
    if (index < 0) return false;
    stopped_ = false;
    float length = lengthOf(data->states[static_cast<size_t>(index)]);
    float fraction = std::clamp(finiteOrZero(normalizedTime), 0.f, 1.f);
    leave(layer);
    enter(layer, index, fraction * length);
    return true;
}

bool Animator::crossFade(const std::string& name, float seconds, int layer) {
    layer = layerWithState(name, layer);
    const AnimatorLayer* data = layerData(layer);
    int index = data ? data->stateIndex(name) : -1;
    if (index < 0) return false;
    stopped_ = false;
    const LayerRun& run = layers_[static_cast<size_t>(layer)];
    // Saved now because enter overwrites state and time. A state never entered gives -1, and
    // startTransition then skips the blend. Cutting into a running blend keeps only the current
    // state as the source.
    int from = run.entered ? run.state : -1;
    float fromTime = run.time;
    leave(layer);
    enter(layer, index, 0);
    if (layers_.size() > static_cast<size_t>(layer) &&
        layers_[static_cast<size_t>(layer)].state == index)
        startTransition(layer, from, fromTime, seconds);
    return true;
}

// Has to follow enter, which clears run.from. Without a source, or with a duration of 0 or less,
// the change stays a hard cut.
void Animator::startTransition(int layer, int from, float fromTime, float seconds) {
    LayerRun& run = layers_[static_cast<size_t>(layer)];
    seconds = finiteOrZero(seconds);
    if (from < 0 || seconds <= 0) return;
    run.from = from;
    run.fromTime = fromTime;
    run.blendTime = 0;
    run.blendLength = seconds;
}

bool Animator::IsInTransition(int layer) const {
    if (!currentData(layer)) return false;
    const LayerRun& run = layers_[static_cast<size_t>(layer)];
    return run.from >= 0 && run.blendTime < run.blendLength;
}

// A state's own length counts only without clips. Otherwise the clip lengths are weighted: 1 and 2
// at share 0.25 give 0.75 * 1 + 0.25 * 2 = 1.25, so the length can change while the state plays.
float Animator::lengthOf(const AnimatorState& state) const {
    if (state.clips.empty()) return state.length;
    BlendPoint blend = blendPoint(state);
    float length = 0;
    for (size_t i = 0; i < state.clips.size(); ++i)
        if (state.clips[i]) length += blend.weight(i) * state.clips[i]->length;
    return length;
}

bool Animator::loops(const AnimatorState& state) const {
    return state.loop || (!state.clips.empty() && state.clips[0] && state.clips[0]->loop);
}

// Finds the two neighbouring clips around the parameter's value. Thresholds count only when there
// is one per clip, in rising order; otherwise the clips are spread evenly over 0..1. Three clips
// then sit at 0, 0.5 and 1, so 0.75 gives first 1 and share 0.5.
Animator::BlendPoint Animator::blendPoint(const AnimatorState& state) const {
    const size_t count = state.clips.size();
    if (count <= 1 || state.blendParameter.empty()) return {};
    auto threshold = [&](size_t i) {
        if (state.thresholds.size() == count) return state.thresholds[i];
        return static_cast<float>(i) / static_cast<float>(count - 1);
    };
    float value = getFloat(state.blendParameter);
    if (value <= threshold(0)) return {};
    for (size_t i = 1; i < count; ++i) {
        float low = threshold(i - 1), high = threshold(i);
        if (value > high) continue;
        float span = high - low;
        return {i - 1, span > 0 ? std::clamp((value - low) / span, 0.f, 1.f) : 1.f};
    }
    // Above the last threshold the last clip plays alone; share 0 gives no weight to the index
    // after it.
    return {count - 1, 0.f};
}

float Animator::BlendPoint::weight(size_t clip) const {
    if (clip == first) return 1 - share;
    if (clip == first + 1) return share;
    return 0;
}

std::vector<AnimatorClipInfo> Animator::currentClips(int layer) const {
    std::vector<AnimatorClipInfo> out;
    const AnimatorState* s = currentData(layer);
    if (!s) return out;
    BlendPoint blend = blendPoint(*s);
    for (size_t i = 0; i < s->clips.size(); ++i)
        if (s->clips[i] && blend.weight(i) > 0) out.push_back({s->clips[i], blend.weight(i)});
    return out;
}

const std::string& Animator::currentState(int layer) const {
    const AnimatorState* s = currentData(layer);
    return s ? s->name : kNoState;
}

float Animator::stateTime(int layer) const {
    return currentData(layer) ? layers_[static_cast<size_t>(layer)].time : 0.f;
}

float Animator::normalizedTime(int layer) const {
    const AnimatorState* s = currentData(layer);
    if (!s) return 0.f;
    float length = lengthOf(*s);
    // A state without length counts as finished. One that does not loop keeps counting past its
    // end: 3 seconds into a length of 2 gives 1.5.
    return length > 0 ? layers_[static_cast<size_t>(layer)].time / length : 1.f;
}

float Animator::currentStateLength(int layer) const {
    const AnimatorState* s = currentData(layer);
    return s ? lengthOf(*s) : 0.f;
}

AnimatorStateInfo Animator::currentStateInfo(int layer) const {
    AnimatorStateInfo info;
    if (const AnimatorState* s = currentData(layer)) {
        info.name = s->name;
        info.length = lengthOf(*s);
        info.loop = loops(*s);
        info.normalizedTime = normalizedTime(layer);
    }
    return info;
}

// Addresses the behaviours of the run's current state, so leave calls it before run.state changes
// and enter after. The info is taken once, so each behaviour hears about the same state even if an
// earlier one moves the layer on.
void Animator::notify(int layer, bool entering) {
    auto at = [&]() -> std::vector<std::unique_ptr<StateMachineBehaviour>>* {
        if (layer >= static_cast<int>(layers_.size())) return nullptr;
        LayerRun& run = layers_[static_cast<size_t>(layer)];
        if (run.state < 0 || run.state >= static_cast<int>(run.behaviours.size())) return nullptr;
        return &run.behaviours[static_cast<size_t>(run.state)];
    };
    auto* list = at();
    if (!list || list->empty()) return;
    AnimatorStateInfo info = currentStateInfo(layer);
    std::vector<StateMachineBehaviour*> heard;
    for (const auto& b : *list)
        heard.push_back(b.get());
    // A behaviour may play another state; the others still hear this state's change.
    for (StateMachineBehaviour* behaviour : heard) {
        if (entering)
            behaviour->onStateEnter(*this, info, layer);
        else
            behaviour->onStateExit(*this, info, layer);
        if (layers_.empty()) return;  // the controller was replaced
    }
}

void Animator::leave(int layer) {
    if (layer < 0 || layer >= static_cast<int>(layers_.size())) return;
    LayerRun& run = layers_[static_cast<size_t>(layer)];
    if (!run.entered) return;
    // Cleared before the behaviours run, so one that calls play from its exit does not set off a
    // second exit.
    run.entered = false;
    notify(layer, false);
}

void Animator::enter(int layer, int state, float time) {
    LayerRun& run = layers_[static_cast<size_t>(layer)];
    run.state = state;
    run.time = time;
    run.entered = true;
    run.from = -1;
    notify(layer, true);
    if (layers_[static_cast<size_t>(layer)].state != state) return;  // a behaviour moved on
    // Events at 0 belong to the entry, as the next advance only takes events later than its
    // starting time. A state entered further in skips the events up to that point.
    if (time <= 0) fireEvents(layer, -1, 0);
}

// Takes the first transition that applies, in the controller's order. An empty from matches
// whichever state is current, an unknown target is passed over, and only one condition is read, in
// the order trigger, int, bool, atEnd.
bool Animator::takeTransition(int layer) {
    const AnimatorLayer* data = layerData(layer);
    const AnimatorState* now = currentData(layer);
    if (!data) return false;
    const std::string current = now ? now->name : kNoState;
    float time = now ? layers_[static_cast<size_t>(layer)].time : 0.f;
    for (const Transition& t : data->transitions) {
        if (!t.from.empty() && t.from != current) continue;
        int target = data->stateIndex(t.to);
        if (target < 0) continue;
        bool fires = false;
        // A trigger may lead back into the current state. An int or bool holds its value, so
        // without the test against current it would restart the state on every update.
        if (!t.trigger.empty())
            fires = isTriggerSet(t.trigger);
        else if (!t.intParameter.empty())
            fires = getInteger(t.intParameter) == t.intValue && t.to != current;
        else if (!t.boolParameter.empty())
            fires = getBool(t.boolParameter) == t.boolValue && t.to != current;
        else if (t.atEnd)
            fires = now && !loops(*now) && time >= lengthOf(*now);
        if (!fires) continue;
        // Spent before leave and enter, so that a behaviour which sets the same trigger again does
        // not have it wiped.
        if (!t.trigger.empty()) triggers_[t.trigger] = false;
        const LayerRun& run = layers_[static_cast<size_t>(layer)];
        int from = run.entered ? run.state : -1;
        float fromTime = run.time;
        float duration = t.duration;
        leave(layer);
        enter(layer, target, 0);
        if (layers_.size() > static_cast<size_t>(layer) &&
            layers_[static_cast<size_t>(layer)].state == target)
            startTransition(layer, from, fromTime, duration);
        return true;
    }
    return false;
}

// Fires the events in the window (from, to]: one at exactly from belonged to the step before. A
// from of -1 takes in the events at 0.
void Animator::fireEvents(int layer, float from, float to) {
    const AnimatorState* s = currentData(layer);
    if (!s) return;
    // Gathered first: a receiver may change the state (and the controller) under us.
    std::vector<AnimationEvent> due;
    for (const AnimationEvent& e : s->events)
        if (e.time > from && e.time <= to) due.push_back(e);
    if (!s->clips.empty()) {
        float length = lengthOf(*s);
        BlendPoint blend = blendPoint(*s);
        for (size_t i = 0; i < s->clips.size(); ++i) {
            const AnimationClip* clip = s->clips[i].get();
            if (!clip || blend.weight(i) <= 0 || clip->events.empty()) continue;
            // Clip times scale to the state's time when a blend stretches the clip.
            float scale = clip->length > 0 ? length / clip->length : 1.f;
            for (const AnimationEvent& e : clip->events) {
                // With a clip of length 1 in a blend of length 1.25, an event at 0.8 falls due at
                // state time 1.
                float at = e.time * scale;
                if (at > from && at <= to) {
                    due.push_back(e);
                    due.back().time = at;
                }
            }
        }
        // Stable, so at equal times the state's own events stay ahead of those from its clips.
        std::stable_sort(
            due.begin(), due.end(),
            [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    }
    int state = layers_[static_cast<size_t>(layer)].state;
    for (const AnimationEvent& e : due) {
        fireEvent(e);
        if (layers_.size() <= static_cast<size_t>(layer) ||
            layers_[static_cast<size_t>(layer)].state != state)
            return;  // the event moved on
    }
}

void Animator::fireEvent(const AnimationEvent& e) {
    bool heard = false;
    std::vector<AnimationEventReceiver*> receivers;
    for (const auto& c : gameObject().components())
        if (auto* receiver = dynamic_cast<AnimationEventReceiver*>(c.get());
            receiver && !componentDestroyed(c.get()))
            receivers.push_back(receiver);
    // The call stands to the left of ||, so the remaining receivers still get the event after one
    // has heard it.
    for (AnimationEventReceiver* receiver : receivers)
        heard = receiver->receiveAnimationEvent(e.operation, e.text) || heard;
    if (!heard)
        Log::warning("Animation event " + e.operation + " of " + gameObject().name() +
                     " has no receiver");
}

void Animator::update() {
    Runtime& rt = Runtime::get();
    advance(useUnscaledTime ? rt.unscaledDeltaTime() : rt.deltaTime());
}

void Animator::advance(float seconds) {
    if (stopped_) return;
    // A speed below 0 holds the time still instead of playing backwards. A step of 0 still enters
    // default states and takes transitions.
    const float step = std::max(0.f, finiteOrZero(seconds * speed));
    for (int layer = 0; layer < static_cast<int>(layers_.size()) && layer < layerCount(); ++layer) {
        LayerRun& run = layers_[static_cast<size_t>(layer)];
        if (run.state < 0) continue;
        if (!run.entered) {
            // The default state is entered on the first update.
            enter(layer, run.state, 0);
            if (layer >= static_cast<int>(layers_.size())) return;
        }
        advanceBlend(layer, step);
        // Time moves before transitions are tried, so atEnd is seen in the same update. The
        // overshoot is not handed on: from 0.9 in a length of 1, a step of 0.3 reaches 1.2 and the
        // next state starts at 0.
        if (const AnimatorState* s = currentData(layer)) advanceState(layer, *s, step);
        if (layer >= static_cast<int>(layers_.size())) return;
        // One transition per update keeps a chain of end transitions from running away.
        takeTransition(layer);
    }
    if (hasClips_) evaluate();
}

// Within an advance this comes before takeTransition, so a blend begun there starts to age in the
// next one. With a length of 0.5 and steps of 0.25 it ends on the second.
void Animator::advanceBlend(int layer, float step) {
    LayerRun& run = layers_[static_cast<size_t>(layer)];
    if (run.from < 0) return;
    run.blendTime += step;
    const AnimatorLayer* data = layerData(layer);
    if (run.blendTime >= run.blendLength || !data ||
        run.from >= static_cast<int>(data->states.size())) {
        run.from = -1;
        return;
    }
    const AnimatorState& from = data->states[static_cast<size_t>(run.from)];
    float length = lengthOf(from);
    // The state left behind keeps moving but fires no events. In a loop of length 1, 0.75 plus 0.5
    // wraps to 0.25.
    run.fromTime += step;
    if (loops(from) && length > 0) run.fromTime = std::fmod(run.fromTime, length);
}

// Splits the step at each end of a loop. With length 1, time 0.75 and step 1.5 it fires (0.75, 1],
// then a full pass (-1, 1], then (-1, 0.25], and ends at 0.25. A state that does not loop runs on
// past its length.
void Animator::advanceState(int layer, const AnimatorState& state, float step) {
    // A looping state fires its events once on every pass it makes.
    constexpr int kMostPasses = 64;
    const float length = lengthOf(state);
    const bool looping = loops(state) && length > 0;
    const int index = layers_[static_cast<size_t>(layer)].state;
    float from = layers_[static_cast<size_t>(layer)].time;
    float remaining = step;
    int passes = 0;
    while (looping && std::max(from, 0.f) + remaining >= length && passes < kMostPasses) {
        // If the blend has shortened the length below the time already played, the difference is
        // negative and the excess carries into the next pass.
        remaining -= length - std::max(from, 0.f);
        layers_[static_cast<size_t>(layer)].time = length;
        fireEvents(layer, from, length);
        if (layers_.size() <= static_cast<size_t>(layer) ||
            layers_[static_cast<size_t>(layer)].state != index)
            return;
        layers_[static_cast<size_t>(layer)].time = 0;
        from = -1;  // the next pass starts with the events at 0
        ++passes;
    }
    // Bounds the events of a very long step or a very short loop: whole passes beyond the cap are
    // dropped and only the position within the loop is kept.
    if (looping && passes == kMostPasses) remaining = std::fmod(remaining, length);
    // Looked up again, as the events may have moved layers_ in memory.
    LayerRun& run = layers_[static_cast<size_t>(layer)];
    run.time = std::max(from, 0.f) + remaining;
    fireEvents(layer, from, run.time);
}

}  // namespace engine
