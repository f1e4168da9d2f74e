#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/world/animator_controller.h"

namespace engine {

// A component that hears the animation events of the animator on its object.
class AnimationEventReceiver {
  public:
    virtual ~AnimationEventReceiver() = default;
    // True when the receiver has an operation of that name (and ran it).
    virtual bool receiveAnimationEvent(const std::string& operation) = 0;
};

// Plays a controller: on each layer one timed state at a time. Transitions fire on a trigger,
// on an int or a bool parameter, or when the state has played to its end; an animation event
// at a time of a state calls the operation of that name on the receivers of the object; the
// behaviours of a state hear when it is entered and left.
class Animator : public Component {
  public:
    using State = AnimatorState;
    using Transition = AnimatorTransition;
    using Event = AnimationEvent;

    float speed = 1;
    bool useUnscaledTime = false;

    // Takes a controller: every layer starts over at its default state, the parameters at
    // their defaults. None leaves the animator empty.
    void setController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* controller() const { return controller_.get(); }

    // Building in place (the controller is copied first when it is shared). The first state
    // added to a layer is its default state.
    void addState(State state, int layer = 0);
    void addTransition(Transition transition, int layer = 0);
    void addParameter(AnimatorParameter parameter);
    // Any layer when `layer` is -1.
    bool hasState(const std::string& name, int layer = -1) const;
    int layerCount() const;
    // -1 for a layer it does not have.
    int layerIndex(const std::string& name) const;

    void setTrigger(const std::string& name);
    void resetTrigger(const std::string& name);
    bool isTriggerSet(const std::string& name) const;
    // Clears every trigger, declared or set.
    void resetAllTriggers();
    void setInteger(const std::string& name, int value);
    int getInteger(const std::string& name) const;
    void setBool(const std::string& name, bool value);
    bool getBool(const std::string& name) const;
    void setFloat(const std::string& name, float value);
    float getFloat(const std::string& name) const;

    // Jumps to the state at a fraction of its length (on the first layer that has it when
    // `layer` is -1) and plays on; false for a state it does not have.
    bool play(const std::string& state, int layer = -1, float normalizedTime = 0);
    // Holds the playback until the next `play`.
    void stopPlayback() { stopped_ = true; }
    bool playbackStopped() const { return stopped_; }

    // Empty for a layer it does not have.
    const std::string& currentState(int layer = 0) const;
    float stateTime(int layer = 0) const;
    float normalizedTime(int layer = 0) const;
    float currentStateLength(int layer = 0) const;
    AnimatorStateInfo currentStateInfo(int layer = 0) const;

    // The behaviours of every state of every layer that are of type T.
    template <class T>
    std::vector<T*> getBehaviours() const {
        std::vector<T*> out;
        for (const LayerRun& run : layers_)
            for (const auto& perState : run.behaviours)
                for (const auto& b : perState)
                    if (auto* t = dynamic_cast<T*>(b.get())) out.push_back(t);
        return out;
    }

    void update() override;
    // Advances by that many seconds (the frame update calls it with the frame's time).
    void advance(float seconds);

  private:
    struct LayerRun {
        int state = -1;
        float time = 0;
        bool entered = false;  // the behaviours heard the entry of the current state
        std::vector<std::vector<std::unique_ptr<StateMachineBehaviour>>> behaviours;
    };

    AnimatorController& editable();
    void syncLayers();
    const AnimatorLayer* layerData(int layer) const;
    const AnimatorState* currentData(int layer) const;
    bool takeTransition(int layer);
    void enter(int layer, int state, float time);
    void leave(int layer);
    void fireEvents(int layer, float from, float to);
    void notify(int layer, bool entering);

    std::shared_ptr<const AnimatorController> controller_;
    AnimatorController* own_ = nullptr;  // set while the controller is this animator's copy
    std::vector<LayerRun> layers_;
    std::map<std::string, bool> triggers_;
    std::map<std::string, int> ints_;
    std::map<std::string, bool> bools_;
    std::map<std::string, float> floats_;
    bool stopped_ = false;
};

}  // namespace engine
