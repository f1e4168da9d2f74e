#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/world/animation_clip.h"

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

// A state plays its clips (none: it only times `length`). With several clips and a float
// `blendParameter` it blends the two clips whose thresholds hold the parameter between them
// (thresholds missing or short: evenly from 0 to 1). A state with clips takes its length from
// them and loops when `loop` is set or its first clip loops.
struct AnimatorState {
    std::string name;
    float length = 0;  // seconds; 0 is a state that only waits
    bool loop = false;
    std::vector<AnimationEvent> events;  // at seconds into the state
    std::vector<StateBehaviourFactory> behaviours;
    std::vector<AnimationClipPtr> clips;
    std::string blendParameter;
    std::vector<float> thresholds;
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
    float duration = 0;  // seconds over which the two states' poses are blended
};

struct AnimatorLayer {
    std::string name;
    std::vector<AnimatorState> states;  // the first is the default state
    std::vector<AnimatorTransition> transitions;
    // The weight a new animator gives the layer; the first layer always plays at full weight.
    float defaultWeight = 1;
    // The bones the layer moves, by name; empty: every bone.
    std::vector<std::string> mask;

    const AnimatorState* state(const std::string& name) const;
    int stateIndex(const std::string& name) const;
};

struct AnimatorOverrideController;

// An animator's states and parameters as data, shared by every animator that plays it.
struct AnimatorController {
    std::string name;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorLayer> layers;
    // The controller this one was made from by an override; empty for a base controller.
    std::string overrides;

    const AnimatorParameter* parameter(const std::string& name) const;
    // Every clip of its states, each once, in the order of the layers and states.
    std::vector<AnimationClipPtr> animationClips() const;

    // An override's controller: this one with the clips it names swapped.
    AnimatorController overriddenBy(const AnimatorOverrideController& override) const;

    // Controllers are assets: builders registered by resource path.
    static void registerController(const std::string& path,
                                   std::function<AnimatorController()> builder);
    static bool has(const std::string& path);
    // Adds to what a registered controller's builder makes, at each build; an unknown path
    // is left alone.
    static void extendController(const std::string& path,
                                 std::function<void(AnimatorController&)> addition);
    // The controller built from its path; none (with a warning) for an unknown one.
    static std::shared_ptr<const AnimatorController> load(const std::string& path);
    // Overrides are assets too ("..._f_Override"): loading one loads its base and swaps clips.
    static void registerOverride(const std::string& path,
                                 std::function<AnimatorOverrideController()> builder);
};

// Plays a base controller's states with some of its clips replaced, keyed by the base clip's
// name. The base is given, or loaded from `basePath`.
struct AnimatorOverrideController {
    std::string name;
    std::string basePath;
    std::shared_ptr<const AnimatorController> base;
    std::vector<std::pair<std::string, AnimationClipPtr>> clips;

    // The replacement for a base clip of that name; none when it is not overridden.
    AnimationClipPtr replacementOf(const std::string& clipName) const;
    // The base with the clips swapped, named after the override; none without a base.
    std::shared_ptr<const AnimatorController> resolve() const;
};

}  // namespace engine
