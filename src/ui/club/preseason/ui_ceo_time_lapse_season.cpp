/*
 * Keeps the clock of a skipped stretch running: each frame's seconds are added to a count, which
 * is mapped to a date whose hour is shown.
 */
#include "ui/club/preseason/ui_ceo_time_lapse_season.h"

#include "core/localization/locale_manager.h"
#include "engine/core/time.h"
#include "ui/club/dayflow/time_lapse_clock.h"

namespace ui {

void UICEOTimeLapseSeason::SetData(float _timeLapseDuration, float _startTime, float _endTime) {
    timeLapseDuration = _timeLapseDuration;
    startTime = _startTime;
    endTime = _endTime;
    realTimeDistance = _endTime - _startTime;
    // A step of zero redraws the hour with the new range without waiting for a frame.
    advance(0.0f);
}

void UICEOTimeLapseSeason::update() {
    advance(engine::Time::deltaTime());
}

void UICEOTimeLapseSeason::advance(float frameSeconds) {
    secondsCount += frameSeconds;
    dateHelper = timeLapseShownDate(secondsCount, timeLapseDuration, startTime, realTimeDistance);
    if (timeText) timeText->setText(core::LocaleManager::formatHour(dateHelper));
}

}  // namespace ui
