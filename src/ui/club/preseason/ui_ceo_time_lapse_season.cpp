#include "ui/club/preseason/ui_ceo_time_lapse_season.h"

#include <algorithm>

#include "core/localization/locale_manager.h"
#include "core/time/schedule_manager.h"
#include "engine/core/time.h"

namespace ui {

void UICEOTimeLapseSeason::SetData(float _timeLapseDuration, float _startTime, float _endTime) {
    timeLapseDuration = _timeLapseDuration;
    startTime = _startTime;
    endTime = _endTime;
    realTimeDistance = _endTime - _startTime;
    advance(0.0f);
}

void UICEOTimeLapseSeason::update() {
    advance(engine::Time::deltaTime());
}

void UICEOTimeLapseSeason::advance(float frameSeconds) {
    secondsCount += frameSeconds;
    // A duration of 0 or less shows the end at once.
    float progress =
        timeLapseDuration > 0.0f ? std::min(secondsCount / timeLapseDuration, 1.0f) : 1.0f;
    dateHelper = core::ScheduleManager::GetTimeToDate(startTime + realTimeDistance * progress);
    if (timeText) timeText->setText(core::LocaleManager::formatHour(dateHelper));
}

}  // namespace ui
