/*
 * Keeps a chain of calendar entries for the household tasks and passes mother actions on to the
 * player. Init reads four task hours from the game balance, books the first entry and listens to
 * the calendar; when a household entry comes due, the handler books the following one. The static
 * methods work on the single live module and cope with there being none.
 */
#include "story/module_mother.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "base/events/event_manager.h"
#include "core/events/time_events.h"
#include "core/game_mode/game_mode_base.h"
#include "core/player/player_controller_base.h"
#include "core/scene/scene_loader.h"
#include "core/time/schedule_manager.h"
#include "data/club/balance.h"
#include "data/hub/dao.h"
#include "data/hub/player_history_sheet.h"
#include "data/story/story_catalogs.h"
#include "data/time/calendar_date.h"
#include "engine/core/log.h"

namespace story {

namespace {

// Reads an hour from the balance field that the member pointer selects. Negative results mean "no
// such task hour" and are skipped when scheduling.
int balanceHour(const DB::CGameBalanceDAO::Key DB::CGameBalanceDAO::*key) {
    float value = ((*DB::DAO::GameBalance).*key).value();
    // Converting NaN, infinity or a value outside int's range to int is undefined, hence this test
    // and the clamp below. A value of 18.7 becomes 18.
    if (!std::isfinite(value)) return -1;
    return static_cast<int>(std::clamp(value, -1000.0f, 1000.0f));
}

// A missing row reads as 0, which the checks in RefreshMotherActions treat as a very old date.
float sheetValue(const char* key) {
    DB::Cplayer_history_sheetPtr row = DB::Cplayer_history_sheetDAO::GetPlayerHistorySheet(key);
    return row ? row->Value : 0.0f;
}

}  // namespace

void Module_Mother::CheckAndPlayAction(const OnMotherActionfinished& callback) {
    // The skip flag is used up only by a gate in the home with a live module; otherwise it stays
    // set for a later gate. The callback runs either way.
    if (Module_Mother* module = Instance(); module && core::SceneLoader::IsHome() && ignoreMother)
        ignoreMother = false;
    // No complaint is ever pending, so the player goes at once.
    if (callback) callback();
}

void Module_Mother::AddMotherAction(MotherAction action) {
    Module_Mother* module = Instance();
    if (!module || action == MotherAction::None) return;
    // Nothing is queued: a complaint is only compared with the last one played.
    (void)(enumName(action) == module->lastExecutedBronca);
}

void Module_Mother::ExecuteMotherActionFinished() {
    Module_Mother* module = Instance();
    if (!module) return;
    // Cleared before the callback, so code run from it already sees IsExecuting as false.
    module->executing = false;
    if (module->OnMotherActionFinished) module->OnMotherActionFinished();
}

void Module_Mother::RemoveMother() {
    if (Module_Mother* module = Instance()) engine::destroy(&module->gameObject());
    // Dropped here as well, so Instance() gives none at once, whenever the engine carries out the
    // destruction.
    s_instance = nullptr;
}

bool Module_Mother::IsExecuting() {
    Module_Mother* module = Instance();
    return module && module->executing;
}

engine::Routine Module_Mother::Init() {
    // A second module removes its own object and leaves the first in charge. Its initialized stays
    // false, so its onDestroy unregisters nothing.
    if (Module_Mother* other = Instance(); other && other != this) {
        engine::destroy(&gameObject());
        co_return;
    }
    if (initialized) co_return;
    s_instance = engine::Ref<Module_Mother>(this);
    // The module must outlive scene changes, since its calendar listener carries the chain on.
    engine::dontDestroyOnLoad(&gameObject());
    using DAO = DB::CGameBalanceDAO;
    CleanLaptopHour = balanceHour(&DAO::gb_Relationship_LaptopClean_Default_Cooldown);
    CleanRoomHour = balanceHour(&DAO::gb_Relationship_CleaningRoom_Default_Cooldown);
    FamilydinnerHour = balanceHour(&DAO::gb_Relationship_FamilyFood_Default_Cooldown);
    TakeOutTrashHour = balanceHour(&DAO::gb_Relationship_takeOutTrash_Default_Cooldown);
    CheckCreateNewAdvises(nullptr);
    core::GameMode_EventManager::AddListener<core::CalendarEvent>(this, &Module_Mother::onCalendar);
    initialized = true;
}

void Module_Mother::onDestroy() {
    if (initialized)
        core::GameMode_EventManager::RemoveListener<core::CalendarEvent>(
            this, &Module_Mother::onCalendar);
    // Only the registered module clears the reference; a discarded duplicate must not.
    if (s_instance == this) s_instance = nullptr;
}

void Module_Mother::RefreshMotherActions() {
    float now = core::ScheduleManager::CurrentTime();
    // The comparison is strict: with a stored value of 10, this passes once the clock is beyond
    // 13, and the dinner test below once it is beyond 17.
    if (sheetValue(DB::SheetKey::time_last_FamilyRelations) + 3 < now)
        AddMotherAction(MotherAction::Family_Tasks_Low);
    if (sheetValue(DB::SheetKey::time_last_CenarConFamilia) + 7 < now)
        AddMotherAction(MotherAction::Dinner_Low);
}

void Module_Mother::ExecuteMotherAction(
    const std::shared_ptr<DB::CList_Mother_Relacionship>& motherDef) {
    if (!motherDef) return;
    // Stays set until ExecuteMotherActionFinished clears it.
    executing = true;
    lastExecutedBronca = motherDef->id.str();
    engine::Log::info("ExecuteMotherAction => " + lastExecutedBronca);
    core::GameMode_Base* mode = core::GM::Get();
    if (mode && mode->Player())
        mode->Player()->ManageEvent(std::make_shared<MotherActionEvent>(motherDef));
}

void Module_Mother::CheckCreateNewAdvises(core::CalendarEvent* e) {
    // With no event, -1 lies below every usable hour, so the earliest hour of the day is picked.
    int from = -1;
    if (e) {
        auto due = std::find_if(e->calendarDates.begin(), e->calendarDates.end(),
                                [](const core::CalendarDatePtr& entry) {
                                    return entry && entry->eventType ==
                                                        core::CalendarDateType::FAMILY_TASK_READY;
                                });
        // Calendar events without a household entry must not book anything, or the chain would
        // multiply.
        if (due == e->calendarDates.end()) return;
        from = (*due)->date.hour();
    }
    const std::array<int, 4> hours{CleanLaptopHour, CleanRoomHour, FamilydinnerHour,
                                   TakeOutTrashHour};
    constexpr int kNone = std::numeric_limits<int>::max();
    int later = kNone;
    int earliest = kNone;
    // Finds the next hour after `from` and the earliest of all for wrapping round. With hours 10,
    // 18, -1 and 20, coming from 18 gives 20, while coming from 20 finds none later and falls back
    // to 10.
    for (int hour : hours) {
        if (hour < 0) continue;
        earliest = std::min(earliest, hour);
        if (hour > from) later = std::min(later, hour);
    }
    int next = later != kNone ? later : (earliest != kNone ? earliest : from);

    core::ScheduleManager* clock = core::ScheduleManager::Instance.get();
    if (!clock) return;
    core::GameDate date = clock->CurrentDate();
    // An hour already reached today, including the current one, moves to tomorrow. At 20:15 with
    // next at 10, the date becomes tomorrow 20:15, and the step of -10 hours below makes it 10:15.
    if (date.hour() >= next) date = date.addDays(1);
    date = date.addHours(next - date.hour());
    // Rebuilt from its parts down to the hour, so the entry falls on the full hour: 10:15 becomes
    // 10:00.
    date = core::GameDate(date.year(), date.month(), date.day(), date.hour());
    clock->ScheduleEvent(std::make_shared<core::CalendarDate>(
        date, core::CalendarDateType::FAMILY_TASK_READY, "-1", 1));
}

void MotherSceneGate::CheckAndPlayAction(std::function<void()> load) {
    Module_Mother::CheckAndPlayAction(load);
}

}  // namespace story
