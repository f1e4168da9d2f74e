#pragma once

#include <SDL_mixer.h>

namespace engine {

// SDL_mixer's functions, opened when the first audio device opens: a start that plays nothing
// does not load the mixer and the decoders it depends on.
struct MixerLibrary {
    decltype(&::Mix_OpenAudioDevice) openAudioDevice = nullptr;
    decltype(&::Mix_AllocateChannels) allocateChannels = nullptr;
    decltype(&::Mix_CloseAudio) closeAudio = nullptr;
    decltype(&::Mix_HaltChannel) haltChannel = nullptr;
    decltype(&::Mix_UnregisterAllEffects) unregisterAllEffects = nullptr;
    decltype(&::Mix_LoadWAV_RW) loadWavRw = nullptr;
    decltype(&::Mix_QuickLoad_RAW) quickLoadRaw = nullptr;
    decltype(&::Mix_FreeChunk) freeChunk = nullptr;
    decltype(&::Mix_PlayChannel) playChannel = nullptr;
    decltype(&::Mix_Playing) playing = nullptr;
    decltype(&::Mix_Volume) volume = nullptr;
    decltype(&::Mix_SetPanning) setPanning = nullptr;

    // The system's SDL_mixer, opened once; null when it or one of its functions is missing
    // (said once in the log).
    static const MixerLibrary* get();
    // Opens the library of that file name; false when it or one of the functions is missing.
    static bool open(const char* fileName, MixerLibrary& out);
};

}  // namespace engine
