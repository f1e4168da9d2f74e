/*
 * Plays clips through pooled audio sources, routes them to mixer groups by layer and switches
 * mixer snapshots by environment. Flat and placed sounds follow the same path: take an idle source
 * from a pool or clone a template, fill it in while its object is inactive, then let Playsound
 * route, activate and start it. ReturnAudioSource ends that cycle by parking the source in the
 * pool that fits its spatial blend. Default music and ambient bypass the pools and use fixed scene
 * sources. Everything hangs on one instance that awake registers, so its asset fields must be set
 * before awake runs.
 */
#include "core/sound/sound_manager.h"

#include <optional>
#include <set>

#include "core/game_mode/game_mode_base.h"
#include "core/scene/world_info_game_mode.h"
#include "core/sound/sound_manager_asset.h"
#include "core/sound/sound_manager_source_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/resets.h"
#include "engine/core/runtime.h"

namespace core {

namespace {

// Turns the whole-second delay of PlaySound2D into the sample count Playsound takes: 2 becomes
// 96000.
constexpr uint64_t kSamplesPerSecond = 48000;

std::string pathOf(const engine::Ref<engine::AudioSource>& source) {
    engine::AudioSource* s = source.get();
    return s && s->clip ? s->clip->path() : std::string();
}

// A null clip is still assigned, so it takes the previous clip off the source, but Play is
// skipped.
void startWith(const engine::Ref<engine::AudioSource>& source, const AudioClipPtr& clip) {
    engine::AudioSource* s = source.get();
    if (!s) return;
    s->clip = clip;
    if (clip) s->Play();
}

engine::Transform* transformOf(const engine::Ref<engine::GameObject>& object) {
    return object ? &object->transform() : nullptr;
}

// An empty path means no sound and is not looked up, which lets callers tell it from a path that
// failed to load.
AudioClipPtr clipAt(const std::string& path) {
    return path.empty() ? nullptr : engine::AudioClip::load(path);
}

// The catalog names interface sounds that a build may ship without: such a sound plays nothing,
// and a developer reads once which one it was.
std::set<std::string>& notedMissingClips() {
    // The reset is registered once, while the set is first built. Its callback reaches the set
    // through the function because the object does not exist yet at that point.
    static std::set<std::string> noted = [] {
        engine::Resets::add("core::SoundManager.missingClips", [] { notedMissingClips().clear(); });
        return std::set<std::string>();
    }();
    return noted;
}

void noteMissingClip(const std::string& path) {
    // insert reports true only for a path not yet in the set, so repeated plays of one missing
    // clip log once until the reset clears the set.
    if (notedMissingClips().insert(path).second)
        engine::Log::debug("(SoundManager) Audio not found: " + path);
}

}  // namespace

// Neither branch assigns the instance itself: awake does, which is why s_instance is read again
// after the object is made.
SoundManager* SoundManager::Instance() {
    if (s_instance) return s_instance.get();
    engine::Runtime& runtime = engine::Runtime::get();
    std::string prefab = fileNameOf(kAsset);
    if (runtime.hasPrefab(prefab)) {
        runtime.instantiate(prefab);
        if (s_instance) return s_instance.get();
    }
    // Without the registered asset (bare test runtimes) the same content is built in place.
    auto* object = engine::GameObject::create(prefab);
    // The object stays inactive while it is built so that awake runs on a complete manager. Awake
    // reads the template sources, which would still be unset if it ran as soon as the component
    // was added.
    object->setActive(false);
    buildSoundManagerAsset(*object);
    object->setActive(true);
    return s_instance.get();
}

// A path without a slash comes back whole; "SoundManager/Code_SoundManager" gives
// "Code_SoundManager".
std::string SoundManager::fileNameOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

void SoundManager::awake() {
    // A second manager destroys its own object and leaves before touching any state, so the first
    // one keeps its pools and its registration.
    if (s_instance && s_instance.get() != this) {
        engine::destroy(&gameObject());
        return;
    }
    s_instance = engine::Ref<SoundManager>(this);
    // Only a root object is marked to outlive scene changes; under a parent, the manager's
    // lifetime follows that parent.
    if (!gameObject().transform().parent()) engine::dontDestroyOnLoad(&gameObject());
    // The two base sources are templates for cloneOf and are not meant to sound themselves, so
    // their objects are switched off.
    if (auto* source = baseSource2D.get()) source->gameObject().setActive(false);
    if (auto* source = baseSource.get()) source->gameObject().setActive(false);
    soundPool2D.clear();
    soundPool.clear();
    loopSoundPool.clear();
    for (int i = 0; i < 4; ++i)
        locomotionSteps[i] = engine::AudioClip::load(kFootstepPaths[i]);
}

void SoundManager::onDestroy() {
    // A duplicate destroyed by awake also gets here, and it must not clear the reference to the
    // manager that stays.
    if (s_instance.get() == this) s_instance.reset();
}

void SoundManager::onApplicationQuit() {
    TransitionToEnvironment(SoundManager_Environment::Silence, 0);
}

// The first pair for the environment decides. If it has no snapshot, or no pair matches, both the
// mixer and the recorded environment stay as they were.
void SoundManager::TransitionToEnvironment(SoundManager_Environment environment,
                                           float transitionTime) {
    for (const EnvironmentPair& pair : environmentSnapshots) {
        if (pair.environment != environment) continue;
        if (!pair.snapshot) return;
        _actualEnvironment = environment;
        pair.snapshot->TransitionTo(transitionTime);
        return;
    }
}

// The result is null even when the clip plays, so callers cannot use it to stop the sound or to
// tell whether it started.
engine::AudioSource* SoundManager::PlayGuiButton(const AudioClipPtr& clip) {
    PlaySound2D(clip, SoundManager_SoundLayer::GUI, false, 0, true, true);
    return nullptr;
}

// Copies just the fields set below, not the whole template: a new setting on the template has to
// be added here to reach its clones.
engine::AudioSource* SoundManager::cloneOf(const engine::Ref<engine::AudioSource>& base) {
    engine::AudioSource* original = base.get();
    std::string name = original ? original->gameObject().name() + "(Clone)" : "Code_SoundSource";
    engine::GameObject* object = engine::GameObject::create(name, gameObject().scene());
    // Kept inactive until Playsound, so a template with playOnAwake set cannot start the clone
    // before its clip and parent are in place.
    object->setActive(false);
    auto* source = object->addComponent<engine::AudioSource>();
    if (!original) {
        // No template on the asset: a bare flat source that returns after its clip.
        object->addComponent<SoundManager_SourceObject>()->keepDurationLimits = true;
        return source;
    }
    source->loop = original->loop;
    source->playOnAwake = original->playOnAwake;
    // The blend also decides which pool the clone goes to in ReturnAudioSource, so it must match
    // the template's.
    source->spatialBlend = original->spatialBlend;
    source->outputAudioMixerGroup = original->outputAudioMixerGroup;
    if (auto* model = original->getComponent<SoundManager_SourceObject>())
        object->addComponent<SoundManager_SourceObject>()->keepDurationLimits =
            model->keepDurationLimits;
    return source;
}

engine::AudioSource* SoundManager::PlaySound2D(const AudioClipPtr& clip,
                                               SoundManager_SoundLayer layer, bool loop,
                                               uint64_t DELAY_TIME_DEPRECADO,
                                               bool keepDurationLimits, bool usePool) {
    // A source without a clip never counts down and could not be stopped by its clip: it would
    // be lost to the pool.
    lastSound2D_.clear();
    if (!clip) return nullptr;
    engine::AudioSource* source = nullptr;
    // A pooled reference can outlive its object, for example when a scene unloads it. Such entries
    // give null and are dropped until a live source turns up or the pool is empty.
    while (usePool && !source && !soundPool2D.empty()) {
        source = soundPool2D.front().get();
        soundPool2D.pop_front();
    }
    if (!source) source = cloneOf(baseSource2D);
    if (!source) return nullptr;
    // Set on each play because a pooled source still carries the flag of its last use.
    source->loop = loop;
    // Listed here so that StopLoopSound and isLooping can find the source by its clip; one-shot
    // sounds are not listed.
    if (loop) loopSoundPool.emplace_back(source);
    source->clip = clip;
    source->transform().setParent(transformOf(currentParent), true);
    if (auto* countdown = source->getComponent<SoundManager_SourceObject>()) {
        // A reused source still has the countdown state of its previous clip, so it is reset
        // before Playsound activates the object again.
        countdown->hasBeenEnabled = false;
        countdown->keepDurationLimits = keepDurationLimits;
    }
    // With a delay this is off, otherwise activating the object in Playsound would start the clip
    // ahead of the delayed Play.
    source->playOnAwake = DELAY_TIME_DEPRECADO == 0;
    lastSound2D_ = clip->path();
    engine::Log::info("Sound 2D " + clip->path() + " on " + enumName(layer) +
                      (loop ? " (loop)" : ""));
    Playsound(*source, layer, DELAY_TIME_DEPRECADO * kSamplesPerSecond);
    return source;
}

engine::AudioSource* SoundManager::PlaySound2D(const std::string& clipPath,
                                               SoundManager_SoundLayer layer, bool loop,
                                               uint64_t DELAY_TIME_DEPRECADO) {
    AudioClipPtr clip = clipAt(clipPath);
    // An empty path stays silent. In both cases the null clip goes on to the overload above, which
    // clears lastSound2D_ and returns null.
    if (!clip && !clipPath.empty()) noteMissingClip(clipPath);
    return PlaySound2D(clip, layer, loop, DELAY_TIME_DEPRECADO, true, true);
}

engine::AudioSource* SoundManager::PlaySound2D(const std::string& clipPath,
                                               const std::string& layerName, bool loop) {
    std::optional<SoundManager_SoundLayer> layer = parseEnum<SoundManager_SoundLayer>(layerName);
    if (!layer) engine::Log::warning("(SoundManager) Unknown sound layer " + layerName);
    return PlaySound2D(clipPath, layer.value_or(SoundManager_SoundLayer::None), loop, 0);
}

void SoundManager::StopLoopSound(const std::string& clipPath) {
    AudioClipPtr clip = clipAt(clipPath);
    if (!clip) return;
    for (auto it = loopSoundPool.begin(); it != loopSoundPool.end(); ++it) {
        engine::AudioSource* source = it->get();
        // Clips are compared by name, not by pointer. References to destroyed sources and sources
        // without a clip are passed over.
        if (!source || !source->clip || source->clip->name() != clip->name()) continue;
        source->Stop();
        // The entry leaves the list before the source goes back to the pool, and the loop ends at
        // once because erase invalidates the iterator. Two loops of the same clip therefore take
        // two calls, oldest first.
        loopSoundPool.erase(it);
        ReturnAudioSource(source);
        return;
    }
}

bool SoundManager::isLooping(const std::string& clipPath) const {
    // Compares the last path part with the clip's name, so nothing is loaded: "Audio/Music/Theme"
    // looks for "Theme".
    std::string name = fileNameOf(clipPath);
    for (const auto& ref : loopSoundPool)
        if (engine::AudioSource* source = ref.get())
            if (source->clip && source->clip->name() == name && source->isPlaying()) return true;
    return false;
}

engine::AudioSource* SoundManager::PlaySound(const std::string& path, SoundManager_SoundLayer layer,
                                             engine::Vec3 position) {
    // The base is "Audio/", so "CharacterAnimation/Kick" loads "Audio/CharacterAnimation/Kick". A
    // miss is logged as an error every time, unlike the once-only note for flat sounds.
    std::string full = std::string(AnimationSoundPathBase) + path;
    AudioClipPtr clip = engine::AudioClip::load(full);
    if (!clip) {
        engine::Log::error("(SoundManager) Audio not found: Resources/" + full);
        return nullptr;
    }
    return PlaySound(clip, layer, position, 0);
}

// The delay here is already in samples and is passed on unchanged: 24000 is half a second at 48000
// samples per second.
engine::AudioSource* SoundManager::PlaySound(const AudioClipPtr& clip,
                                             SoundManager_SoundLayer layer, engine::Vec3 position,
                                             uint64_t delaySamples) {
    engine::AudioSource* source = nullptr;
    while (!source && !soundPool.empty()) {
        source = soundPool.front().get();
        soundPool.pop_front();
    }
    if (!source) source = cloneOf(baseSource);
    if (!source) return nullptr;
    source->clip = clip;
    source->transform().setParent(transformOf(currentParent), true);
    source->transform().setPosition(position);
    Playsound(*source, layer, delaySamples);
    return source;
}

// The first pair for the layer wins. Without one the source keeps the group it already had, and a
// warning is logged unless the manager has no groups at all.
void SoundManager::Playsound(engine::AudioSource& source, SoundManager_SoundLayer layer,
                             uint64_t delay) {
    bool routed = false;
    for (const AudioMixerGroupPair& pair : audioMixerGroups) {
        if (pair.soundtype != layer) continue;
        source.outputAudioMixerGroup = pair.audioMixer;
        routed = true;
        break;
    }
    if (!routed && !audioMixerGroups.empty())
        engine::Log::warning("(SoundManager) No mixer group for layer " + enumName(layer));
    // Activation has to come before Play, since a source on an inactive object does not play.
    source.gameObject().setActive(true);
    source.Play(delay);
}

void SoundManager::ReturnAudioSource(engine::AudioSource* source) {
    if (!source) return;
    source->Stop();
    engine::Ref<engine::AudioSource> ref(source);
    // The templates of the built asset use 0 for flat and 1 for placed sources, so 0.1 separates
    // them clearly. Sources join at the back and are taken from the front, so the one idle longest
    // is reused first.
    if (source->spatialBlend <= 0.1f) {
        source->transform().setParent(transformOf(poolParent2D), true);
        soundPool2D.push_back(ref);
    } else {
        source->transform().setParent(transformOf(poolParent), true);
        soundPool.push_back(ref);
    }
    source->transform().setPosition(engine::Vec3());
    source->gameObject().setActive(false);
}

void SoundManager::ChangeDefaultMusic(const AudioClipPtr& clip) {
    startWith(sceneBaseMusic, clip);
}

void SoundManager::ChangeDefaultMusic(const std::string& clipPath) {
    ChangeDefaultMusic(clipAt(clipPath));
}

void SoundManager::SetDefaultAmbient(const AudioClipPtr& clip) {
    startWith(sceneBaseAmbient, clip);
}

void SoundManager::SetDefaultAmbient(const std::string& clipPath) {
    SetDefaultAmbient(clipAt(clipPath));
}

// Plays a pooled loop on the Music layer beside the default music; StopLoopSound with the clip's
// path ends it. The overload with an environment uses the fixed secondary source instead.
engine::AudioSource* SoundManager::ActivateSecondaryMusic(const AudioClipPtr& clip) {
    return PlaySound2D(clip, SoundManager_SoundLayer::Music, true, 0, true, true);
}

engine::AudioSource* SoundManager::ActivateSecondaryMusic(const std::string& clipPath) {
    AudioClipPtr clip = clipAt(clipPath);
    // Returns before PlaySound2D for an empty or missing clip, so lastSound2D_ keeps its value and
    // no missing clip is noted.
    return clip ? ActivateSecondaryMusic(clip) : nullptr;
}

void SoundManager::ActivateSecondaryMusic(SoundManager_Environment environment,
                                          const AudioClipPtr& clip) {
    startWith(sceneSecondaryMusic, clip);
    TransitionToEnvironment(environment, 0.5f);
}

void SoundManager::SetDefaultMusic() {
    // The clips come from the world info found in the scene, the environment from the game mode's
    // own world info. Without the first, the current music and ambient stay; without the second,
    // the mixer moves to None.
    if (auto* info = engine::Runtime::get().findObjectOfType<World_Info_GameMode>()) {
        ChangeDefaultMusic(info->sceneBaseMusic);
        SetDefaultAmbient(info->sceneBaseAmbient);
    }
    GameMode_Base* mode = GM::Get();
    World_Info_GameMode* info = mode ? mode->worldInfoParent : nullptr;
    TransitionToEnvironment(
        info ? info->sceneSoundInitialEnvironment : SoundManager_Environment::None, 0.5f);
}

void SoundManager::LoadDialogueSecondaryMusic(const std::string& musicName) {
    // "Intro" loads "Audio/Music/Dialogues/Intro"; a missing clip leaves the music as it is, with
    // no log.
    AudioClipPtr clip = engine::AudioClip::load(std::string(AnimationSoundPathBase) +
                                                dialogueMusicPath + musicName);
    if (clip) ActivateSecondaryMusic(clip);
}

AudioClipPtr SoundManager::GetRandomStep() const {
    // Picks one of the four clips awake loaded; a slot is null if its clip could not be loaded.
    return locomotionSteps[engine::Random::Range(0, 4)];
}

std::shared_ptr<engine::AudioMixer> SoundManager::mixerOf(SoundManager_SoundLayer layer) const {
    for (const AudioMixerGroupPair& pair : audioMixerGroups)
        if (pair.soundtype == layer) return pair.audioMixer ? pair.audioMixer->audioMixer : nullptr;
    return nullptr;
}

void SoundManager::SetMusicVolume(float level) {
    if (auto mixer = mixerOf(SoundManager_SoundLayer::Music))
        mixer->SetFloat("MusicVolume", PercentToVolume(level));
}

void SoundManager::SetSoundFXVolume(float level) {
    float decibels = PercentToVolume(level);
    if (auto mixer = mixerOf(SoundManager_SoundLayer::GUI)) mixer->SetFloat("GUIVolume", decibels);
    if (auto mixer = mixerOf(SoundManager_SoundLayer::WorldBase))
        mixer->SetFloat("WorldVolume", decibels);
}

// Maps a level from 0 to 1 linearly onto the allowed decibel range. With the default limits of -60
// and -3, 0.5 gives 57 * 0.5 - 60 = -31.5 and 1 gives -3. Levels up to 0.01 skip the range and
// give -80, which is practically mute. Above that it calls Instance, which may create the manager.
float SoundManager::PercentToVolume(float level) {
    if (level <= 0.01f) return -80;
    SoundManager* manager = Instance();
    float top = static_cast<float>(manager->MaxVolumeAllowed);
    float bottom = static_cast<float>(manager->MinVolumeAllowed);
    return (top - bottom) * level + bottom;
}

std::string SoundManager::defaultMusic() const {
    return pathOf(sceneBaseMusic);
}

std::string SoundManager::defaultAmbient() const {
    return pathOf(sceneBaseAmbient);
}

}  // namespace core
