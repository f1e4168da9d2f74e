#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/object.h"

namespace engine::ui {

// A component that hears the animation events of the animator on its object.
class AnimationEventReceiver {
  public:
    virtual ~AnimationEventReceiver() = default;
    // True when the receiver has an operation of that name (and ran it).
    virtual bool receiveAnimationEvent(const std::string& operation) = 0;
};

// A small state machine of named timed states. Transitions fire on a trigger, on an int or a
// bool parameter, or when the state has played to its end; an animation event at a time of a
// state calls the operation of that name on the receivers of the object.
class Animator : public Component {
  public:
    struct Event {
        float time = 0;  // seconds into the state
        std::string operation;
    };
    struct State {
        std::string name;
        float length = 0;  // seconds; 0 is a state that only waits
        bool loop = false;
        std::vector<Event> events;
    };
    struct Transition {
        std::string from;  // empty: from any state
        std::string to;
        std::string trigger;       // fires when set (and consumes it)
        std::string intParameter;  // fires when the int equals `intValue`
        int intValue = 0;
        std::string boolParameter;  // fires when the bool equals `boolValue`
        bool boolValue = true;
        bool atEnd = false;  // fires when the state has played to its end
    };

    float speed = 1;
    bool useUnscaledTime = false;

    // The first state added is the default state.
    void addState(State state);
    void addTransition(Transition transition);
    bool hasState(const std::string& name) const;

    void setTrigger(const std::string& name);
    void resetTrigger(const std::string& name);
    bool isTriggerSet(const std::string& name) const;
    void setInteger(const std::string& name, int value);
    int getInteger(const std::string& name) const;
    void setBool(const std::string& name, bool value);
    bool getBool(const std::string& name) const;

    // Jumps to the state at its start; false for a state it does not have.
    bool play(const std::string& state);
    const std::string& currentState() const { return current_; }
    float stateTime() const { return time_; }
    // Time played as a fraction of the state's length.
    float normalizedTime() const;

    void update() override;
    // Advances by that many seconds (the frame update calls it with the frame's time).
    void advance(float seconds);

  private:
    const State* state(const std::string& name) const;
    bool takeTransition();
    void enter(const std::string& name);
    void fireEvents(float from, float to);

    std::vector<State> states_;
    std::vector<Transition> transitions_;
    std::map<std::string, bool> triggers_;
    std::map<std::string, int> ints_;
    std::map<std::string, bool> bools_;
    std::string current_;
    float time_ = 0;
};

}  // namespace engine::ui
