#pragma once

// The story home's household module: it keeps one calendar entry for the next household task
// hour, and gates every scene change behind the mother's pending scene (none in this game).

#include <functional>
#include <memory>
#include <string>

#include "base/events/base_event.h"
#include "base/util/enum_util.h"
#include "core/platform/module_base.h"
#include "core/scene/scene_gate_port.h"
#include "engine/core/object.h"

namespace DB {
class CList_Mother_Relacionship;
}  // namespace DB
namespace core {
class CalendarEvent;
}  // namespace core

namespace story {

VANTARO_ENUM(MotherAction, int, None = 0, Relacionship_Low = 1, Family_Tasks_Low = 2,
             Play_games_Later = 3, Class_Assistanc_Low = 4, Dinner_Low = 5, Exam_No_Assistance = 6,
             Exam_Note_Low = 7, Curse_End_Suspend = 8, Curse_End_Approved = 9,
             Relacionship_Hight = 10, Exam_Note_Hight = 11, Class_Assisten_All_Week = 12,
             Sleep_To_Much = 13, Play_games_Later_Cyber = 14, First_Advice = 15);

// Hands a complaint to the story player.
class MotherActionEvent : public core::BaseEvent {
  public:
    explicit MotherActionEvent(std::shared_ptr<DB::CList_Mother_Relacionship> action)
        : motherAction(std::move(action)) {}
    std::shared_ptr<DB::CList_Mother_Relacionship> motherAction;
};

class Module_Mother : public core::ModuleBase {
  public:
    using OnMotherActionfinished = std::function<void()>;

    // The one live module, or none.
    static Module_Mother* Instance() { return s_instance.get(); }
    // Skip the mother at the next gate.
    static inline bool ignoreMother = false;

    // The gate: runs `callback` at once, since no complaint is ever pending.
    static void CheckAndPlayAction(const OnMotherActionfinished& callback);
    static void ignoreNext() { ignoreMother = true; }
    static void AddMotherAction(MotherAction action);
    static void ExecuteMotherActionFinished();
    static void RemoveMother();
    static bool IsExecuting();

    engine::Routine Init() override;
    void onDestroy() override;

    std::shared_ptr<DB::CList_Mother_Relacionship> GetNextMotherAction() const { return nullptr; }
    void CleanMotherQueue(const std::shared_ptr<DB::CList_Mother_Relacionship>&) {}
    void RefreshMotherActions();
    void ExecuteMotherAction(const std::shared_ptr<DB::CList_Mother_Relacionship>& motherDef);
    // Schedules the next household task hour after the entry that came due (none: from now).
    void CheckCreateNewAdvises(core::CalendarEvent* e);
    void onCalendar(core::CalendarEvent& e) { CheckCreateNewAdvises(&e); }

    bool initialized = false;
    int CleanLaptopHour = 0;
    int CleanRoomHour = 0;
    int FamilydinnerHour = 0;
    int TakeOutTrashHour = 0;
    std::string lastExecutedBronca;
    bool executing = false;
    OnMotherActionfinished OnMotherActionFinished;

    // Forgets the live module (tests).
    static void resetForTesting() {
        s_instance = nullptr;
        ignoreMother = false;
    }

  private:
    static inline engine::Ref<Module_Mother> s_instance;
};

// The scene loader's gate, answered by the household module.
class MotherSceneGate : public core::SceneGatePort {
  public:
    void CheckAndPlayAction(std::function<void()> load) override;
};

}  // namespace story
