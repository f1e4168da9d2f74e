/*
 * Keeps the animation sound cues in one process-wide table, keyed by path.
 */
#include "characters/pawn/audio_cue.h"

#include <map>

namespace core {

namespace {

std::map<std::string, AudioCueScriptable>& cues() {
    static std::map<std::string, AudioCueScriptable> all;
    return all;
}

}  // namespace

// The pointer stays valid while other cues are added, but not past clear.
const AudioCueScriptable* AudioCueScriptable::find(const std::string& path) {
    auto it = cues().find(path);
    return it == cues().end() ? nullptr : &it->second;
}

void AudioCueScriptable::add(const std::string& path, AudioCueScriptable cue) {
    // Adding under a known path replaces that cue.
    cues()[path] = std::move(cue);
}

void AudioCueScriptable::clear() {
    cues().clear();
}

}  // namespace core
