/*
 * Runs the actions on a prompter's object when its trigger fires. Init collects the actions and
 * hooks the prompter to the event or zone its activator names; the hooks all end in Trigger, which
 * resolves the actions in turn. Sound and spawn actions only start a routine there, so Trigger
 * doesn't wait for their delays. removeHooks undoes the hooking, after a single use or on
 * destruction.
 */
#include "view/cinematics/prompter.h"

#include "base/events/event_manager.h"
#include "base/util/extensions.h"
#include "core/player/delegate_on_collider_enter.h"
#include "core/scene/scene_loaded_event.h"
#include "engine/audio/audio.h"
#include "engine/core/log.h"

namespace view {

void PrompterAction::LogError(const std::string& message) const {
    engine::Log::error(message + " at Prompter " + gameObject().name() + "with type " +
                       "PrompterAction");
}

void PrompterActionSound::Resolve() {
    startRoutine(playAll());
}

engine::Routine PrompterActionSound::playAll() {
    // The routine pauses between entries, so it walks a copy: a change to the list meanwhile can't
    // upset the loop.
    const std::vector<PrompterActionSoundObject> entries = list;
    for (const PrompterActionSoundObject& entry : entries) {
        if (entry.audio) entry.audio->Play();
        // The delay follows its sound: with delays 2 and 3 the sounds start at 0 and 2 seconds,
        // and the routine ends at 5.
        co_await engine::seconds(entry.delay);
    }
}

void PrompterActionSpawn::Resolve() {
    startRoutine(spawnAll());
}

engine::Routine PrompterActionSpawn::spawnAll() {
    const std::vector<PrompterActionSpawnObject> entries = SpawnList;
    for (const PrompterActionSpawnObject& entry : entries) {
        // Here the delay comes before its entry, and delays add up: 1 and 2 spawn at 1 and 3
        // seconds.
        co_await engine::seconds(entry.delay);
        ResolveItem(entry);
    }
}

void PrompterActionSpawn::ResolveItem(const PrompterActionSpawnObject& item) {
    if (item.prefab.empty() || !item.targetTransform) {
        LogError("Missing prefab or targetTransform");
        return;
    }
    engine::Log::info("Spawning prefab from prompt");
    core::Extensions::CheckAndSpawn<engine::Transform>(item.prefab, item.prefab,
                                                       item.targetTransform);
}

core::DelegateOnColliderEnter* Prompter::relay() const {
    return triggerCollider ? triggerCollider->getComponent<core::DelegateOnColliderEnter>()
                           : nullptr;
}

void Prompter::Init(core::GameEvent*) {
    // Taken once per Init; an action added to the object later isn't run until Init is called
    // again.
    prompterActions = gameObject().getComponents<PrompterAction>();
    switch (activator) {
        case PrompterTrigger::MAP_START:
            core::GameMode_EventManager::AddListener<core::SceneLoadedEvent>(
                this, &Prompter::TriggerFromSceneLoaded);
            becomeReady();
            break;
        case PrompterTrigger::TRIGGER_ENTER: {
            core::DelegateOnColliderEnter* zone = relay();
            if (!zone) {
                engine::Log::error(
                    "Unset trigger object or object has no 'DelegateOnColliderEnter'");
                // Leaves the prompter not ready, so even a direct Trigger runs no action.
                return;
            }
            if (!relayHooked_) {
                relayIndex_ = zone->handlers.size();
                // The zone belongs to another object and may outlive this prompter, so its handler
                // holds a reference that it tests before use.
                zone->handlers.push_back([self = engine::Ref<Prompter>(this)] {
                    if (self) self->Trigger();
                });
                relayHooked_ = true;
            }
            becomeReady();
            break;
        }
        case PrompterTrigger::DIALOGUE_MESSAGE:
            core::GameMode_EventManager::AddListener<DialoguePromptEvent>(
                this, &Prompter::TriggerFromEvent);
            becomeReady();
            break;
        // Nothing is hooked for this one: it runs when Trigger is called directly.
        case PrompterTrigger::UI_MAP_OPEN:
            becomeReady();
            break;
        default:
            engine::Log::error("unhandled trigger: " + enumName(activator));
            becomeReady();
            break;
    }
}

void Prompter::becomeReady() {
    isReady = true;
    engine::Log::info("Prompter ready");
}

void Prompter::Trigger() {
    if (isReady && CheckStats()) {
        for (PrompterAction* action : prompterActions) {
            if (!action) continue;
            action->activator = activator;
            action->Resolve();
        }
    }
    if (activateOnlyOnce) removeHooks();
}

void Prompter::TriggerFromEvent(DialoguePromptEvent&) {
    Trigger();
}

void Prompter::TriggerFromSceneLoaded(core::SceneLoadedEvent&) {
    Trigger();
}

void Prompter::removeHooks() {
    core::GameMode_EventManager::RemoveListener<DialoguePromptEvent>(this,
                                                                     &Prompter::TriggerFromEvent);
    core::GameMode_EventManager::RemoveListener<core::SceneLoadedEvent>(
        this, &Prompter::TriggerFromSceneLoaded);
    if (relayHooked_) {
        // The slot is emptied, not erased, because other prompters on the zone remember their own
        // indices: erasing slot 1 of 3 would move slot 2 down and leave its owner pointing past
        // the end.
        if (core::DelegateOnColliderEnter* zone = relay();
            zone && relayIndex_ < zone->handlers.size())
            zone->handlers[relayIndex_] = nullptr;
        relayHooked_ = false;
    }
}

void Prompter::onDestroy() {
    removeHooks();
}

}  // namespace view
