#include "engine/world/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace engine {

namespace {

const std::string kNoState;

float finiteOrZero(float value) {
    return std::isfinite(value) ? value : 0.f;
}

}  // namespace

void Animator::setController(std::shared_ptr<const AnimatorController> controller) {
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
    syncLayers();
}

AnimatorController& Animator::editable() {
    if (!own_) {
        auto copy = controller_ ? std::make_shared<AnimatorController>(*controller_)
                                : std::make_shared<AnimatorController>();
        own_ = copy.get();
        controller_ = std::move(copy);
    }
    return *own_;
}

void Animator::syncLayers() {
    if (!controller_) return;
    const auto& layers = controller_->layers;
    if (layers_.size() < layers.size()) layers_.resize(layers.size());
    for (size_t i = 0; i < layers.size(); ++i) {
        LayerRun& run = layers_[i];
        const auto& states = layers[i].states;
        if (run.state < 0 && !states.empty()) run.state = 0;
        while (run.behaviours.size() < states.size()) {
            std::vector<std::unique_ptr<StateMachineBehaviour>> made;
            for (const StateBehaviourFactory& make : states[run.behaviours.size()].behaviours)
                if (make)
                    if (auto behaviour = make()) made.push_back(std::move(behaviour));
            run.behaviours.push_back(std::move(made));
        }
    }
}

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

const AnimatorLayer* Animator::layerData(int layer) const {
    if (!controller_ || layer < 0 || layer >= layerCount()) return nullptr;
    return &controller_->layers[static_cast<size_t>(layer)];
}

const AnimatorState* Animator::currentData(int layer) const {
    const AnimatorLayer* data = layerData(layer);
    if (!data || layer >= static_cast<int>(layers_.size())) return nullptr;
    int index = layers_[static_cast<size_t>(layer)].state;
    if (index < 0 || index >= static_cast<int>(data->states.size())) return nullptr;
    return &data->states[static_cast<size_t>(index)];
}

void Animator::setTrigger(const std::string& name) {
    triggers_[name] = true;
    // A trigger takes effect at once; one that no transition takes waits for the next update.
    for (int layer = 0; layer < layerCount(); ++layer)
        takeTransition(layer);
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

bool Animator::play(const std::string& name, int layer, float normalizedTime) {
    if (layer < 0) {
        for (int i = 0; i < layerCount(); ++i)
            if (layerData(i)->state(name)) {
                layer = i;
                break;
            }
    }
    const AnimatorLayer* data = layerData(layer);
    int index = data ? data->stateIndex(name) : -1;
    if (index < 0) return false;
    stopped_ = false;
    float length = data->states[static_cast<size_t>(index)].length;
    float fraction = std::clamp(finiteOrZero(normalizedTime), 0.f, 1.f);
    leave(layer);
    enter(layer, index, fraction * length);
    return true;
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
    return s->length > 0 ? layers_[static_cast<size_t>(layer)].time / s->length : 1.f;
}

float Animator::currentStateLength(int layer) const {
    const AnimatorState* s = currentData(layer);
    return s ? s->length : 0.f;
}

AnimatorStateInfo Animator::currentStateInfo(int layer) const {
    AnimatorStateInfo info;
    if (const AnimatorState* s = currentData(layer)) {
        info.name = s->name;
        info.length = s->length;
        info.loop = s->loop;
        info.normalizedTime = normalizedTime(layer);
    }
    return info;
}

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
    run.entered = false;
    notify(layer, false);
}

void Animator::enter(int layer, int state, float time) {
    LayerRun& run = layers_[static_cast<size_t>(layer)];
    run.state = state;
    run.time = time;
    run.entered = true;
    notify(layer, true);
    if (layers_[static_cast<size_t>(layer)].state != state) return;  // a behaviour moved on
    if (time <= 0) fireEvents(layer, -1, 0);
}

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
        if (!t.trigger.empty())
            fires = isTriggerSet(t.trigger);
        else if (!t.intParameter.empty())
            fires = getInteger(t.intParameter) == t.intValue && t.to != current;
        else if (!t.boolParameter.empty())
            fires = getBool(t.boolParameter) == t.boolValue && t.to != current;
        else if (t.atEnd)
            fires = now && !now->loop && time >= now->length;
        if (!fires) continue;
        if (!t.trigger.empty()) triggers_[t.trigger] = false;
        leave(layer);
        enter(layer, target, 0);
        return true;
    }
    return false;
}

void Animator::fireEvents(int layer, float from, float to) {
    const AnimatorState* s = currentData(layer);
    if (!s) return;
    int state = layers_[static_cast<size_t>(layer)].state;
    std::vector<Event> events = s->events;
    for (const Event& e : events) {
        if (!(e.time > from && e.time <= to)) continue;
        bool heard = false;
        for (const auto& c : gameObject().components())
            if (auto* receiver = dynamic_cast<AnimationEventReceiver*>(c.get());
                receiver && !componentDestroyed(c.get()))
                heard = receiver->receiveAnimationEvent(e.operation) || heard;
        if (!heard)
            Log::warning("Animation event " + e.operation + " of " + gameObject().name() +
                         " has no receiver");
        if (layers_[static_cast<size_t>(layer)].state != state) return;  // the event moved on
    }
}

void Animator::update() {
    Runtime& rt = Runtime::get();
    advance(useUnscaledTime ? rt.unscaledDeltaTime() : rt.deltaTime());
}

void Animator::advance(float seconds) {
    if (stopped_) return;
    for (int layer = 0; layer < static_cast<int>(layers_.size()) && layer < layerCount(); ++layer) {
        LayerRun& run = layers_[static_cast<size_t>(layer)];
        if (run.state < 0) continue;
        if (!run.entered) {
            // The default state is entered on the first update.
            enter(layer, run.state, 0);
            if (layer >= static_cast<int>(layers_.size())) return;
        }
        const AnimatorState* s = currentData(layer);
        if (s) {
            float step = std::max(0.f, finiteOrZero(seconds * speed));
            LayerRun& now = layers_[static_cast<size_t>(layer)];
            float before = now.time;
            now.time += step;
            if (s->loop && s->length > 0 && now.time >= s->length) {
                float length = s->length;
                int state = now.state;
                fireEvents(layer, before, length);
                LayerRun& again = layers_[static_cast<size_t>(layer)];
                if (again.state == state) {
                    again.time = std::fmod(again.time, length);
                    fireEvents(layer, -1, again.time);
                }
            } else {
                fireEvents(layer, before, now.time);
            }
        }
        // One transition per update keeps a chain of end transitions from running away.
        takeTransition(layer);
    }
}

}  // namespace engine
