#pragma once

#include <set>
#include <string>

#include "core/util/enum_util.h"
#include "engine/core/object.h"

namespace core {

// Mixer environments; each names one snapshot of the mixer.
VANTARO_ENUM(SoundManager_Environment, int, None = 0, Default = 1, Silence = 2, PresentationCEO = 3,
             PresentationHouse = 4, Garage = 5, Match = 6, MusicSecondary = 7);

// The sound service, on one object that survives scene changes. For now it keeps what it is
// asked for (environment, scene clips, volume levels) and logs the changes; nothing plays yet.
class SoundManager : public engine::Component {
  public:
    // The manager, created on first use.
    static SoundManager* Instance();

    void awake() override;
    void onDestroy() override;

    void TransitionToEnvironment(SoundManager_Environment environment, float transitionTime);
    SoundManager_Environment Getactualenvironment() const { return _actualEnvironment; }

    // Clips are named by their resource path; empty is none.
    void ChangeDefaultMusic(const std::string& clip);
    void SetDefaultAmbient(const std::string& clip);
    // Plays the scene's default music again.
    void SetDefaultMusic();
    // Plays a clip as looping music over the scene's own until the default music returns.
    void ActivateSecondaryMusic(const std::string& clip);
    const std::string& secondaryMusic() const { return secondaryMusic_; }
    // A two-dimensional sound on a mixer layer ("GuiFx", "WorldFx"); logged until audio plays.
    void PlaySound2D(const std::string& clip, const std::string& layer, bool loop = false);
    // Stops a looping two-dimensional sound; nothing when it is not playing.
    void StopSound2D(const std::string& clip);
    bool isLooping(const std::string& clip) const { return loops_.count(clip) > 0; }
    const std::string& lastSound2D() const { return lastSound2D_; }
    const std::string& defaultMusic() const { return sceneBaseMusic; }
    const std::string& defaultAmbient() const { return sceneBaseAmbient; }

    void SetMusicVolume(float level);
    void SetSoundFXVolume(float level);
    float musicLevel() const { return musicLevel_; }
    float soundFXLevel() const { return soundFXLevel_; }

  private:
    static inline engine::Ref<SoundManager> s_instance;
    SoundManager_Environment _actualEnvironment = SoundManager_Environment::None;
    std::string sceneBaseMusic;
    std::string sceneBaseAmbient;
    std::string lastSound2D_;
    std::string secondaryMusic_;
    std::set<std::string> loops_;
    float musicLevel_ = 1;
    float soundFXLevel_ = 1;
};

}  // namespace core
