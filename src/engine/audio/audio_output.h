#pragma once

#include <string>
#include <vector>

namespace engine {

class AudioClip;

// The sound card through SDL2_mixer: 48 kHz stereo, one mixer channel per playing source. It
// opens on first use. Without a driver named in SDL_AUDIODRIVER, headless and CI runs (and
// machines without a display) use SDL's dummy driver, which plays into nothing; when no device
// opens at all the game goes on without sound (sources still keep their time).
class AudioOutput {
  public:
    static constexpr int kRate = 48000;

    static AudioOutput& get();

    // Headless runs ask for the dummy driver before the first sound.
    void setHeadless(bool headless) { headless_ = headless; }
    // Opens the device when it is not open (tried once until `close`); false without sound.
    bool ensureOpen();
    // Closes and opens again on that driver ("dummy", ...; empty: SDL's choice); false, and no
    // sound, when it does not open.
    bool open(const std::string& driver);
    void close();
    bool isOpen() const { return open_; }
    // The driver in use; empty while closed.
    const std::string& driver() const { return driver_; }

    // Starts the clip on a free channel, `offset` seconds in (a loop always starts at 0); the
    // handle of the playback, -1 when it cannot play. Handles of a closed device stay harmless.
    int start(const AudioClip& clip, float offset, bool loop);
    // Volume 0..1 and pan -1 (left) .. 1 (right).
    void setLevels(int handle, float volume, float pan);
    void stop(int handle);
    // Whether the device still plays it.
    bool playing(int handle) const;
    int channelsInUse() const;

  private:
    struct Channel {
        bool used = false;
        void* view = nullptr;  // a partial sound for a start past the beginning
        float volume = -1;
        float pan = 2;
    };
    AudioOutput() = default;
    bool openDriver(const char* driver);
    // The channel of a handle of the open device; -1 for a stale one.
    int channelOf(int handle) const;
    void release(int channel);

    bool headless_ = false;
    bool open_ = false;
    bool tried_ = false;
    int epoch_ = 1;
    std::string driver_;
    std::vector<Channel> channels_;
};

}  // namespace engine
