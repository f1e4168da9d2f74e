/*
 * Moves the day bar's time slider on each clock tick and places a marker at the next match or
 * sponsor event. Clock values count days, with the time of day in the fraction. The marker is
 * placed on enabling and at breakfast; ticks in between can only hide it.
 */
#include "ui/club/hud/hud_time_bar.h"

#include <cmath>
#include <optional>

#include "base/club/ceo_types.h"
#include "base/events/event_manager.h"
#include "club/ceo_timer_events.h"
#include "core/events/time_events.h"
#include "core/time/schedule_manager.h"
#include "data/club/sponsor_events.h"
#include "data/league/competitions.h"
#include "data/league/fixtures.h"
#include "engine/ui/slider.h"

namespace ui {

namespace {

using Events = core::GameMode_EventManager;

float now() {
    core::ScheduleManager* clock = core::ScheduleManager::Instance.get();
    return clock ? clock->GetTime() : 0;
}

// The hour of today at which the next match, or else the next sponsor event, falls when it lies
// less than a day ahead.
std::optional<float> eventHour() {
    // At time 12.5 a match at 12.75 is 0.25 days ahead and gives (12.75 - 12) * 24 = 18. Hours
    // count from today's midnight, so one at 13.25 gives 30.
    const float time = now();
    const float today = std::floor(time);
    // A match a day or more away does not end the search; the sponsor event gets its turn.
    if (auto match = DB::Ckyn_league_dataDAO::getMyNextMatch(); match && match->date - time < 1)
        return (match->date - today) * 24;
    if (auto sponsorEvent = DB::CCeo_Sponsor_EventDAO::GetNextEvent();
        sponsorEvent && sponsorEvent->time - time < 1)
        return (sponsorEvent->time - today) * 24;
    return std::nullopt;
}

}  // namespace

void UICEOHUD_TimeBar::onEnable() {
    // Overwrites whatever the fields held. The ranges must be set before placeMarker, which writes
    // an hour straight into the slider: on 10 to 22, hour 18 lies two thirds along.
    startingHour = 10;
    EndHour = 22;
    for (auto* slider : {timeSlider.get(), eventSlider.get()})
        if (slider) slider->setRange(startingHour, EndHour);
    using Bar = UICEOHUD_TimeBar;
    Events::AddListener<club::CEOTimerChangedTaskEvent>(this, &Bar::OnNextGapEvent);
    Events::AddListener<core::TimeTickEvent>(this, &Bar::OnTimeTickEvent);
    placeMarker();
}

void UICEOHUD_TimeBar::onDisable() {
    stopListening();
}

void UICEOHUD_TimeBar::stopListening() {
    using Bar = UICEOHUD_TimeBar;
    Events::RemoveListener<club::CEOTimerChangedTaskEvent>(this, &Bar::OnNextGapEvent);
    Events::RemoveListener<core::TimeTickEvent>(this, &Bar::OnTimeTickEvent);
}

void UICEOHUD_TimeBar::placeMarker() {
    const std::optional<float> hour = eventHour();
    if (eventGO) eventGO->setActive(hour.has_value());
    if (hour && eventSlider) eventSlider->setValue(*hour);
}

void UICEOHUD_TimeBar::OnNextGapEvent(club::CEOTimerChangedTaskEvent& e) {
    // Breakfast after the night.
    if (e.newTask == club::CEOTimerTask::TeamEat && e.oldTask == club::CEOTimerTask::TeamSleep)
        placeMarker();
}

void UICEOHUD_TimeBar::OnTimeTickEvent(core::TimeTickEvent&) {
    const float time = now();
    // The fraction of the day becomes an hour: 12.75 gives 18.
    if (timeSlider) timeSlider->setValue((time - std::floor(time)) * 24);
    // A shown marker stays where it is; a stale one goes.
    if (!eventHour() && eventGO) eventGO->setActive(false);
}

}  // namespace ui
