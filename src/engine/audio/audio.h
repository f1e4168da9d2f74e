#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"

struct Mix_Chunk;

namespace engine {

class FileAsset;

// A sound read from the resources. The name is the file name; sounds compare by it.
class AudioClip {
  public:
    AudioClip(std::string path, float length);
    // A clip of a wave file's bytes: its length from the header, its sound decoded when played.
    AudioClip(std::string path, std::shared_ptr<const FileAsset> file);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& path() const { return path_; }
    const std::string& name() const { return name_; }
    // Seconds.
    float length() const { return length_; }

    // The clip at a resource path (no extension), or none when there is no such file.
    static std::shared_ptr<AudioClip> load(const std::string& path);
    // The length in seconds of a RIFF wave file; 0 when the bytes are not one.
    static float waveLength(const std::string& bytes);

    // The decoded sound for the output; none for a clip without bytes or that does not decode
    // (warned about once).
    Mix_Chunk* chunk() const;

  private:
    std::string path_;
    std::string name_;
    float length_ = 0;
    std::shared_ptr<const FileAsset> file_;
    mutable Mix_Chunk* chunk_ = nullptr;
    mutable bool decodeFailed_ = false;
};

class AudioMixer;

// An output of a mixer that sources route to; groups are known by name.
struct AudioMixerGroup {
    std::string name;
    std::shared_ptr<AudioMixer> audioMixer;
};

// A stored state of a mixer: levels of its groups.
struct AudioMixerSnapshot {
    std::string name;
    std::shared_ptr<AudioMixer> audioMixer;
    void TransitionTo(float seconds) const;
};

// A mixer as data: a tree of groups (by name, each under its parent; the first is the master),
// snapshots of group levels in decibels, and level parameters exposed by name. A group's level
// is its exposed parameter's value once one is set, else the level of the snapshot the mixer
// moves to, reached over the transition's seconds of unscaled time (a group a snapshot does not
// name goes to 0 dB). What a source hears is the product of the gains of its group and of every
// group above it; -80 dB or less is silence.
class AudioMixer : public std::enable_shared_from_this<AudioMixer> {
  public:
    static constexpr float kSilence = -80;

    explicit AudioMixer(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }

    // Reads a mixer:
    //   {"groups": [{"name": "Master"}, {"name": "Music", "parent": "Master"}, ...],
    //    "exposed": {"MusicVolume": "Music"},
    //    "snapshots": [{"name": "Default", "levels": {"Music": 0}}, ...]}
    // The first snapshot is where the mixer starts. A wrong entry is warned about and skipped;
    // none when the text is not a JSON object.
    static std::shared_ptr<AudioMixer> fromJson(std::string_view text, const std::string& name);
    // The mixer of a resource text (no extension); none, with a warning, when there is none.
    static std::shared_ptr<AudioMixer> load(const std::string& path);

    // A parent it does not have (or none) hangs the group from the master.
    void addGroup(const std::string& name, const std::string& parent = "");
    bool hasGroup(const std::string& name) const;
    // The group's handle; none for a name it does not have.
    std::shared_ptr<AudioMixerGroup> findGroup(const std::string& name);
    // Its parent's name; empty for the master and for a group it does not have.
    std::string parentOf(const std::string& group) const;
    std::vector<std::string> groupNames() const;

    void addSnapshot(const std::string& name, std::map<std::string, float> levels);
    std::shared_ptr<AudioMixerSnapshot> findSnapshot(const std::string& name);
    void exposeVolume(const std::string& parameter, const std::string& group);

    // True for an exposed parameter. Any other is stored as a plain value.
    bool SetFloat(const std::string& parameter, float value);
    // An exposed parameter gives its group's level now; another one its stored value. False,
    // leaving the value alone, for a parameter neither exposed nor ever set.
    bool GetFloat(const std::string& parameter, float& value) const;
    // Gives an exposed parameter's group back to the snapshots.
    bool ClearFloat(const std::string& parameter);

    // The group's own level now, in decibels.
    float levelOf(const std::string& group) const;
    // The gain (0..1 and above) of a group with the groups above it.
    float gainOf(const std::string& group) const;

    const std::string& snapshot() const { return snapshot_; }
    float transitionTime() const { return transitionTime_; }
    // Moves to a snapshot (one it does not have takes every group to 0 dB).
    void transitionTo(const std::string& snapshot, float seconds);

    // The gain of a level in decibels: 0 at kSilence or below.
    static float decibelsToGain(float decibels);

  private:
    struct Group {
        std::string name;
        std::string parent;
    };
    float snapshotLevel(const std::string& group) const;
    const Group* group(const std::string& name) const;

    std::string name_;
    std::vector<Group> groups_;
    std::map<std::string, std::map<std::string, float>> snapshots_;
    std::map<std::string, std::string> exposed_;  // parameter -> group
    std::map<std::string, float> parameters_;
    std::string snapshot_;
    float transitionTime_ = 0;
    double transitionStart_ = 0;
    std::map<std::string, float> fromLevels_;
};

enum class AudioRolloffMode { Logarithmic, Linear };

// Plays one clip, flat (blend 0) or placed in the world (blend 1). Its state advances on the main
// thread by unscaled time, in its update: a delay counts down first, then the clip plays (at
// `pitch` times its speed) to its end, or round again when looping. The output follows.
class AudioSource : public Component {
  public:
    static constexpr uint64_t kSampleRate = 48000;

    ~AudioSource() override;

    std::shared_ptr<AudioClip> clip;
    bool loop = false;
    bool playOnAwake = true;
    bool mute = false;
    float volume = 1;  // 0..1
    float pitch = 1;   // playback speed
    float spatialBlend = 0;
    AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;
    float minDistance = 1;
    float maxDistance = 500;
    std::shared_ptr<AudioMixerGroup> outputAudioMixerGroup;

    // Starts the clip after that many samples (at 48 kHz), from the start; an inactive source
    // does not play (with a warning).
    void Play(uint64_t delaySamples = 0);
    void Stop();
    // True from `Play` (its delay included) until it stops or its clip has played out.
    bool isPlaying() const { return playing_; }
    // Still counting down the delay of `Play`.
    bool isWaiting() const { return playing_ && delayLeft_ > 0; }
    uint64_t delaySamples() const { return delay_; }
    // Seconds into the clip.
    float time() const { return static_cast<float>(time_); }
    // Kept within the clip; a playing source goes on from there.
    void setTime(float seconds);

    // What reaches the output now: volume, group gain and distance together; 0 while silent.
    float audibleVolume() const;
    // -1 (left) to 1 (right) from where the listener stands and looks.
    float pan() const;
    // The output channel playing it; -1 for none.
    int outputChannel() const { return channel_; }

    void onEnable() override;
    void onDisable() override;
    void update() override;

  private:
    void advance(double seconds);
    void finish();
    void startOutput();
    void releaseOutput();
    float distanceGain() const;

    bool playing_ = false;
    uint64_t delay_ = 0;
    double delayLeft_ = 0;
    double time_ = 0;
    int64_t playFrame_ = -1;  // the frame Play was called in, which does not count
    int channel_ = -1;
};

// Where the world is heard from: the one enabled last.
class AudioListener : public Component {
  public:
    ~AudioListener() override;
    void onEnable() override;
    void onDisable() override;
    // None when no listener is enabled.
    static AudioListener* current();
};

}  // namespace engine
