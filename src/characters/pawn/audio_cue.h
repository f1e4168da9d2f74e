#pragma once

#include <string>
#include <vector>

namespace core {

// A voiced variation of a cue: the sound for one voice type.
struct AudioCueVariation {
    std::string voiceType;
    std::string audioName;
};

// An animation's sound choices: either voiced variations, or plain sounds picked at random.
struct AudioCueScriptable {
    std::vector<AudioCueVariation> variations;
    std::vector<std::string> randomAudios;

    // The cue at that resource path; none when there is no such cue.
    static const AudioCueScriptable* find(const std::string& path);
    static void add(const std::string& path, AudioCueScriptable cue);
    // Forgets every cue.
    static void clear();
};

}  // namespace core
