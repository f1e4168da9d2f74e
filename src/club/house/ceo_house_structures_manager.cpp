/*
 * Plans structure breaks in the calendar and carries them out when they fall due.
 * prepareFutureBreak schedules an entry of the CEO_BREAK_STRUCTURE type; the calendar event later
 * brings it back to onCalendarEvent, which calls breakStructure without a task so that a random
 * candidate is taken. A caller with a task can break that task's structure directly. The component
 * hears the calendar only while enabled, with listening_ keeping the subscription single.
 */
#include "club/house/ceo_house_structures_manager.h"

#include <algorithm>
#include <string>
#include <vector>

#include "base/club/ceo_team_events.h"
#include "base/events/event_manager.h"
#include "club/flow/ceo_flow_state_events.h"
#include "club/flow/player_controller_ceo.h"
#include "core/events/time_events.h"
#include "core/screens/house_requests.h"
#include "core/screens/screen_service.h"
#include "core/time/schedule_manager.h"
#include "data/club/structures.h"
#include "data/club/team_tasks.h"
#include "data/house/house_structure_events.h"
#include "data/hub/dao.h"
#include "data/time/calendar_date.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

namespace house {
namespace {

using Bus = core::GameMode_EventManager;

}  // namespace

CEOHouseStructuresManager* CEOHouseStructuresManager::Instance() {
    // The lookup goes by object name, so the name given on creation must stay the same as the one
    // searched for, or later calls would not find the manager and would make another.
    if (auto* object = engine::GameObject::find("CEOHouseStructuresManager"))
        if (auto* manager = object->getComponent<CEOHouseStructuresManager>()) return manager;
    return engine::GameObject::create("CEOHouseStructuresManager")
        ->addComponent<CEOHouseStructuresManager>();
}

void CEOHouseStructuresManager::onEnable() {
    listen(true);
}
void CEOHouseStructuresManager::onDisable() {
    listen(false);
}
void CEOHouseStructuresManager::onDestroy() {
    listen(false);
}

void CEOHouseStructuresManager::listen(bool on) {
    // Disabling and then destroying the component both ask to stop listening; this test turns the
    // second request into a no-op and keeps a repeated enable from subscribing twice.
    if (on == listening_) return;
    if (on)
        Bus::AddListener<core::CalendarEvent>(this, &CEOHouseStructuresManager::onCalendarEvent);
    else
        Bus::RemoveListener<core::CalendarEvent>(this, &CEOHouseStructuresManager::onCalendarEvent);
    listening_ = on;
}

void CEOHouseStructuresManager::prepareFutureBreak() {
    core::ScheduleManager* clock = core::ScheduleManager::Instance.get();
    if (!clock) return;
    float when = clock->GetAvailableTimeFrameThisWeek(1);
    clock->ScheduleEvent(
        std::make_shared<core::CalendarDate>(core::ScheduleManager::GetTimeToDate(when),
                                             core::CalendarDateType::CEO_BREAK_STRUCTURE, "-1", 1));
}

void CEOHouseStructuresManager::onCalendarEvent(core::CalendarEvent& e) {
    // The entry type is the only link between a planned break and this handler, so it must match
    // the type used in prepareFutureBreak. Null entries are skipped.
    bool due = std::any_of(e.calendarDates.begin(), e.calendarDates.end(), [](const auto& date) {
        return date && date->eventType == core::CalendarDateType::CEO_BREAK_STRUCTURE;
    });
    if (due) breakStructure(nullptr);
}

DB::CCeo_StructuresPtr CEOHouseStructuresManager::getBrokenCandidate() {
    std::vector<DB::CCeo_StructuresPtr> candidates =
        DB::DAO::Ceo_Structures->fillByis_broken(false);
    // The latest repaired structure is left out below, so a single candidate would leave nothing
    // to draw from.
    if (candidates.size() < 2) return nullptr;
    // Latest repair first, which puts the structure to spare at index 0. Repair times 4, 9 and 7
    // become 9, 7, 4, and the draw from index 1 picks 7 or 4. On a tie for the latest, the stable
    // sort spares the one that came first from the table.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const auto& a, const auto& b) { return a->repair_time > b->repair_time; });
    int at = engine::Random::Range(1, static_cast<int>(candidates.size()));
    return candidates[static_cast<size_t>(at)];
}

void CEOHouseStructuresManager::breakStructure(const DB::CCeo_List_Team_TasksPtr& forcedTask) {
    DB::CCeo_StructuresPtr structure;
    if (forcedTask) {
        auto definitions = DB::DAO::Ceo_List_Structures->fillByteam_task_id(forcedTask->id.str());
        // Several definitions may share the task; the first structure row whose id is among them
        // is taken, whether or not it is already broken.
        structure = DB::DAO::Ceo_Structures->findFirstIf([&](const DB::CCeo_Structures& row) {
            return std::any_of(definitions.begin(), definitions.end(),
                               [&](const auto& d) { return d && d->id == row.id.get(); });
        });
    } else {
        structure = getBrokenCandidate();
    }
    if (!structure) return;
    DB::CCeo_List_StructuresPtr definition =
        DB::DAO::Ceo_List_Structures->getByid(structure->id.get());
    // Checked before the row is touched, so a structure without a definition stays unbroken and
    // nothing is announced.
    if (!definition) {
        engine::Log::warning("Structure " + std::to_string(structure->id.get()) +
                             " has no definition and does not break");
        return;
    }
    // Set before the events go out, so listeners that read the row already find it broken.
    structure->is_broken = true;
    auto task = DB::DAO::Ceo_List_Team_Tasks->getByid(definition->team_task_id);
    CEOStructureChangeStateEvent change(true, false, false, task);
    Bus::TriggerEvent(change);
    club::CEORefreshNotificationEvent notification(club::CEONotificationType::ZONE_DAMAGE, -1);
    Bus::TriggerEvent(notification);
    if (club::PlayerControllerCEO* controller = club::PlayerControllerCEO::Current())
        controller->ManageEvent(
            std::make_shared<club::CEOShowGenericGUIEvent>(ui::GUIType::CEO_STRUCTURE_BREAK));
    // The alert is filled with the structure's name, icon and penalty.
    core::screens().open(core::StructureBreakRequest{definition->id});
}

}  // namespace house
