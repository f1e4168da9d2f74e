#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Animator;

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Trigger;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
};

// What an animator tells about the state it plays on a layer.
struct AnimatorStateInfo {
    std::string name;
    float length = 0;          // seconds
    float normalizedTime = 0;  // time played as a fraction of the length
    bool loop = false;
    bool isName(const std::string& state) const { return name == state; }
};

// A behaviour attached to a state: each animator gets its own instances, told when the state is
// entered and left.
class StateMachineBehaviour {
  public:
    virtual ~StateMachineBehaviour() = default;
    virtual void onStateEnter(Animator& animator, const AnimatorStateInfo& state, int layer) {
        (void)animator, (void)state, (void)layer;
    }
    virtual void onStateExit(Animator& animator, const AnimatorStateInfo& state, int layer) {
        (void)animator, (void)state, (void)layer;
    }
};

using StateBehaviourFactory = std::function<std::unique_ptr<StateMachineBehaviour>()>;

struct AnimationEvent {
    float time = 0;  // seconds into the state
    std::string operation;
};

struct AnimatorState {
    std::string name;
    float length = 0;  // seconds; 0 is a state that only waits
    bool loop = false;
    std::vector<AnimationEvent> events;
    std::vector<StateBehaviourFactory> behaviours;
};

struct AnimatorTransition {
    std::string from;  // empty: from any state
    std::string to;
    std::string trigger;       // fires when set (and consumes it)
    std::string intParameter;  // fires when the int equals `intValue`
    int intValue = 0;
    std::string boolParameter;  // fires when the bool equals `boolValue`
    bool boolValue = true;
    bool atEnd = false;  // fires when the state has played to its end
};

struct AnimatorLayer {
    std::string name;
    std::vector<AnimatorState> states;  // the first is the default state
    std::vector<AnimatorTransition> transitions;

    const AnimatorState* state(const std::string& name) const;
    int stateIndex(const std::string& name) const;
};

// An animator's states and parameters as data, shared by every animator that plays it.
struct AnimatorController {
    std::string name;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorLayer> layers;

    const AnimatorParameter* parameter(const std::string& name) const;

    // Controllers are assets: builders registered by resource path.
    static void registerController(const std::string& path,
                                   std::function<AnimatorController()> builder);
    static bool has(const std::string& path);
    // The controller built from its path; none (with a warning) for an unknown one.
    static std::shared_ptr<const AnimatorController> load(const std::string& path);
};

}  // namespace engine
