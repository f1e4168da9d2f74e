/*
 * Plays clips on SDL2_mixer channels and identifies each playback by an integer handle. start
 * opens the device if needed, takes a free channel and packs its number together with the device's
 * epoch; the later calls decode the handle through channelOf. A channel stays taken after its
 * sound has ended, until stop or close releases it, so each successful start needs a stop. The
 * mixer library is used without a null test once the device is open, because openDriver succeeds
 * only when it was found.
 */
#include "engine/audio/audio_output.h"

#include <SDL.h>

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/audio/audio.h"
#include "engine/audio/mixer_library.h"
#include "engine/core/log.h"
#include "engine/platform/sdl_library.h"

namespace engine {

namespace {

constexpr int kFirstChannels = 32;
// Growth doubles from 32 and ends here; the channel number must also fit below kEpochShift bits in
// a handle.
constexpr int kMostChannels = 512;
constexpr int kBytesPerFrame = 4;  // 16-bit stereo
constexpr int kEpochShift = 16;

bool isSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

}  // namespace

AudioOutput& AudioOutput::get() {
    // Never destroyed: clips may be freed late in the program's exit.
    static AudioOutput* output = new AudioOutput();
    return *output;
}

// tried_ keeps a machine without sound from repeating the whole attempt at each start. A driver
// named in the environment that fails falls back to the dummy, not to SDL's own choice.
bool AudioOutput::ensureOpen() {
    if (open_) return true;
    if (tried_) return false;
    tried_ = true;
    if (isSet("SDL_AUDIODRIVER")) {
        if (openDriver(std::getenv("SDL_AUDIODRIVER"))) return true;
    } else {
        const char* ci = std::getenv("CI");
        bool quiet = headless_ || (ci && std::string(ci) == "true") ||
                     (!isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY"));
        if (!quiet && openDriver(nullptr)) return true;
    }
    if (openDriver("dummy")) return true;
    Log::warning("No sound: no audio device could be opened");
    return false;
}

bool AudioOutput::open(const std::string& driver) {
    close();
    // After a failure here, ensureOpen does not fall back to another driver until close is called.
    tried_ = true;
    return openDriver(driver.empty() ? nullptr : driver.c_str());
}

bool AudioOutput::openDriver(const char* driver) {
    // The mixer loads SDL2 itself; without it there is no sound.
    if (!SdlLibrary::get()) return false;
    // The override priority beats the environment variable, and the reset drops an override left
    // by an earlier open.
    if (driver)
        sdl().setHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
    else
        sdl().resetHint(SDL_HINT_AUDIODRIVER);
    std::string name = driver ? driver : "default";
    const MixerLibrary* mixer = MixerLibrary::get();
    if (!mixer) return false;
    if (sdl().initSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::warning("Audio driver " + name + " does not start: " + sdl().getError());
        return false;
    }
    // The format is fixed, so decoded sounds stay good for any device opened later.
    if (mixer->openAudioDevice(kRate, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) {
        Log::warning("Audio device of " + name + " does not open: " + sdl().getError());
        // SDL counts subsystem starts, so the successful one above has to be paired with a quit
        // here, as in close.
        sdl().quitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    mixer->allocateChannels(kFirstChannels);
    // channels_ mirrors the mixer's channels index by index, so both must have the same size here
    // and in start.
    channels_.assign(kFirstChannels, Channel{});
    const char* current = sdl().getCurrentAudioDriver();
    driver_ = current ? current : name;
    open_ = true;
    Log::info("Sound on the " + driver_ + " audio driver");
    return true;
}

void AudioOutput::close() {
    if (!open_) {
        tried_ = false;
        return;
    }
    const MixerLibrary& mixer = *MixerLibrary::get();
    // Playback stops before release frees the partial sounds, and those are freed before the
    // device closes.
    mixer.haltChannel(-1);
    for (int i = 0; i < static_cast<int>(channels_.size()); ++i)
        release(i);
    channels_.clear();
    mixer.closeAudio();
    sdl().quitSubSystem(SDL_INIT_AUDIO);
    open_ = false;
    tried_ = false;
    driver_.clear();
    // Makes handles given out so far stale, even if the next device reuses the same channel
    // numbers.
    ++epoch_;
}

// Epoch 1 and channel 3 make 65539; after a close the epoch is 2, so that handle gives -1.
int AudioOutput::channelOf(int handle) const {
    if (!open_ || handle < 0 || (handle >> kEpochShift) != epoch_) return -1;
    int channel = handle & ((1 << kEpochShift) - 1);
    if (channel >= static_cast<int>(channels_.size()) || !channels_[channel].used) return -1;
    return channel;
}

void AudioOutput::release(int channel) {
    const MixerLibrary& mixer = *MixerLibrary::get();
    Channel& c = channels_[static_cast<size_t>(channel)];
    if (c.used) {
        mixer.haltChannel(channel);
        // Panning is a channel effect, so it is removed before another sound takes the channel.
        mixer.unregisterAllEffects(channel);
    }
    if (c.view) mixer.freeChunk(static_cast<Mix_Chunk*>(c.view));
    // Resets volume to -1 and pan to 2, outside their ranges, so the first setLevels of the next
    // sound always reaches the mixer.
    c = Channel{};
}

int AudioOutput::start(const AudioClip& clip, float offset, bool loop) {
    if (!ensureOpen()) return -1;
    Mix_Chunk* chunk = clip.chunk();
    if (!chunk) return -1;
    const MixerLibrary& mixer = *MixerLibrary::get();
    auto free =
        std::find_if(channels_.begin(), channels_.end(), [](const Channel& c) { return !c.used; });
    // Kept as an index because the resize below invalidates the iterator. With all 32 taken it is
    // 32, the first channel added by growing to 64.
    int channel = static_cast<int>(free - channels_.begin());
    if (free == channels_.end()) {
        int grown = std::min(kMostChannels, static_cast<int>(channels_.size()) * 2);
        if (grown <= static_cast<int>(channels_.size())) {
            Log::warning("Sound " + clip.path() + " skipped: every channel plays");
            return -1;
        }
        mixer.allocateChannels(grown);
        channels_.resize(static_cast<size_t>(grown));
    }
    Mix_Chunk* played = chunk;
    Mix_Chunk* view = nullptr;
    if (!loop && offset > 0 && std::isfinite(offset)) {
        // Cut to whole frames before turning into bytes, so left and right samples stay in place:
        // 0.5 s is 24000 frames or 96000 bytes.
        Uint32 skip = static_cast<Uint32>(offset * kRate) * kBytesPerFrame;
        if (skip >= chunk->alen) return -1;  // nothing left to play
        // The view points into the clip's own samples, which must outlive the playback; freeing
        // the view frees only its header.
        view = mixer.quickLoadRaw(chunk->abuf + skip, chunk->alen - skip);
        if (!view) return -1;
        played = view;
    }
    if (mixer.playChannel(channel, played, loop ? -1 : 0) < 0) {
        if (view) mixer.freeChunk(view);
        Log::warning("Sound " + clip.path() + " does not play: " + sdl().getError());
        return -1;
    }
    Channel& c = channels_[static_cast<size_t>(channel)];
    c.used = true;
    c.view = view;
    return (epoch_ << kEpochShift) | channel;
}

// Sources call this on each advance, so only changed values go to the mixer. A volume that is not
// finite becomes silence, and such a pan becomes the centre.
void AudioOutput::setLevels(int handle, float volume, float pan) {
    int channel = channelOf(handle);
    if (channel < 0) return;
    Channel& c = channels_[static_cast<size_t>(channel)];
    volume = std::isfinite(volume) ? std::clamp(volume, 0.f, 1.f) : 0.f;
    pan = std::isfinite(pan) ? std::clamp(pan, -1.f, 1.f) : 0.f;
    if (volume != c.volume) {
        MixerLibrary::get()->volume(channel,
                                    static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
        c.volume = volume;
    }
    if (pan != c.pan) {
        auto side = [](float share) {
            return static_cast<Uint8>(std::lround(255 * std::clamp(share, 0.f, 1.f)));
        };
        // Panning only lowers the far side: pan 0.5 gives left 128 and right 255, and pan 0 leaves
        // both at 255.
        MixerLibrary::get()->setPanning(channel, side(1 - pan), side(1 + pan));
        c.pan = pan;
    }
}

void AudioOutput::stop(int handle) {
    int channel = channelOf(handle);
    if (channel >= 0) release(channel);
}

bool AudioOutput::playing(int handle) const {
    int channel = channelOf(handle);
    return channel >= 0 && MixerLibrary::get()->playing(channel) != 0;
}

// Counts sounds that have ended but were not stopped yet.
int AudioOutput::channelsInUse() const {
    return static_cast<int>(
        std::count_if(channels_.begin(), channels_.end(), [](const Channel& c) { return c.used; }));
}

}  // namespace engine
