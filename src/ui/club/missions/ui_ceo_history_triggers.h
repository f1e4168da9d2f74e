#pragma once

// Components that other screens put on their buttons and toggles to report mission objectives
// or start a mission.

#include "data/catalogs/mission_types.h"
#include "engine/core/object.h"

namespace engine::ui {
class Button;
class Toggle;
}  // namespace engine::ui

namespace ui {

// A click reports the objective and lets the running tutorial take its next step.
class UICEOHistoryButtonEvent : public engine::Component {
  public:
    DB::CEOMissionObjective objectiveTrigger = DB::CEOMissionObjective::NONE;
    engine::Ref<engine::ui::Button> buttonComponent;

    void onEnable() override;
    void onDestroy() override;
    void triggerHistoryEvent();
};

// Switching on reports the objective without a tutorial step; switching off reports nothing.
class UICEOHistoryToggleEvent : public engine::Component {
  public:
    DB::CEOMissionObjective objectiveTrigger = DB::CEOMissionObjective::NONE;
    engine::Ref<engine::ui::Toggle> toggleComponent;

    void onEnable() override;
    void onDestroy() override;
    void triggerHistoryEvent(bool value);
};

// A click asks the story to start the mission.
class UICEOHistoryButtonMissionEnabler : public engine::Component {
  public:
    DB::CEOMissions mission{};
    engine::Ref<engine::ui::Button> buttonComponent;

    void onEnable() override;
    void onDestroy() override;
    void triggerMissionEvent();
};

// A gamer's profile shows, opened from anywhere or switched to another gamer inside it: one
// more for the objective of opening gamer profiles. The profile screens report it themselves,
// so that every way in counts, once.
void reportGamerProfileShown();

// Marks itself active while enabled.
class UICEOHistoryTutorialPopup : public engine::Component {
  public:
    bool hasToStopTask = false;
    bool isActive = false;

    void onEnable() override { isActive = true; }
    void onDisable() override { isActive = false; }
};

}  // namespace ui
