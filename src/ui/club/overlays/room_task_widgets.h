/*
 * Declares one abstract component that holds the scene references and bus handlers of a room
 * widget, and six subclasses that tell it which club value and which timer task it stands for. The
 * base reaches the subclass through pure virtual getters, so its shared code can work without
 * knowing the room. Changes come in through the event handlers and presses through the pointer
 * handler. Two of the rooms share one club value, so the timer task, not the value, tells the
 * widgets apart.
 */
#pragma once

// The small widgets floating over six task rooms: the club value the room's task builds up
// (bar within the hundred, value and level), whether the task runs now, the room structure's
// level and broken state with its repair link, and the full-bar, energy, not-scouted and story
// markers. Each keeps itself up to date from the bus after Init.

#include <vector>

#include "base/club/ceo_team_events.h"
#include "base/club/ceo_types.h"
#include "data/catalogs/special_stories.h"
#include "data/hub/table_fwd.h"
#include "engine/core/object.h"
#include "engine/ui/event_handlers.h"

namespace engine::ui {
// The widgets hold these types only inside engine::Ref, so a declaration is enough here. Code that
// calls into them has to include their full headers.
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace club {
// The handlers take these events by reference, which a declaration allows. The core value and
// scouting level events are not declared here, so they must come from the included headers.
class CEOHistoryBlockTasksEvent;
class CEOHistoryBlockUnlockedEvent;
class CEONewDayEvent;
class CEONewMissionActiveEvent;
class CEOTaskRefreshBonusesEvent;
class CEOTimerChangedTaskEvent;
}  // namespace club
namespace house {
class GamePropBase;
class CEOStructureChangeStateEvent;
class CEOStructureLevelUpEvent;
}  // namespace house

namespace ui {

class UICEOHUDNextMatchScoutingInfo;
class UICEOHUDNextMatchTrainingInfo;

// Marks the room task widgets.
class IUIContextualTask {
  public:
    // The virtual destructor makes this otherwise empty type polymorphic: dynamic_cast can find a
    // widget through it, and a delete through this type runs the widget's own destructor.
    virtual ~IUIContextualTask() = default;
};

// Cannot be created by itself: a subclass must answer the five pure getters for value, amount,
// level, steps and timer task. The other hooks have neutral defaults, so a room overrides just
// those in which it differs.
class UIContextualTaskBase : public engine::Component,
                             public IUIContextualTask,
                             public engine::ui::PointerClickHandler {
  public:
    using CoreValues = club::CoreValues;
    using CEOTimerTask = club::CEOTimerTask;
    using BonusStatus = DB::CCeo_Special_Characters_Effects_StateDAO::BonusStatus;

    static constexpr float kLowEnergy = 25;
    static constexpr const char* kUsingSound = "GUI/marvek_audio_fx_action_interaction";
    static constexpr const char* kNoEnergySound = "GUI/marvek_audio_fx_no_energy";

    engine::Ref<engine::GameObject> contextGO;
    engine::Ref<engine::GameObject> scoutingLockedHistoryGO;
    engine::Ref<engine::GameObject> infoContainer;
    engine::Ref<engine::ui::Image> filledImage, fillingImage;
    engine::Ref<engine::GameObject> strokeGO;
    std::vector<engine::Ref<engine::GameObject>> fillingArrows;
    engine::Ref<engine::ui::Text> valueText;
    engine::Ref<engine::GameObject> lowEnergyGo, iconTiredNormal, iconTiredGrey;
    engine::Ref<engine::ui::Text> levelText;
    engine::Ref<engine::GameObject> structureUpgradeGO;
    engine::Ref<engine::ui::Text> structureLevelText;
    engine::Ref<engine::GameObject> brokenPanel;
    engine::Ref<engine::ui::Button> brokenButton;
    engine::Ref<engine::GameObject> noEnergyGO, fullBarGO, notScoutedGO;
    // Shown a while when a press finds the room closed by the missions.
    engine::Ref<engine::GameObject> lockedByStoryGO;
    static constexpr float kLockedSignSeconds = 3;
    bool shouldUpdateFillAmount = false;
    bool isLocked = false;
    engine::Ref<engine::GameObject> arrowsParent;
    // The room the widget floats over: a press on the widget is a press on the room.
    engine::Ref<house::GamePropBase> room;
    // The last bonus status worked out for the task (no element shows it).
    BonusStatus bonusStatus = BonusStatus::NONE;

    // Overridden by the training and scouting widgets. An override replaces this body, so the
    // shared setup runs for those rooms only if the override calls it.
    virtual void Init();
    // Empty by default, like FillInfoEffects and SetBonusImage. None of the six widgets below
    // overrides these three, so a call to them on those widgets does nothing.
    virtual void FillInfo() {}
    virtual void FillInfoEffects() {}
    // Not unique among the widgets: the relax and sleep rooms both answer Relax. Use
    // GetThisTaskTimerTask where one room must be told from another.
    virtual CoreValues GetThisTaskCoreValue() const = 0;
    virtual float GetThisTaskCoreValueAmount() const = 0;
    virtual int GetThisTaskLevelAmount() const = 0;
    // Fixed for each room: 4 for initiative, hype and training, 3 for scouting, 1 for relax and
    // sleep.
    virtual int GetThisTaskStepsAmount() const = 0;
    virtual CEOTimerTask GetThisTaskTimerTask() const = 0;

    void DisplayInfo();
    void HideInfo();
    void Lock();
    void Unlock();
    void AnimateIn();
    void AnimateOut();

    void UpdateCoreValue(bool forceFillAmount);
    float calculeBarFill() const;
    void checkFullBarGO();
    void RefreshScoutedGO();
    void RefreshBonuses();
    void showBrokenPanel();
    void hideBrokenPanel();
    void setUsing();
    void setNotUsing();
    void onClickBroken();
    // The press entry point from PointerClickHandler. The signature must stay as it is, or the
    // override no longer matches.
    void onPointerClick(engine::ui::PointerEventData& data) override;
    // Compares the kind of value, not its amount. A change of Hype is true for the hype widget
    // alone, while a change of Relax is true for both the relax and the sleep widget, so both
    // react to one event.
    bool HasMyCoreValueChanged(CoreValues value) const { return value == GetThisTaskCoreValue(); }
    virtual void SetBonusImage(BonusStatus) {}

    void OnCoreValueChanged(club::CEOCoreValueChangedEvent& e);
    void OnStructureLevelUpEvent(house::CEOStructureLevelUpEvent& e);
    void OnStructureStateChanged(house::CEOStructureChangeStateEvent& e);
    void OnRefreshBonuses(club::CEOTaskRefreshBonusesEvent& e);
    void onNextGapEvent(club::CEOTimerChangedTaskEvent& e);
    void onHistoryBlockUnlock(club::CEOHistoryBlockUnlockedEvent& e);
    void onTaskBlockEvent(club::CEOHistoryBlockTasksEvent& e);
    void onNewMissionEvent(club::CEONewMissionActiveEvent& e);
    void onNewDayEvent(club::CEONewDayEvent& e);
    // Shares its name with the version without arguments. Where its address is taken, as for a
    // listener, the expected signature must pick the overload, so a plain auto would not compile.
    void RefreshScoutedGO(club::CEOScoutingLvlChangeEvent& e);

    void update() override;
    void onDestroy() override;

  protected:
    // Sets the sleep room apart from the relax room, which has the same core value and the same
    // step count. Only UIContextualTaskSleep returns true.
    virtual bool isSleep() const { return false; }
    // The not-scouted marker's rule; false for a widget without one.
    virtual bool hasScoutedRule() const { return false; }
    // Goes together with hasScoutedRule. A widget that turns the rule on has to override this too,
    // as initiative and training do, or it would report itself scouted at all times.
    virtual bool isScouted() const { return true; }

  private:
    // Real seconds the closed room's sign has left on screen.
    float lockedSignLeft_ = 0;
    void showLockedSign();
    DB::CCeo_List_Team_TasksPtr structureRow() const;
    bool presetLocked() const;
    void writeStructureLevel();
    void listen();
    void stopListening();
    bool listening_ = false;
};

// Bound to the Initiative value and, with training, one of the two widgets that have a scouted
// rule.
class UIContextualTaskInitiative : public UIContextualTaskBase {
  public:
    CoreValues GetThisTaskCoreValue() const override { return CoreValues::Initiative; }
    float GetThisTaskCoreValueAmount() const override;
    int GetThisTaskLevelAmount() const override;
    int GetThisTaskStepsAmount() const override { return 4; }
    CEOTimerTask GetThisTaskTimerTask() const override { return CEOTimerTask::TeamIniciative; }

  protected:
    bool hasScoutedRule() const override { return true; }
    bool isScouted() const override;
};

// Has no scouted rule of its own, so it keeps the base answers: no rule, and scouted is true.
class UIContextualTaskHype : public UIContextualTaskBase {
  public:
    CoreValues GetThisTaskCoreValue() const override { return CoreValues::Hype; }
    float GetThisTaskCoreValueAmount() const override;
    int GetThisTaskLevelAmount() const override;
    int GetThisTaskStepsAmount() const override { return 4; }
    CEOTimerTask GetThisTaskTimerTask() const override { return CEOTimerTask::TeamHype; }
};

// Adds a panel reference of its own and an Init override to the usual getters, and has a scouted
// rule like the initiative widget.
class UIContextualTaskTraining : public UIContextualTaskBase {
  public:
    engine::Ref<UICEOHUDNextMatchTrainingInfo> trainingInfo;
    void Init() override;
    CoreValues GetThisTaskCoreValue() const override { return CoreValues::Training; }
    float GetThisTaskCoreValueAmount() const override;
    int GetThisTaskLevelAmount() const override;
    int GetThisTaskStepsAmount() const override { return 4; }
    CEOTimerTask GetThisTaskTimerTask() const override { return CEOTimerTask::TeamTraining; }

  protected:
    bool hasScoutedRule() const override { return true; }
    bool isScouted() const override;
};

// Like training it has an extra panel and its own Init, but no scouted rule, and it is the one
// room with three steps.
class UIContextualTaskScouting : public UIContextualTaskBase {
  public:
    engine::Ref<UICEOHUDNextMatchScoutingInfo> scoutingInfo;
    void Init() override;
    CoreValues GetThisTaskCoreValue() const override { return CoreValues::Scouting; }
    float GetThisTaskCoreValueAmount() const override;
    int GetThisTaskLevelAmount() const override;
    int GetThisTaskStepsAmount() const override { return 3; }
    CEOTimerTask GetThisTaskTimerTask() const override { return CEOTimerTask::TeamScouting; }
};

// Reads the same core value as the sleep widget but runs the TeamRest task.
class UIContextualTaskRelax : public UIContextualTaskBase {
  public:
    CoreValues GetThisTaskCoreValue() const override { return CoreValues::Relax; }
    float GetThisTaskCoreValueAmount() const override;
    int GetThisTaskLevelAmount() const override;
    int GetThisTaskStepsAmount() const override { return 1; }
    CEOTimerTask GetThisTaskTimerTask() const override { return CEOTimerTask::TeamRest; }
};

// The second widget on the Relax value. Its timer task is TeamSleep, and isSleep lets the shared
// base code treat it differently from the relax room.
class UIContextualTaskSleep : public UIContextualTaskBase {
  public:
    CoreValues GetThisTaskCoreValue() const override { return CoreValues::Relax; }
    float GetThisTaskCoreValueAmount() const override;
    int GetThisTaskLevelAmount() const override;
    int GetThisTaskStepsAmount() const override { return 1; }
    CEOTimerTask GetThisTaskTimerTask() const override { return CEOTimerTask::TeamSleep; }

  protected:
    bool isSleep() const override { return true; }
};

}  // namespace ui
