/*
 * Builds the sound manager's whole object tree in code: the component, its mixer tables, the two
 * template sources, the pool parents and the scene sources. The order matters, because the mixer
 * must exist before the groups and snapshots that point to it, and the groups before the scene
 * sources that play through them. SoundManager::Instance calls it on an inactive object when no
 * prefab is registered, and awake then finds the fields filled.
 */
#include "core/sound/sound_manager_asset.h"

#include "core/sound/sound_manager.h"
#include "core/sound/sound_manager_source_object.h"

namespace core {

namespace {

using Layer = SoundManager_SoundLayer;
using Environment = SoundManager_Environment;

// The child is created in the parent's scene and attached under it, so it shares the parent's
// lifetime and moves with it when the manager is kept across scenes.
engine::GameObject* childOf(engine::GameObject& parent, const std::string& name) {
    engine::GameObject* child = engine::GameObject::create(name, parent.scene());
    child->transform().setParent(&parent.transform(), false);
    return child;
}

engine::AudioSource* sceneSource(engine::GameObject& parent, const std::string& name,
                                 const std::shared_ptr<engine::AudioMixerGroup>& group) {
    auto* source = childOf(parent, name)->addComponent<engine::AudioSource>();
    // Scene music and ambient loop until replaced. They wait for startWith to give them a clip and
    // call Play, so they must not start on activation.
    source->loop = true;
    source->playOnAwake = false;
    source->outputAudioMixerGroup = group;
    return source;
}

// The game's mixer: a group per sound layer under the three volume groups the options set,
// and a snapshot per environment.
constexpr const char* kMixer = R"({
  "groups": [
    {"name": "Master"},
    {"name": "MusicGroup", "parent": "Master"},
    {"name": "Music", "parent": "MusicGroup"},
    {"name": "MusicSecondary", "parent": "MusicGroup"},
    {"name": "MusicMatch", "parent": "MusicGroup"},
    {"name": "GuiGroup", "parent": "Master"},
    {"name": "GUI", "parent": "GuiGroup"},
    {"name": "GuiFx", "parent": "GuiGroup"},
    {"name": "GUIMatch", "parent": "GuiGroup"},
    {"name": "WorldGroup", "parent": "Master"},
    {"name": "WorldBase", "parent": "WorldGroup"},
    {"name": "WorldFx", "parent": "WorldBase"},
    {"name": "WorldPlayer", "parent": "WorldBase"},
    {"name": "WorldMatch", "parent": "WorldGroup"}
  ],
  "exposed": {"MusicVolume": "MusicGroup", "GUIVolume": "GuiGroup", "WorldVolume": "WorldGroup"},
  "snapshots": [
    {"name": "Default", "levels": {}},
    {"name": "None", "levels": {}},
    {"name": "Silence", "levels": {"Master": -80}},
    {"name": "PresentationCEO", "levels": {"WorldBase": -12}},
    {"name": "PresentationHouse", "levels": {"Music": -4}},
    {"name": "Garage", "levels": {"Music": -8}},
    {"name": "Match", "levels": {"WorldBase": -80, "Music": -10}},
    {"name": "MusicSecondary", "levels": {"Music": -80}}
  ]
})";

}  // namespace

void buildSoundManagerAsset(engine::GameObject& object) {
    auto* manager = object.addComponent<SoundManager>();
    // Levels act down the group tree. In Match, WorldBase falls to -80 and takes its children
    // WorldFx and WorldPlayer with it, while WorldMatch sits under WorldGroup and stays audible.
    std::shared_ptr<engine::AudioMixer> mixer = engine::AudioMixer::fromJson(kMixer, "Code_Mixer");
    // If the JSON cannot be read, an empty mixer takes its place, so groups and snapshots still
    // have a mixer to point to.
    if (!mixer) mixer = std::make_shared<engine::AudioMixer>("Code_Mixer");

    // Each layer that is played through has a group of its own.
    for (Layer layer :
         {Layer::Music, Layer::GUI, Layer::GuiFx, Layer::GUIMatch, Layer::WorldBase, Layer::WorldFx,
          Layer::WorldPlayer, Layer::WorldMatch, Layer::MusicGroup, Layer::GuiGroup,
          Layer::WorldGroup, Layer::MusicSecondary, Layer::MusicMatch}) {
        auto group = std::make_shared<engine::AudioMixerGroup>();
        // The enum's names match the group names in the JSON, so a renamed layer has to change in
        // both. Layer None gets no group, and playing on it leads to the warning in Playsound.
        group->name = enumName(layer);
        group->audioMixer = mixer;
        manager->audioMixerGroups.push_back({layer, group});
    }
    // None is included because SetDefaultMusic falls back to it; without a pair,
    // TransitionToEnvironment would leave the previous snapshot active.
    for (Environment environment :
         {Environment::None, Environment::Default, Environment::Silence,
          Environment::PresentationCEO, Environment::PresentationHouse, Environment::Garage,
          Environment::Match, Environment::MusicSecondary}) {
        auto snapshot = std::make_shared<engine::AudioMixerSnapshot>();
        snapshot->name = enumName(environment);
        snapshot->audioMixer = mixer;
        manager->environmentSnapshots.push_back({environment, snapshot});
    }

    engine::GameObject* flat = childOf(object, "Code_Source2D");
    auto* flatSource = flat->addComponent<engine::AudioSource>();
    // cloneOf copies this blend, and ReturnAudioSource reads it to send clones back to the flat
    // pool; a value above 0.1 would send them to the other one.
    flatSource->spatialBlend = 0;
    flat->addComponent<SoundManager_SourceObject>()->keepDurationLimits = true;
    manager->baseSource2D = engine::Ref<engine::AudioSource>(flatSource);

    engine::GameObject* placed = childOf(object, "Code_Source3D");
    auto* placedSource = placed->addComponent<engine::AudioSource>();
    placedSource->spatialBlend = 1;
    // Placed clones inherit this flag and PlaySound leaves it alone, whereas PlaySound2D
    // overwrites it on each play.
    placed->addComponent<SoundManager_SourceObject>()->keepDurationLimits = true;
    manager->baseSource = engine::Ref<engine::AudioSource>(placedSource);

    // Idle sources hang under the two pool objects and sounding ones under "Playing"; the manager
    // moves them between these as they are taken and returned.
    manager->poolParent2D = engine::Ref<engine::GameObject>(childOf(object, "Pool2D"));
    manager->poolParent = engine::Ref<engine::GameObject>(childOf(object, "Pool3D"));
    manager->currentParent = engine::Ref<engine::GameObject>(childOf(object, "Playing"));

    // Fetches the groups made above, so the scene sources share the same objects the manager uses
    // to route its layers.
    std::shared_ptr<engine::AudioMixerGroup> music, secondary, world;
    for (const AudioMixerGroupPair& pair : manager->audioMixerGroups) {
        if (pair.soundtype == Layer::Music) music = pair.audioMixer;
        if (pair.soundtype == Layer::MusicSecondary) secondary = pair.audioMixer;
        if (pair.soundtype == Layer::WorldBase) world = pair.audioMixer;
    }
    manager->sceneBaseMusic =
        engine::Ref<engine::AudioSource>(sceneSource(object, "SceneMusic", music));
    // Secondary music has its own group so that the MusicSecondary snapshot can lower Music to -80
    // and leave this source at its level.
    manager->sceneSecondaryMusic =
        engine::Ref<engine::AudioSource>(sceneSource(object, "SceneSecondaryMusic", secondary));
    // Ambient plays through WorldBase, so the Match snapshot mutes it and PresentationCEO lowers
    // it by 12 dB.
    manager->sceneBaseAmbient =
        engine::Ref<engine::AudioSource>(sceneSource(object, "SceneAmbient", world));
}

}  // namespace core
