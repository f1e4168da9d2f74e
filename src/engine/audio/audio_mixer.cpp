/*
 * Holds a tree of volume groups, usually read from JSON, and answers how loud a group is as a
 * linear gain. A group's level in decibels comes from a set exposed parameter if it has one,
 * otherwise from the current snapshot. Nothing is updated per frame: a transition only stores its
 * starting levels and start time, and each query works out the blend from the clock. gainOf then
 * combines the levels from the group up to the root.
 */
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

#include "engine/audio/audio.h"
#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace engine {

namespace {

using nlohmann::json;

// Bounds the parent walk in gainOf: the group itself and up to 31 ancestors count towards the
// gain.
constexpr int kDeepestTree = 32;

double now() {
    return Runtime::get().unscaledTime();
}

}  // namespace

// Each 20 dB is a factor of ten in amplitude, so above kSilence a level of +20 gives 10. NaN and
// both infinities give 0, so a bad level mutes.
float AudioMixer::decibelsToGain(float decibels) {
    if (!std::isfinite(decibels) || decibels <= kSilence) return 0.f;
    return std::pow(10.f, decibels / 20.f);
}

std::shared_ptr<AudioMixer> AudioMixer::fromJson(std::string_view text, const std::string& name) {
    // With exceptions off, malformed text gives a discarded value, which fails the object test
    // like any other wrong root.
    json root = json::parse(text, nullptr, false);
    if (!root.is_object()) {
        Log::warning("Mixer " + name + " is not a JSON object");
        return nullptr;
    }
    auto mixer = std::make_shared<AudioMixer>(name);
    if (root.contains("groups") && root["groups"].is_array()) {
        for (const json& entry : root["groups"]) {
            // The contains test must come first: operator[] on a const json object with a missing
            // key is undefined.
            if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string()) {
                Log::warning("Mixer " + name + " has a group without a name");
                continue;
            }
            std::string parent;
            if (entry.contains("parent") && entry["parent"].is_string())
                parent = entry["parent"].get<std::string>();
            // Parents have to be listed before their children, because addGroup puts a group with
            // a parent not yet known under the first group.
            mixer->addGroup(entry["name"].get<std::string>(), parent);
        }
    }
    if (root.contains("exposed") && root["exposed"].is_object()) {
        for (const auto& [parameter, group] : root["exposed"].items()) {
            // Needs the groups loaded already, so this block has to stay after them.
            if (!group.is_string() || !mixer->hasGroup(group.get<std::string>())) {
                Log::warning("Mixer " + name + " exposes " + parameter + " on no group");
                continue;
            }
            mixer->exposeVolume(parameter, group.get<std::string>());
        }
    }
    if (root.contains("snapshots") && root["snapshots"].is_array()) {
        for (const json& entry : root["snapshots"]) {
            if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string()) {
                Log::warning("Mixer " + name + " has a snapshot without a name");
                continue;
            }
            std::map<std::string, float> levels;
            if (entry.contains("levels") && entry["levels"].is_object())
                for (const auto& [group, level] : entry["levels"].items()) {
                    // Tested as a float: 1e300 is a finite JSON number but does not fit in one.
                    if (!level.is_number() || !std::isfinite(level.get<float>())) {
                        Log::warning("Mixer " + name + " has a wrong level for " + group);
                        continue;
                    }
                    levels[group] = level.get<float>();
                }
            mixer->addSnapshot(entry["name"].get<std::string>(), std::move(levels));
        }
    }
    return mixer;
}

std::shared_ptr<AudioMixer> AudioMixer::load(const std::string& path) {
    auto asset = std::dynamic_pointer_cast<FileAsset>(AssetStore::load(AssetKind::TextFile, path));
    if (!asset) {
        Log::warning("Mixer " + path + " not found");
        return nullptr;
    }
    // The mixer is named after the last part of the path: "audio/Main" becomes "Main".
    size_t slash = path.find_last_of('/');
    return fromJson(asset->bytes(), slash == std::string::npos ? path : path.substr(slash + 1));
}

// The first group becomes the root, whatever parent it asks for. A later group can only hang under
// one that already exists, so the tree has no cycles and each walk up ends at the root.
void AudioMixer::addGroup(const std::string& name, const std::string& parent) {
    if (name.empty() || group(name)) {
        Log::warning("Mixer " + name_ + " skips the group \"" + name + "\" (empty or twice)");
        return;
    }
    std::string holder;
    if (!groups_.empty()) holder = group(parent) ? parent : groups_.front().name;
    groups_.push_back({name, holder});
}

bool AudioMixer::hasGroup(const std::string& name) const {
    return group(name) != nullptr;
}

// The pointer leads into groups_ and is valid only until the next addGroup, which may move the
// elements.
const AudioMixer::Group* AudioMixer::group(const std::string& name) const {
    for (const Group& g : groups_)
        if (g.name == name) return &g;
    return nullptr;
}

std::shared_ptr<AudioMixerGroup> AudioMixer::findGroup(const std::string& name) {
    if (!group(name)) return nullptr;
    auto handle = std::make_shared<AudioMixerGroup>();
    handle->name = name;
    // Gives null rather than throwing when no shared_ptr owns the mixer; such a handle applies no
    // group gain to a source.
    handle->audioMixer = weak_from_this().lock();
    return handle;
}

std::string AudioMixer::parentOf(const std::string& name) const {
    const Group* g = group(name);
    return g ? g->parent : std::string();
}

std::vector<std::string> AudioMixer::groupNames() const {
    std::vector<std::string> out;
    for (const Group& g : groups_)
        out.push_back(g.name);
    return out;
}

// The first snapshot takes effect at once. Adding a known name again replaces its levels, which
// the next query already sees if it is the current one.
void AudioMixer::addSnapshot(const std::string& name, std::map<std::string, float> levels) {
    bool first = snapshots_.empty();
    snapshots_[name] = std::move(levels);
    if (first) {
        snapshot_ = name;
        transitionTime_ = 0;
        fromLevels_.clear();
    }
}

std::shared_ptr<AudioMixerSnapshot> AudioMixer::findSnapshot(const std::string& name) {
    if (!snapshots_.count(name)) return nullptr;
    auto handle = std::make_shared<AudioMixerSnapshot>();
    handle->name = name;
    handle->audioMixer = weak_from_this().lock();
    return handle;
}

void AudioMixer::exposeVolume(const std::string& parameter, const std::string& group) {
    exposed_[parameter] = group;
}

// The value is stored even when false is returned for an unexposed name, and it starts to count if
// that name is exposed later.
bool AudioMixer::SetFloat(const std::string& parameter, float value) {
    if (!std::isfinite(value)) {
        Log::warning("Mixer " + name_ + ": " + parameter + " cannot be set to a non-number");
        return false;
    }
    parameters_[parameter] = value;
    return exposed_.count(parameter) > 0;
}

// An exposed parameter reports its group's effective level, so before any SetFloat it reads the
// snapshot's, mid-transition included. On false, value is left untouched.
bool AudioMixer::GetFloat(const std::string& parameter, float& value) const {
    if (auto it = exposed_.find(parameter); it != exposed_.end()) {
        value = levelOf(it->second);
        return true;
    }
    auto it = parameters_.find(parameter);
    if (it == parameters_.end()) return false;
    value = it->second;
    return true;
}

// Hands the group back to the snapshots. True means the parameter is exposed, not that a value had
// been set.
bool AudioMixer::ClearFloat(const std::string& parameter) {
    if (!exposed_.count(parameter)) return false;
    parameters_.erase(parameter);
    return true;
}

// Blends linearly in decibels: from -20 to 0 over 2 s, 0.5 s in gives -15. A group the snapshot
// does not list counts as 0 dB.
float AudioMixer::snapshotLevel(const std::string& group) const {
    float target = 0;
    if (auto s = snapshots_.find(snapshot_); s != snapshots_.end())
        if (auto l = s->second.find(group); l != s->second.end()) target = l->second;
    if (transitionTime_ <= 0) return target;
    double progress = (now() - transitionStart_) / transitionTime_;
    // Written as a negation so that a NaN progress also ends at the target.
    if (!(progress < 1)) return target;
    float from = 0;
    if (auto f = fromLevels_.find(group); f != fromLevels_.end()) from = f->second;
    float t = static_cast<float>(std::max(0.0, progress));
    return from + (target - from) * t;
}

// A set parameter replaces the snapshot level entirely. If several expose the same group, the
// first one found with a value wins.
float AudioMixer::levelOf(const std::string& group) const {
    for (const auto& [parameter, exposedGroup] : exposed_)
        if (exposedGroup == group)
            if (auto set = parameters_.find(parameter); set != parameters_.end())
                return set->second;
    return snapshotLevel(group);
}

float AudioMixer::gainOf(const std::string& name) const {
    float gain = 1;
    std::string at = name;
    for (int depth = 0; depth < kDeepestTree && !at.empty(); ++depth) {
        // Multiplying gains adds decibels: -6 under a parent at -4 gives the gain of -10, about
        // 0.32, as long as both are above kSilence.
        gain *= decibelsToGain(levelOf(at));
        if (gain <= 0) return 0.f;
        at = parentOf(at);
    }
    return gain;
}

void AudioMixer::transitionTo(const std::string& snapshot, float seconds) {
    // Every group starts from where it stands now, mid-way through another transition too.
    std::map<std::string, float> from;
    // Uses snapshotLevel, not levelOf, so a set parameter does not leak into the fade and clearing
    // it later shows the right blend.
    for (const Group& g : groups_)
        from[g.name] = snapshotLevel(g.name);
    for (const std::string& name : {snapshot_, snapshot})
        if (auto s = snapshots_.find(name); s != snapshots_.end())
            for (const auto& [group, level] : s->second)
                from[group] = snapshotLevel(group);
    // Only replaced now, because the snapshotLevel calls above still read the old transition. A
    // time that is zero, negative or not finite switches at once.
    fromLevels_ = std::move(from);
    snapshot_ = snapshot;
    transitionTime_ = std::isfinite(seconds) && seconds > 0 ? seconds : 0.f;
    transitionStart_ = now();
}

void AudioMixerSnapshot::TransitionTo(float seconds) const {
    if (audioMixer) audioMixer->transitionTo(name, seconds);
}

}  // namespace engine
