#include "engine/audio/mixer_library.h"

#include <dlfcn.h>

#include <string>

#include "engine/core/log.h"

namespace engine {

namespace {

constexpr const char* kMixerFile = "libSDL2_mixer-2.0.so.0";

template <class Function>
bool bind(void* library, const char* name, Function& out) {
    out = reinterpret_cast<Function>(dlsym(library, name));
    return out != nullptr;
}

}  // namespace

bool MixerLibrary::open(const char* fileName, MixerLibrary& out) {
    void* library = dlopen(fileName, RTLD_NOW | RTLD_LOCAL);
    if (!library) return false;
    MixerLibrary found;
    bool complete = bind(library, "Mix_OpenAudioDevice", found.openAudioDevice) &&
                    bind(library, "Mix_AllocateChannels", found.allocateChannels) &&
                    bind(library, "Mix_CloseAudio", found.closeAudio) &&
                    bind(library, "Mix_HaltChannel", found.haltChannel) &&
                    bind(library, "Mix_UnregisterAllEffects", found.unregisterAllEffects) &&
                    bind(library, "Mix_LoadWAV_RW", found.loadWavRw) &&
                    bind(library, "Mix_QuickLoad_RAW", found.quickLoadRaw) &&
                    bind(library, "Mix_FreeChunk", found.freeChunk) &&
                    bind(library, "Mix_PlayChannel", found.playChannel) &&
                    bind(library, "Mix_Playing", found.playing) &&
                    bind(library, "Mix_Volume", found.volume) &&
                    bind(library, "Mix_SetPanning", found.setPanning);
    if (!complete) {
        dlclose(library);
        return false;
    }
    // Kept open for the life of the process: clips may be freed late in its exit.
    out = found;
    return true;
}

const MixerLibrary* MixerLibrary::get() {
    static const MixerLibrary* shared = []() -> const MixerLibrary* {
        static MixerLibrary library;
        if (!open(kMixerFile, library)) {
            Log::warning(std::string("No sound: ") + kMixerFile + " cannot be opened");
            return nullptr;
        }
        return &library;
    }();
    return shared;
}

}  // namespace engine
