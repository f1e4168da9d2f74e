#pragma once

// A scene component that runs the actions on its object when its trigger fires: the scene
// loaded, something entered a trigger zone, a dialogue prompt, or a direct call.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/events/base_event.h"
#include "base/events/game_event.h"
#include "base/util/enum_util.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {
class AudioClip;
class AudioSource;
class AnimatorController;
class Camera;
}  // namespace engine
namespace core {
class SceneLoadedEvent;
class DelegateOnColliderEnter;
}  // namespace core

namespace view {

VANTARO_ENUM(PrompterTrigger, int, MAP_START = 0, TRIGGER_ENTER = 1, DIALOGUE_MESSAGE = 2, NONE = 3,
             UI_MAP_OPEN = 4);

// Base of the dialogue messages on the bus.
class DialogueMessageEvent : public core::GameEvent {};
// Nothing in the game raises it yet.
class DialoguePromptEvent : public DialogueMessageEvent {};
// Told to the player when an intro cinematic starts.
class PrompterCinematicEvent : public core::BaseEvent {};

class PrompterAction : public engine::Component {
  public:
    struct CinematicIntro;

    PrompterTrigger activator = PrompterTrigger::MAP_START;
    std::vector<engine::Transform*> ExtraPromptAnchors;
    std::vector<engine::Transform*> extraSpawnedProps;

    virtual void Resolve() {}
    void TriggerAction(PrompterTrigger trigger) {
        activator = trigger;
        Resolve();
    }
    // "<message> at Prompter <object name>with type PrompterAction".
    void LogError(const std::string& message) const;
};

// A short scripted view: animated copies (which may bring their own camera) and its own music
// for a fixed time, then the game's camera goes on from the cinematic camera's last place or
// from where it was. Its routine runs on the owner's component.
struct PrompterAction::CinematicIntro {
    using OnCinematicEnd = std::function<void()>;
    struct CinematicItem {
        std::string prefab;
        engine::Transform* StartPosition = nullptr;
        std::shared_ptr<const engine::AnimatorController> animationController;
    };

    float cinematicDuration = 4;
    bool overrideSceneMusic = false;
    std::shared_ptr<engine::AudioClip> cinematicSpecialMusic;
    std::shared_ptr<engine::AudioClip> cinematicSpecialAmbient;
    std::vector<CinematicItem> items;

    std::shared_ptr<engine::AudioClip> originalAmbient;
    std::vector<engine::Ref<engine::GameObject>> spawnedObjects;
    engine::Vec3 originPosCamera;
    engine::Quat originRotCamera;
    OnCinematicEnd onCinematicEnd;

    engine::Routine Init();
    void EndAndClear();
    engine::Camera* GetSpawnedActiveCamera() const;
    bool CanBePlayed() const { return !items.empty() && cinematicDuration > 0; }
};

// Marks an object that changes what a prompter does; nothing reads it yet.
class PrompterActionModifier : public engine::Component {};

struct PrompterActionSoundObject {
    engine::Ref<engine::AudioSource> audio;
    float delay = 0;
};

// Plays its sounds one after another, each followed by its delay.
class PrompterActionSound : public PrompterAction {
  public:
    std::vector<PrompterActionSoundObject> list;
    void Resolve() override;

  private:
    engine::Routine playAll();
};

struct PrompterActionSpawnObject {
    // The builder of the object to copy.
    std::string prefab;
    engine::Transform* targetTransform = nullptr;
    float delay = 0;
};

// Copies objects into the scene after their delays; the copies stay.
class PrompterActionSpawn : public PrompterAction {
  public:
    std::vector<PrompterActionSpawnObject> SpawnList;
    void Resolve() override;
    void ResolveItem(const PrompterActionSpawnObject& item);

  private:
    engine::Routine spawnAll();
};

class Prompter : public engine::Component {
  public:
    PrompterTrigger activator = PrompterTrigger::MAP_START;
    bool activateOnlyOnce = false;
    bool CheckEnergy = false;
    // Compared with nothing yet: the energy check only blocks the prompter.
    float MinEnergy = 0;
    engine::Ref<engine::GameObject> triggerCollider;

    std::vector<PrompterAction*> prompterActions;
    bool isReady = false;

    // Arms the prompter; the game mode calls it with no event.
    void Init(core::GameEvent* e = nullptr);
    void Trigger();
    void TriggerFromEvent(DialoguePromptEvent& e);
    void TriggerFromSceneLoaded(core::SceneLoadedEvent& e);
    bool CheckStats() const { return !CheckEnergy; }
    void onDestroy() override;

  private:
    void becomeReady();
    void removeHooks();
    core::DelegateOnColliderEnter* relay() const;
    // The relay's handler this prompter added; removed by its index being cleared.
    bool relayHooked_ = false;
    size_t relayIndex_ = 0;
};

}  // namespace view
