/*
 * Turns the calendar entries that fall due into club events. One call makes three passes over the
 * event's list: the first sponsor entry is started or dropped, a special-character visit is passed
 * to the player controller, and each ended effect is deleted from the save. The sponsor pass may
 * erase its entry from the list, so it finishes before the later passes begin their own iteration.
 */
#include <algorithm>
#include <charconv>
#include <string>

#include "base/club/ceo_events.h"
#include "base/club/ceo_sponsor_events.h"
#include "base/events/event_manager.h"
#include "base/ui/gui_type.h"
#include "club/flow/ceo_people_waiting_event.h"
#include "club/game_mode_ceo.h"
#include "club/game_mode_ceo_team.h"
#include "core/data_manager/game_mode_data_manager.h"
#include "core/events/time_events.h"
#include "core/player/player_controller_base.h"
#include "core/ports/core_ports.h"
#include "core/screens/hud_requests.h"
#include "core/screens/screen_service.h"
#include "core/time/schedule_manager.h"
#include "data/catalogs/special_stories.h"
#include "data/club/sponsor_events.h"
#include "data/club/sponsor_state.h"
#include "data/hub/dao.h"
#include "data/hub/player_history_sheet.h"
#include "data/time/calendar_date.h"
#include "engine/core/log.h"

using core::CalendarDatePtr;
using core::CalendarDateType;

namespace club {
namespace {

// The whole text as a number; 0 when it is not one.
int entryNumber(const std::string& text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses trailing characters: "12" gives 12, but "12a" stops at the letter and
    // gives 0, as do an empty text and a number too large for int.
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

// Without a data manager the saved sheet value decides. It is cut to an int first, so 1 means
// active while 0.5 becomes 0 and means inactive.
bool seasonActive(core::GameMode_DataManager* data) {
    if (data) return data->isSeasonActive();
    return static_cast<int>(
               core::GameMode_DataManager::GetPlayerHistorySheet("ceo_season_active")->Value) > 0;
}

}  // namespace

void GameMode_CEO::OnCalendarEvent(core::CalendarEvent& e) {
    // A reference to the event's own list, not a copy: an entry erased below is also gone for
    // whoever reads this event later.
    std::vector<core::CalendarDatePtr>& dates = e.calendarDates;
    if (dates.empty()) return;
    auto ofType = [](core::CalendarDateType type) {
        return [type](const core::CalendarDatePtr& entry) {
            return entry && entry->eventType == type;
        };
    };

    auto sponsorEntry =
        std::find_if(dates.begin(), dates.end(), ofType(core::CalendarDateType::CEO_SPONSOR_EVENT));
    if (sponsorEntry != dates.end()) {
        // Keeps its own pointer to the entry, because the erase below invalidates the iterator
        // while the log line and ClearEvent still need the entry.
        core::CalendarDatePtr entry = *sponsorEntry;
        auto sponsorEvent = DB::DAO::Ceo_Sponsor_Event->getByid(entryNumber(entry->extraId));
        if (sponsorEvent && seasonActive(m_dataManager)) {
            // Stays null when the mode has no team component or when the sponsor is not among the
            // active ones; both lead to the removal branch.
            DB::CCeo_Sponsor_StatePtr state;
            if (m_ceoTeam) {
                for (const auto& active : m_ceoTeam->GetActiveSponsors())
                    if (active->id_sponsor == sponsorEvent->id_sponsor) {
                        state = active;
                        break;
                    }
            }
            if (state) {
                core::GameMode_EventManager::TriggerEvent(
                    CEOSponsorEventStartEvent(sponsorEvent, state));
                core::GameMode_EventManager::TriggerEvent(core::TimeStopEvent());
            } else {
                // The sponsor has no active state, so the entry is taken out of this event and
                // also cleared from the schedule.
                dates.erase(sponsorEntry);
                engine::Log::error("calendarEvent.calendarDates removed " +
                                   std::string(enumNameView(entry->eventType)));
                if (core::ScheduleManager::Instance)
                    core::ScheduleManager::Instance->ClearEvent(entry);
            }
        } else {
            // Reached when the id matches no sponsor event or the season is not active. The entry
            // stays in the list here.
            engine::Log::info("Evento de sponsor cancelado con anterioridad");
        }
    }

    // Several visits in one event still raise a single waiting event, and none is raised without a
    // player controller.
    if (std::any_of(dates.begin(), dates.end(),
                    ofType(core::CalendarDateType::CEO_SPECIAL_CHARACTER_VISIT)) &&
        m_player) {
        m_player->ManageEvent(std::make_shared<CEOPeopleWaitingOutsideEvent>(
            core::CEOPeopleWaitingType::SPECIAL_CHARACTERS));
    }

    for (const core::CalendarDatePtr& entry : dates) {
        if (!ofType(core::CalendarDateType::CEO_SPECIAL_CHARACTER_EFFECT_END)(entry)) continue;
        auto& effects = DB::DAO::Ceo_Special_Characters_Effects_State;
        // The row may already be gone, so it is looked up before the delete. The HUD and bonus
        // refreshes below run either way.
        if (auto effect = effects->getByid(DB::DbString(entry->extraId))) effects->Delete(effect);
        if (core::screens().isOpen(ui::GUIType::HUD_CEO))
            core::screens().open(core::HudRefreshRequest{});
        core::GameMode_EventManager::TriggerEvent(CEOTaskRefreshBonusesEvent());
    }
}

}  // namespace club
