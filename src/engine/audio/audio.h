#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/core/object.h"

namespace engine {

// A sound read from the resources. The name is the file name; sounds compare by it.
class AudioClip {
  public:
    AudioClip(std::string path, float length);

    const std::string& path() const { return path_; }
    const std::string& name() const { return name_; }
    // Seconds.
    float length() const { return length_; }

    // The clip at a resource path (no extension), or none when there is no such file.
    static std::shared_ptr<AudioClip> load(const std::string& path);
    // The length in seconds of a RIFF wave file; 0 when the bytes are not one.
    static float waveLength(const std::string& bytes);

  private:
    std::string path_;
    std::string name_;
    float length_ = 0;
};

// A mixer: named level parameters (decibels) and the snapshot it last moved to.
class AudioMixer {
  public:
    explicit AudioMixer(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }

    void SetFloat(const std::string& parameter, float value) { parameters_[parameter] = value; }
    // False, leaving the value alone, when the parameter was never set.
    bool GetFloat(const std::string& parameter, float& value) const;

    const std::string& snapshot() const { return snapshot_; }
    float transitionTime() const { return transitionTime_; }
    void transitionTo(const std::string& snapshot, float seconds);

  private:
    std::string name_;
    std::map<std::string, float> parameters_;
    std::string snapshot_;
    float transitionTime_ = 0;
};

// An output of a mixer that sources route to.
struct AudioMixerGroup {
    std::string name;
    std::shared_ptr<AudioMixer> audioMixer;
};

// A stored state of a mixer.
struct AudioMixerSnapshot {
    std::string name;
    std::shared_ptr<AudioMixer> audioMixer;
    void TransitionTo(float seconds) const;
};

// Plays one clip, flat (blend 0) or placed in the world (blend 1).
class AudioSource : public Component {
  public:
    std::shared_ptr<AudioClip> clip;
    bool loop = false;
    bool playOnAwake = true;
    float spatialBlend = 0;
    std::shared_ptr<AudioMixerGroup> outputAudioMixerGroup;

    // Starts the clip after that many samples.
    void Play(uint64_t delaySamples = 0);
    void Stop();
    bool isPlaying() const { return playing_; }
    uint64_t delaySamples() const { return delay_; }

    void onEnable() override;
    void onDisable() override;

  private:
    bool playing_ = false;
    uint64_t delay_ = 0;
};

// Where the world is heard from.
class AudioListener : public Component {};

}  // namespace engine
