#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/world/animator_controller.h"

namespace engine {

// A component that hears the animation events of the animator on its object.
class AnimationEventReceiver {
  public:
    virtual ~AnimationEventReceiver() = default;
    // True when the receiver has an operation of that name (and ran it).
    virtual bool receiveAnimationEvent(const std::string& operation) {
        (void)operation;
        return false;
    }
    // The same with the event's text; receivers that read the text override this one.
    virtual bool receiveAnimationEvent(const std::string& operation, const std::string& text) {
        (void)text;
        return receiveAnimationEvent(operation);
    }
};

// A clip of the state a layer plays, with its share of the state's pose.
struct AnimatorClipInfo {
    AnimationClipPtr clip;
    float weight = 0;
};

// Plays a controller: on each layer one timed state at a time. Transitions fire on a trigger,
// on an int or a bool parameter, or when the state has played to its end; one with a duration
// blends the pose of the state it left into the new one's over that time (the new state is the
// current one at once, and only its events fire). An animation event at a time of a state or
// of its clips calls the operation of that name on the receivers of the object, once per pass;
// the behaviours of a state hear when it is entered and left. Events and behaviours run inside
// the update, before it goes on.
//
// After each advance the clips' bone curves are written into the bones below the object: the
// layers in order, each over the ones before it by its weight (a layer at weight 0 moves no
// bone). A bone that no current clip drives goes back to the rest pose it had when first
// animated; bones no clip names are never touched.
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
    // Plays the override's base with the clips swapped.
    void setController(const AnimatorOverrideController& override);
    const AnimatorController* controller() const { return controller_.get(); }
    std::shared_ptr<const AnimatorController> sharedController() const { return controller_; }
    // The controller's parameters with their types and defaults; empty without one.
    const std::vector<AnimatorParameter>& parameters() const;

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
    // Kept within 0..1; ignored for a layer it does not have (which weighs 0).
    void setLayerWeight(int layer, float weight);
    float layerWeight(int layer) const;

    void setTrigger(const std::string& name);
    // Sets the trigger for the next update to take, as a character's animator does: whoever
    // fires it can start listening for the state it leads to before that state is entered.
    void setTriggerForNextStep(const std::string& name);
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
    // Blends from the current pose into the state over that many seconds; false for a state it
    // does not have.
    bool crossFade(const std::string& state, float seconds, int layer = -1);
    // Holds the playback until the next `play`.
    void stopPlayback() { stopped_ = true; }
    bool playbackStopped() const { return stopped_; }

    // Empty for a layer it does not have.
    const std::string& currentState(int layer = 0) const;
    float stateTime(int layer = 0) const;
    float normalizedTime(int layer = 0) const;
    float currentStateLength(int layer = 0) const;
    AnimatorStateInfo currentStateInfo(int layer = 0) const;
    // Whether the layer still blends from the state it left.
    bool IsInTransition(int layer = 0) const;
    // The clips of the current state that weigh in now, in the state's order.
    std::vector<AnimatorClipInfo> currentClips(int layer = 0) const;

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
    // Writes the pose of the current states into the bones now.
    void evaluate();
    // Looks the bones up again (after the skeleton under the object was rebuilt).
    void rebind();

  private:
    struct LayerRun {
        int state = -1;
        float time = 0;
        bool entered = false;  // the behaviours heard the entry of the current state
        std::vector<std::vector<std::unique_ptr<StateMachineBehaviour>>> behaviours;
        float weight = 1;
        // The state a transition blends from, -1 for none.
        int from = -1;
        float fromTime = 0;
        float blendTime = 0;
        float blendLength = 0;
    };

    // A bone some clip drives, with the placement it had when first bound.
    struct BoneBinding {
        std::string path;
        std::string name;  // the last name of the path
        Ref<GameObject> bone;
        bool missing = false;
        Vec3 restPosition;
        Quat restRotation;
        Vec3 restEuler;
        Vec3 restScale = Vec3::one();
        uint8_t animated = 0;  // the parts any clip has driven
    };
    struct BonePose {
        Vec3 position;
        Quat rotation;
        Vec3 scale = Vec3::one();
        uint8_t parts = 0;  // which of position, rotation and scale a clip set
    };
    // A clip's curves grouped by bone: the curve of each channel, -1 for none.
    struct ClipBone {
        int binding = -1;
        int curve[9] = {-1, -1, -1, -1, -1, -1, -1, -1, -1};
    };

    AnimatorController& editable();
    void syncLayers();
    const AnimatorLayer* layerData(int layer) const;
    // `layer` when given (0 or more), else the first layer holding the state (`layer` when none).
    int layerWithState(const std::string& name, int layer) const;
    const AnimatorState* currentData(int layer) const;
    bool takeTransition(int layer);
    void enter(int layer, int state, float time);
    void leave(int layer);
    void fireEvents(int layer, float from, float to);
    void fireEvent(const AnimationEvent& event);
    void notify(int layer, bool entering);
    void startTransition(int layer, int from, float fromTime, float seconds);
    void advanceBlend(int layer, float step);
    void advanceState(int layer, const AnimatorState& state, float step);
    float lengthOf(const AnimatorState& state) const;
    bool loops(const AnimatorState& state) const;
    // Where a blending state stands: its clip `first` at 1 - share, the next one at share.
    struct BlendPoint {
        size_t first = 0;
        float share = 0;
        float weight(size_t clip) const;
    };
    BlendPoint blendPoint(const AnimatorState& state) const;

    // Pose evaluation.
    int bind(const std::string& path);
    const std::vector<ClipBone>& bonesOf(const AnimationClip& clip);
    void sampleClip(const AnimationClip& clip, float time, std::vector<BonePose>& pose);
    void sampleState(const AnimatorState& state, float stateTime, std::vector<BonePose>& pose);

    std::shared_ptr<const AnimatorController> controller_;
    AnimatorController* own_ = nullptr;  // set while the controller is this animator's copy
    std::vector<LayerRun> layers_;
    std::map<std::string, bool> triggers_;
    std::map<std::string, int> ints_;
    std::map<std::string, bool> bools_;
    std::map<std::string, float> floats_;
    bool stopped_ = false;

    bool hasClips_ = false;
    bool rebindPending_ = false;
    std::vector<BoneBinding> bindings_;
    std::unordered_map<const AnimationClip*, std::vector<ClipBone>> clipBones_;
    std::vector<BonePose> finalPose_, layerPose_, fromPose_, clipPose_, belowPose_;
};

}  // namespace engine
