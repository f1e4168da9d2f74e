/*
 * Turns clicks and toggles on other screens into story events. Each component finds the button or
 * toggle on its own object when enabled, keeps it, and listens until it is destroyed, not merely
 * disabled. The handlers raise an event through the shared event manager and keep no progress
 * themselves, so counting and mission starts are left to whoever listens.
 */
#include "ui/club/missions/ui_ceo_history_triggers.h"

#include "base/events/event_manager.h"
#include "data/club/ceo_history_events.h"
#include "engine/ui/selectable.h"
#include "engine/ui/toggle.h"

namespace ui {

using Events = core::GameMode_EventManager;

void UICEOHistoryButtonEvent::onEnable() {
    // The progression button is taken again on every enable: its element changes owner.
    bool retake = objectiveTrigger == DB::CEOMissionObjective::EVENT_BUTTON_PROGRESSION_SELECTED;
    // A component found earlier still carries the listener, so there is nothing to do on later
    // enables, except for the progression objective, which looks its button up again.
    if (buttonComponent && !retake) return;
    buttonComponent = engine::Ref<engine::ui::Button>(getComponent<engine::ui::Button>());
    if (!buttonComponent) return;
    // Removing first keeps a single registration when the same button is taken again; a second one
    // would report each click twice.
    buttonComponent->onClick.removeListener(this, &UICEOHistoryButtonEvent::triggerHistoryEvent);
    // Persistent: the screens rebind their buttons with removeAllListeners.
    buttonComponent->onClick.addPersistentListener(this,
                                                   &UICEOHistoryButtonEvent::triggerHistoryEvent);
}

void UICEOHistoryButtonEvent::onDestroy() {
    if (buttonComponent)
        buttonComponent->onClick.removeListener(this,
                                                &UICEOHistoryButtonEvent::triggerHistoryEvent);
}

void UICEOHistoryButtonEvent::triggerHistoryEvent() {
    Events::TriggerEvent(club::CEOHistoryActionEvent(objectiveTrigger, 1.0f, true, true));
}

void UICEOHistoryToggleEvent::onEnable() {
    // The toggle is looked up until one is found, then kept; disabling and enabling the object
    // doesn't register the handler again.
    if (toggleComponent) return;
    toggleComponent = engine::Ref<engine::ui::Toggle>(getComponent<engine::ui::Toggle>());
    if (!toggleComponent) return;
    toggleComponent->onValueChanged.removeListener(this,
                                                   &UICEOHistoryToggleEvent::triggerHistoryEvent);
    toggleComponent->onValueChanged.addPersistentListener(
        this, &UICEOHistoryToggleEvent::triggerHistoryEvent);
}

void UICEOHistoryToggleEvent::onDestroy() {
    if (toggleComponent)
        toggleComponent->onValueChanged.removeListener(
            this, &UICEOHistoryToggleEvent::triggerHistoryEvent);
}

void UICEOHistoryToggleEvent::triggerHistoryEvent(bool value) {
    // In a group, choosing one toggle usually switches another off; only the one switched on may
    // count, or one choice would report two objectives.
    if (!value) return;
    Events::TriggerEvent(club::CEOHistoryActionEvent(objectiveTrigger, 1.0f, true, false));
}

void UICEOHistoryButtonMissionEnabler::onEnable() {
    // The same one-time binding as for the toggle: the listener stays through disabling and goes
    // in onDestroy.
    if (buttonComponent) return;
    buttonComponent = engine::Ref<engine::ui::Button>(getComponent<engine::ui::Button>());
    if (!buttonComponent) return;
    buttonComponent->onClick.removeListener(this,
                                            &UICEOHistoryButtonMissionEnabler::triggerMissionEvent);
    buttonComponent->onClick.addPersistentListener(
        this, &UICEOHistoryButtonMissionEnabler::triggerMissionEvent);
}

void UICEOHistoryButtonMissionEnabler::onDestroy() {
    if (buttonComponent)
        buttonComponent->onClick.removeListener(
            this, &UICEOHistoryButtonMissionEnabler::triggerMissionEvent);
}

void UICEOHistoryButtonMissionEnabler::triggerMissionEvent() {
    Events::TriggerEvent(club::CEOMissionTriggerEvent(mission));
}

void reportGamerProfileShown() {
    // Each call adds 1 to the objective, so a caller must call it once per profile shown, not once
    // per refresh.
    Events::TriggerEvent(
        club::CEOHistoryActionEvent(DB::CEOMissionObjective::EVENT_OPEN_PLAYER, 1.0f, true, false));
}

}  // namespace ui
