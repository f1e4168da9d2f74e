/*
 * Loads SDL2_mixer at run time and binds the functions the audio code calls into a table of
 * pointers. The first get does the work and its result is kept, a failure included, so a missing
 * library is not tried again.
 */
#include "engine/audio/mixer_library.h"

#include "engine/core/shared_library.h"
#include "engine/platform/sdl_library.h"

namespace engine {

namespace {

constexpr const char* kMixerFile = "libSDL2_mixer-2.0.so.0";

}  // namespace

bool MixerLibrary::open(const char* fileName, MixerLibrary& out) {
    // Kept open for the life of the process: clips may be freed late in its exit.
    return openLibrary(fileName, out, [](void* library, MixerLibrary& found) {
        // Stops at the first missing function, which can leave the table partly filled; use it
        // only after true. A new member needs its line here.
        return bindSymbol(library, "Mix_OpenAudioDevice", found.openAudioDevice) &&
               bindSymbol(library, "Mix_AllocateChannels", found.allocateChannels) &&
               bindSymbol(library, "Mix_CloseAudio", found.closeAudio) &&
               bindSymbol(library, "Mix_HaltChannel", found.haltChannel) &&
               bindSymbol(library, "Mix_UnregisterAllEffects", found.unregisterAllEffects) &&
               bindSymbol(library, "Mix_LoadWAV_RW", found.loadWavRw) &&
               bindSymbol(library, "Mix_QuickLoad_RAW", found.quickLoadRaw) &&
               bindSymbol(library, "Mix_FreeChunk", found.freeChunk) &&
               bindSymbol(library, "Mix_PlayChannel", found.playChannel) &&
               bindSymbol(library, "Mix_Playing", found.playing) &&
               bindSymbol(library, "Mix_Volume", found.volume) &&
               bindSymbol(library, "Mix_SetPanning", found.setPanning);
    });
}

const MixerLibrary* MixerLibrary::get() {
    // Declared before shared, whose initializer fills it, and static because the table is used
    // until the process exits.
    static MixerLibrary library;
    // Built on SDL2: without it the error line names SDL2's package.
    static const MixerLibrary* shared =
        SdlLibrary::get() ? openOrLog(kMixerFile, library, LogLevel::Warning, "No sound: ")
                          : nullptr;
    return shared;
}

}  // namespace engine
