#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "base/util/enum_util.h"
#include "engine/audio/audio.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace core {

// Mixer environments; each names one snapshot of the mixer.
VANTARO_ENUM(SoundManager_Environment, int, None = 0, Default = 1, Silence = 2, PresentationCEO = 3,
             PresentationHouse = 4, Garage = 5, Match = 6, MusicSecondary = 7);

// The mixer group a sound plays through.
VANTARO_ENUM(SoundManager_SoundLayer, int, None = 0, Music = 1, GUI = 2, GuiFx = 3, GUIMatch = 4,
             WorldBase = 5, WorldFx = 6, WorldPlayer = 7, WorldMatch = 8, MusicGroup = 9,
             GuiGroup = 10, WorldGroup = 11, MusicSecondary = 12, MusicMatch = 13);

struct AudioMixerGroupPair {
    SoundManager_SoundLayer soundtype = SoundManager_SoundLayer::None;
    std::shared_ptr<engine::AudioMixerGroup> audioMixer;
};

struct EnvironmentPair {
    SoundManager_Environment environment = SoundManager_Environment::None;
    std::shared_ptr<engine::AudioMixerSnapshot> snapshot;
};

using AudioClipPtr = std::shared_ptr<engine::AudioClip>;

// The sound service, on one object that survives scene changes: routes sounds to the mixer
// group of their layer, switches mixer snapshots, and reuses pooled sources.
class SoundManager : public engine::Component {
  public:
    static constexpr const char* kAsset = "SoundManager/Code_SoundManager";
    static constexpr const char* AnimationSoundPathBase = "Audio/";
    static constexpr const char* PlayerAnimationSoundPath = "CharacterAnimation/";
    static constexpr const char* dialogueMusicPath = "Music/Dialogues/";
    static constexpr const char* kFootstepPaths[4] = {
        "Audio/Player/Audio_Footstep01", "Audio/Player/Audio_Footstep02",
        "Audio/Player/Audio_Footstep03", "Audio/Player/Audio_Footstep04"};

    // The manager, made from its asset on first use.
    static SoundManager* Instance();
    static SoundManager* existing() { return s_instance.get(); }

    // Set on the asset.
    std::vector<AudioMixerGroupPair> audioMixerGroups;
    std::vector<EnvironmentPair> environmentSnapshots;
    int MaxVolumeAllowed = -3;
    int MinVolumeAllowed = -60;
    engine::Ref<engine::AudioSource> baseSource2D;
    engine::Ref<engine::AudioSource> baseSource;
    engine::Ref<engine::GameObject> poolParent2D;
    engine::Ref<engine::GameObject> poolParent;
    engine::Ref<engine::GameObject> currentParent;
    engine::Ref<engine::AudioSource> sceneBaseMusic;
    engine::Ref<engine::AudioSource> sceneSecondaryMusic;
    engine::Ref<engine::AudioSource> sceneBaseAmbient;
    bool debugCharacterAnimations = false;

    // Kept by the manager.
    std::deque<engine::Ref<engine::AudioSource>> soundPool2D;
    std::deque<engine::Ref<engine::AudioSource>> soundPool;
    std::vector<engine::Ref<engine::AudioSource>> loopSoundPool;
    AudioClipPtr locomotionSteps[4];

    void awake() override;
    void onDestroy() override;
    void onApplicationQuit() override;

    void TransitionToEnvironment(SoundManager_Environment environment, float transitionTime);
    SoundManager_Environment Getactualenvironment() const { return _actualEnvironment; }

    engine::AudioSource* PlayGuiButton(const AudioClipPtr& clip);
    engine::AudioSource* PlaySound2D(const AudioClipPtr& clip, SoundManager_SoundLayer layer,
                                     bool loop, uint64_t DELAY_TIME_DEPRECADO,
                                     bool keepDurationLimits, bool usePool);
    // By resource path; a missing clip plays nothing and gives none.
    engine::AudioSource* PlaySound2D(const std::string& clipPath, SoundManager_SoundLayer layer,
                                     bool loop = false, uint64_t DELAY_TIME_DEPRECADO = 0);
    // The same with the layer by its name ("GuiFx"); an unknown name plays on `None`.
    engine::AudioSource* PlaySound2D(const std::string& clipPath, const std::string& layerName,
                                     bool loop = false);
    // Stops one looping two-dimensional source of that clip.
    void StopLoopSound(const std::string& clipPath);
    void StopSound2D(const std::string& clipPath) { StopLoopSound(clipPath); }
    // Whether a looping two-dimensional source of that clip plays.
    bool isLooping(const std::string& clipPath) const;

    // By path below "Audio/"; a missing clip logs an error and plays nothing.
    engine::AudioSource* PlaySound(const std::string& path, SoundManager_SoundLayer layer,
                                   engine::Vec3 position);
    engine::AudioSource* PlaySound(const AudioClipPtr& clip, SoundManager_SoundLayer layer,
                                   engine::Vec3 position, uint64_t delaySamples);
    void ReturnAudioSource(engine::AudioSource* source);

    void ChangeDefaultMusic(const AudioClipPtr& clip);
    void ChangeDefaultMusic(const std::string& clipPath);
    void SetDefaultAmbient(const AudioClipPtr& clip);
    void SetDefaultAmbient(const std::string& clipPath);
    engine::AudioSource* ActivateSecondaryMusic(const AudioClipPtr& clip);
    engine::AudioSource* ActivateSecondaryMusic(const std::string& clipPath);
    void ActivateSecondaryMusic(SoundManager_Environment environment, const AudioClipPtr& clip);
    void SetDefaultMusic();
    void LoadDialogueSecondaryMusic(const std::string& musicName);
    AudioClipPtr GetRandomStep() const;

    void SetMusicVolume(float level);
    void SetSoundFXVolume(float level);
    static float PercentToVolume(float level);

    // Diagnostics: the clip paths on the scene sources and of the last two-dimensional sound.
    std::string defaultMusic() const;
    std::string defaultAmbient() const;
    const std::string& lastSound2D() const { return lastSound2D_; }

    // The last part of a resource path.
    static std::string fileNameOf(const std::string& path);

  private:
    engine::AudioSource* cloneOf(const engine::Ref<engine::AudioSource>& base);
    void Playsound(engine::AudioSource& source, SoundManager_SoundLayer layer, uint64_t delay);
    std::shared_ptr<engine::AudioMixer> mixerOf(SoundManager_SoundLayer layer) const;

    static inline engine::Ref<SoundManager> s_instance;
    SoundManager_Environment _actualEnvironment = SoundManager_Environment::None;
    std::string lastSound2D_;
};

}  // namespace core
