/*
 * Keeps one table of sound cues for the whole program, keyed by path, and draws a random clip name
 * from a cue.
 */
#include "characters/animation/audio_cue.h"

#include <map>
#include <utility>

namespace characters {

namespace {

std::map<std::string, AudioCueScriptable>& cues() {
    static std::map<std::string, AudioCueScriptable> all;
    return all;
}

}  // namespace

const AudioCueScriptable* AudioCueScriptable::find(const std::string& path) {
    // The returned pointer stays valid while other cues are added, since map nodes do not move,
    // but clear() ends its life.
    auto it = cues().find(path);
    return it == cues().end() ? nullptr : &it->second;
}

void AudioCueScriptable::add(const std::string& path, AudioCueScriptable cue) {
    cues()[path] = std::move(cue);
}

void AudioCueScriptable::clear() {
    cues().clear();
}

std::string AudioCueScriptable::pick(const std::string& voiceType, std::mt19937& random) const {
    std::vector<const std::string*> candidates;
    if (audioVariations.empty()) {
        for (const std::string& name : randomAudios)
            candidates.push_back(&name);
    } else {
        // Once a cue has variations, randomAudios is ignored, even if no variation matches the
        // voice.
        for (const AudioVariation& v : audioVariations)
            if (v.voiceType == voiceType) candidates.push_back(&v.audioName);
    }
    if (candidates.empty()) return {};
    // Both bounds are inclusive, so three candidates draw 0 to 2. With none, size() - 1 would wrap
    // around, hence the return above.
    std::uniform_int_distribution<size_t> draw(0, candidates.size() - 1);
    return *candidates[draw(random)];
}

}  // namespace characters
