#pragma once

// The sound cue of an animation sound: plain random clips, or variations by character voice.

#include <random>
#include <string>
#include <vector>

namespace characters {

struct AudioCueScriptable {
    struct AudioVariation {
        std::string voiceType;
        std::string audioName;
    };

    std::vector<std::string> randomAudios;
    std::vector<AudioVariation> audioVariations;

    // A random entry of randomAudios without variations, else a random variation of that voice;
    // empty when there is none to pick.
    std::string pick(const std::string& voiceType, std::mt19937& random) const;

    // The cue at that resource path; none when there is no such cue.
    static const AudioCueScriptable* find(const std::string& path);
    static void add(const std::string& path, AudioCueScriptable cue);
    // Forgets every cue.
    static void clear();
};

}  // namespace characters
