#include "core/sound/sound_manager.h"

#include <cstdio>

#include "engine/core/log.h"

namespace core {

SoundManager* SoundManager::Instance() {
    if (!s_instance) {
        auto* object = engine::GameObject::create("Code_SoundManager");
        engine::dontDestroyOnLoad(object);
        s_instance = engine::Ref<SoundManager>(object->addComponent<SoundManager>());
    }
    return s_instance.get();
}

void SoundManager::awake() {
    if (s_instance && s_instance.get() != this) {
        engine::destroy(&gameObject());
        return;
    }
    s_instance = engine::Ref<SoundManager>(this);
}

void SoundManager::onDestroy() {
    if (s_instance.get() == this) s_instance.reset();
}

void SoundManager::TransitionToEnvironment(SoundManager_Environment environment,
                                           float transitionTime) {
    if (environment == _actualEnvironment) return;
    _actualEnvironment = environment;
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%g", transitionTime);
    engine::Log::info("Sound environment " + enumName(environment) + " in " + seconds + " s");
}

void SoundManager::ChangeDefaultMusic(const std::string& clip) {
    sceneBaseMusic = clip;
}

void SoundManager::SetDefaultAmbient(const std::string& clip) {
    sceneBaseAmbient = clip;
}

void SoundManager::SetDefaultMusic() {
    secondaryMusic_.clear();
    engine::Log::info("Default music " + sceneBaseMusic);
}

void SoundManager::ActivateSecondaryMusic(const std::string& clip) {
    secondaryMusic_ = clip;
    engine::Log::info("Secondary music " + clip);
}

void SoundManager::PlaySound2D(const std::string& clip, const std::string& layer, bool loop) {
    lastSound2D_ = clip;
    if (loop) loops_.insert(clip);
    engine::Log::info("Sound 2D " + clip + " on " + layer + (loop ? " (loop)" : ""));
}

void SoundManager::StopSound2D(const std::string& clip) {
    if (loops_.erase(clip) > 0) engine::Log::info("Sound 2D " + clip + " stopped");
}

void SoundManager::SetMusicVolume(float level) {
    musicLevel_ = level;
}

void SoundManager::SetSoundFXVolume(float level) {
    soundFXLevel_ = level;
}

}  // namespace core
