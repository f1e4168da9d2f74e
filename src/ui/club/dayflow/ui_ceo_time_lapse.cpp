/*
 * Shows a span of game time running past in a few real seconds. Either setter stores the span and
 * the real duration, then draws at once; after that the per-frame update feeds elapsed time into
 * the same advance step, which turns the running total into a date and writes it as an hour.
 */
#include "ui/club/dayflow/ui_ceo_time_lapse.h"

#include "core/localization/locale_manager.h"
#include "data/catalogs/sponsor_catalogs.h"
#include "data/catalogs/sponsors.h"
#include "engine/core/time.h"
#include "ui/club/dayflow/time_lapse_clock.h"
#include "ui/framework/resource_sprite.h"

namespace ui {

void UICEOTimeLapse::SetSponsorData(const DB::CCeo_List_SponsorsPtr& sponsor,
                                    const DB::CCeo_List_Sponsors_EventsPtr& eventInfo,
                                    float _startTime, float _endTime) {
    if (titleText && eventInfo)
        titleText->setText(core::LocaleManager::getLiteral(eventInfo->locale.str()));
    if (sponsorIcon && sponsor)
        sponsorIcon->sprite =
            resourceSprite(DB::CCeo_List_SponsorsDAO::GetSprite(sponsor->id).path);
    timeLapseDuration = 3.0f;
    // The span is end minus start, so 10 to 14 gives 4, played over the three seconds set above.
    realTimeDistance = _endTime - _startTime;
    startTime = _startTime;
    endTime = _endTime;
    advance(0.0f);
}

void UICEOTimeLapse::SetData(const DB::CCeo_List_Team_TasksPtr& _teamTask, float _timeLapseDuration,
                             float _startTime, float _endTime) {
    startTime = _startTime;
    timeLapseDuration = _timeLapseDuration;
    teamTask = _teamTask;
    endTime = _endTime;
    realTimeDistance = _endTime - _startTime;
    // A zero step draws the clock without waiting for the next frame. It comes last because
    // advance reads the fields set above.
    advance(0.0f);
}

void UICEOTimeLapse::update() {
    advance(engine::Time::deltaTime());
}

void UICEOTimeLapse::advance(float frameSeconds) {
    secondsCount += frameSeconds;
    dateHelper = timeLapseShownDate(secondsCount, timeLapseDuration, startTime, realTimeDistance);
    if (timeText) timeText->setText(core::LocaleManager::formatHour(dateHelper));
}

}  // namespace ui
