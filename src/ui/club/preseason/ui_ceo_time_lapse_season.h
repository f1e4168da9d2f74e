#pragma once

#include <vector>

#include "base/time/game_date.h"
#include "engine/ui/text.h"
#include "ui/framework/ui_screen_base.h"

namespace ui {

// The clock that races through a skipped stretch of the season (CEO_TIME_LAPSE_SEASON). It only
// shows the time of day: the flow counts the same real time, closes it and moves the game clock.
class UICEOTimeLapseSeason : public UIScreenBase {
  public:
    engine::Ref<engine::ui::Text> titleText;
    engine::Ref<engine::ui::Text> timeText;

    float secondsCount = 0.0f;
    float realTimeDistance = 0.0f;
    float startTime = 0.0f;
    float endTime = 0.0f;
    float timeLapseDuration = 3.0f;
    core::GameDate dateHelper;

    void SetData(float _timeLapseDuration, float _startTime, float _endTime);
    void FillData() override {}
    void ShowData() override {}
    void update() override;
    // Advances the clock by that much frame time.
    void advance(float frameSeconds);
};

}  // namespace ui
