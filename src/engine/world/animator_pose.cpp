/*
 * Works out the pose of each layer and writes the blended result to the bones' transforms. bind()
 * turns a bone path into an index in bindings_, and every pose vector uses those same indexes.
 * evaluate() binds the clips in play, starts from the rest pose, puts each layer over the result
 * of the ones below, and touches the transforms last. The parts bits of a pose tell what was
 * sampled in this pass; the animated bits of a binding gather that until rebind().
 */
#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/world/animator.h"

namespace engine {

namespace {

constexpr uint8_t kPosition = 1, kRotation = 2, kScale = 4;

// Depth first: a child's descendants are searched before its next sibling, so among duplicate
// names the first in that order wins.
Transform* findBelow(Transform& from, const std::string& name) {
    for (Transform* child : from.children()) {
        if (child->gameObject().name() == name) return child;
        if (Transform* found = findBelow(*child, name)) return found;
    }
    return nullptr;
}

// Blends by component and scales back to unit length. q and -q are the same rotation, so b is
// negated when the dot product is negative, to turn the shorter way.
Quat nlerp(const Quat& a, const Quat& b, float t) {
    float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    float sign = dot < 0 ? -1.f : 1.f;
    Quat q{a.x + (b.x * sign - a.x) * t, a.y + (b.y * sign - a.y) * t, a.z + (b.z * sign - a.z) * t,
           a.w + (b.w * sign - a.w) * t};
    float length = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    if (length <= 0) return b;
    return {q.x / length, q.y / length, q.z / length, q.w / length};
}

// Blends all three parts whatever the bits say. That works because startFrom() fills both sides
// from the same lower pose, so a part neither side sampled blends between equal values.
template <class Pose>
void blendInto(Pose& into, const Pose& toward, float t) {
    into.position = Vec3::lerp(into.position, toward.position, t);
    into.rotation = nlerp(into.rotation, toward.rotation, t);
    into.scale = Vec3::lerp(into.scale, toward.scale, t);
    into.parts |= toward.parts;
}

template <class Pose>
void startFrom(std::vector<Pose>& pose, const std::vector<Pose>& below) {
    pose = below;
    for (Pose& bone : pose)
        bone.parts = 0;
}

}  // namespace

// Gives the index of the path's binding, made on first use. An absent bone gets an entry too, so
// its warning isn't repeated for other curves. Rest values are the bone's local values at this
// moment.
int Animator::bind(const std::string& path) {
    for (size_t i = 0; i < bindings_.size(); ++i)
        if (bindings_[i].path == path) return static_cast<int>(i);
    Transform& own = gameObject().transform();
    Transform* bone = nullptr;
    if (path.empty())
        bone = &own;
    else if (path.find('/') != std::string::npos)
        bone = own.find(path);
    else
        bone = findBelow(own, path);
    BoneBinding binding;
    binding.path = path;
    size_t slash = path.find_last_of('/');
    binding.name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (bone) {
        binding.bone = Ref<GameObject>(&bone->gameObject());
        binding.restPosition = bone->localPosition;
        binding.restRotation = bone->localRotation;
        binding.restEuler = bone->localRotation.eulerAngles();
        binding.restScale = bone->localScale;
    } else {
        binding.missing = true;
        Log::warning("Animator of " + gameObject().name() + " has no bone " + path);
    }
    bindings_.push_back(std::move(binding));
    return static_cast<int>(bindings_.size() - 1);
}

// Groups a clip's curves by bone once and keeps the result until rebind(). It can add bindings, so
// it has to run before poses are sized. When two curves share a bone and channel, the later one is
// used.
const std::vector<Animator::ClipBone>& Animator::bonesOf(const AnimationClip& clip) {
    auto found = clipBones_.find(&clip);
    if (found != clipBones_.end()) return found->second;
    std::vector<ClipBone> bones;
    for (size_t i = 0; i < clip.curves.size(); ++i) {
        const BoneCurve& curve = clip.curves[i];
        int channel = static_cast<int>(curve.channel);
        // Channels 0 to 2 are position, 3 to 5 Euler angles and 6 to 8 scale, each as x, y, z.
        if (channel < 0 || channel >= 9) continue;
        int binding = bind(curve.bone);
        if (bindings_[static_cast<size_t>(binding)].missing) continue;
        auto at = std::find_if(bones.begin(), bones.end(),
                               [&](const ClipBone& b) { return b.binding == binding; });
        if (at == bones.end()) {
            bones.push_back({});
            at = bones.end() - 1;
            at->binding = binding;
        }
        at->curve[channel] = static_cast<int>(i);
    }
    return clipBones_.emplace(&clip, std::move(bones)).first->second;
}

// Overwrites just the parts the clip has curves for; the pose needs an entry for each of its
// bindings. With a length of 2, time 5 becomes 1 if the clip loops and 2 if not.
void Animator::sampleClip(const AnimationClip& clip, float time, std::vector<BonePose>& pose) {
    if (clip.length > 0) {
        if (clip.loop)
            time = std::fmod(std::max(time, 0.f), clip.length);
        else
            time = std::clamp(time, 0.f, clip.length);
    }
    // A clip that keys only position y takes x and z from the rest position, not from the layers
    // below.
    auto value = [&](const ClipBone& bone, int channel, float rest) {
        int curve = bone.curve[channel];
        return curve < 0 ? rest : clip.curves[static_cast<size_t>(curve)].curve.evaluate(time);
    };
    for (const ClipBone& bone : bonesOf(clip)) {
        BoneBinding& binding = bindings_[static_cast<size_t>(bone.binding)];
        BonePose& out = pose[static_cast<size_t>(bone.binding)];
        uint8_t parts = 0;
        if (bone.curve[0] >= 0 || bone.curve[1] >= 0 || bone.curve[2] >= 0) {
            const Vec3& rest = binding.restPosition;
            out.position = {value(bone, 0, rest.x), value(bone, 1, rest.y), value(bone, 2, rest.z)};
            parts |= kPosition;
        }
        if (bone.curve[3] >= 0 || bone.curve[4] >= 0 || bone.curve[5] >= 0) {
            const Vec3& rest = binding.restEuler;
            out.rotation =
                Quat::euler(value(bone, 3, rest.x), value(bone, 4, rest.y), value(bone, 5, rest.z));
            parts |= kRotation;
        }
        if (bone.curve[6] >= 0 || bone.curve[7] >= 0 || bone.curve[8] >= 0) {
            const Vec3& rest = binding.restScale;
            out.scale = {value(bone, 6, rest.x), value(bone, 7, rest.y), value(bone, 8, rest.z)};
            parts |= kScale;
        }
        out.parts |= parts;
        // Stays set until rebind(), so a part that clips have stopped moving is still written and
        // goes back to rest.
        binding.animated |= parts;
    }
}

// Several clips play at the same fraction of their own lengths: half way through, a 1 second clip
// is sampled at 0.5 and a 2 second clip at 1.
void Animator::sampleState(const AnimatorState& state, float stateTime,
                           std::vector<BonePose>& pose) {
    if (state.clips.empty()) return;
    if (state.clips.size() == 1) {
        if (state.clips[0]) sampleClip(*state.clips[0], stateTime, pose);
        return;
    }
    BlendPoint blend = blendPoint(state);
    float length = lengthOf(state);
    float fraction = length > 0 ? stateTime / length : 0.f;
    // The first clip writes into pose itself, so later ones need this copy to start from the same
    // values.
    belowPose_ = pose;
    const std::vector<BonePose>& below = belowPose_;
    float total = 0;
    for (size_t i = 0; i < state.clips.size(); ++i) {
        const AnimationClip* clip = state.clips[i].get();
        float weight = blend.weight(i);
        if (!clip || weight <= 0) continue;
        float clipTime = fraction * clip->length;
        if (total <= 0) {
            sampleClip(*clip, clipTime, pose);
        } else {
            clipPose_ = below;
            sampleClip(*clip, clipTime, clipPose_);
            // A running average: with weights 0.25 and 0.75 the second clip blends in at 0.75 /
            // (0.25 + 0.75) = 0.75.
            for (size_t b = 0; b < pose.size(); ++b)
                if (clipPose_[b].parts || pose[b].parts)
                    blendInto(pose[b], clipPose_[b], weight / (total + weight));
        }
        total += weight;
    }
}

// Both are cleared together, since clipBones_ holds indexes into bindings_.
void Animator::rebind() {
    bindings_.clear();
    clipBones_.clear();
    rebindPending_ = false;
}

void Animator::evaluate() {
    if (!controller_ || !hasClips_) return;
    if (rebindPending_) rebind();
    // Every clip in play is bound first, so the poses keep their size below.
    for (int layer = 0; layer < layerCount() && layer < static_cast<int>(layers_.size()); ++layer) {
        const AnimatorLayer& data = controller_->layers[static_cast<size_t>(layer)];
        const LayerRun& run = layers_[static_cast<size_t>(layer)];
        for (int index : {run.state, run.from})
            if (index >= 0 && index < static_cast<int>(data.states.size()))
                for (const AnimationClipPtr& clip : data.states[static_cast<size_t>(index)].clips)
                    if (clip) bonesOf(*clip);
    }
    const size_t count = bindings_.size();
    if (count == 0) return;
    // Starting from rest keeps one pass from building on the last. Missing bones keep their
    // entries so that the indexes match.
    finalPose_.resize(count);
    for (size_t i = 0; i < count; ++i)
        finalPose_[i] = {bindings_[i].restPosition, bindings_[i].restRotation,
                         bindings_[i].restScale, 0};

    for (int layer = 0; layer < layerCount() && layer < static_cast<int>(layers_.size()); ++layer) {
        const AnimatorLayer& data = controller_->layers[static_cast<size_t>(layer)];
        const LayerRun& run = layers_[static_cast<size_t>(layer)];
        const AnimatorState* state = currentData(layer);
        float weight = layer == 0 ? 1.f : run.weight;
        if (!state || weight <= 0) continue;
        startFrom(layerPose_, finalPose_);
        sampleState(*state, run.time, layerPose_);
        // The state being left is sampled over the same lower layers, then blended toward the new
        // one: 0.1 seconds into a blend of 0.4 gives t = 0.25. A bone moved by one state alone
        // fades to or from its value below.
        if (run.from >= 0 && run.from < static_cast<int>(data.states.size()) &&
            run.blendLength > 0) {
            startFrom(fromPose_, finalPose_);
            sampleState(data.states[static_cast<size_t>(run.from)], run.fromTime, fromPose_);
            float t = std::clamp(run.blendTime / run.blendLength, 0.f, 1.f);
            for (size_t i = 0; i < count; ++i) {
                if (!fromPose_[i].parts && !layerPose_[i].parts) continue;
                BonePose blended = fromPose_[i];
                blendInto(blended, layerPose_[i], t);
                layerPose_[i] = blended;
            }
        }
        for (size_t i = 0; i < count; ++i) {
            if (!layerPose_[i].parts) continue;
            if (!data.mask.empty() &&
                std::find(data.mask.begin(), data.mask.end(), bindings_[i].name) == data.mask.end())
                continue;
            blendInto(finalPose_[i], layerPose_[i], weight);
        }
    }

    for (size_t i = 0; i < count; ++i) {
        BoneBinding& binding = bindings_[i];
        if (binding.missing) continue;
        GameObject* bone = binding.bone.get();
        if (!bone) {
            // The skeleton was rebuilt (or lost a bone): look the bones up on the next pass.
            rebindPending_ = true;
            continue;
        }
        Transform& t = bone->transform();
        // Parts no clip has moved are not written, so values set on them elsewhere remain.
        if (binding.animated & kPosition) t.localPosition = finalPose_[i].position;
        if (binding.animated & kRotation) t.localRotation = finalPose_[i].rotation;
        if (binding.animated & kScale) t.localScale = finalPose_[i].scale;
    }
}

}  // namespace engine
