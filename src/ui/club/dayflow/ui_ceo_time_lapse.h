#pragma once

#include <vector>

#include "base/time/game_date.h"
#include "data/hub/table_fwd.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "ui/framework/ui_screen_base.h"

namespace ui {

// The clock that runs a sponsor event's hours in a few real seconds (CEO_TIME_LAPSE). It only
// shows the time: the flow moves the game clock and closes it.
class UICEOTimeLapse : public UIScreenBase {
  public:
    engine::Ref<engine::ui::Text> titleText;
    engine::Ref<engine::ui::Text> timeText;
    engine::Ref<engine::ui::Image> sponsorIcon;

    float secondsCount = 0.0f;
    float realTimeDistance = 0.0f;
    float startTime = 0.0f;
    float endTime = 0.0f;
    float timeLapseDuration = 3.0f;
    DB::CCeo_List_Team_TasksPtr teamTask;
    core::GameDate dateHelper;

    void SetSponsorData(const DB::CCeo_List_SponsorsPtr& sponsor,
                        const DB::CCeo_List_Sponsors_EventsPtr& eventInfo, float _startTime,
                        float _endTime);
    void SetData(const DB::CCeo_List_Team_TasksPtr& _teamTask, float _timeLapseDuration,
                 float _startTime, float _endTime);
    void FillData() override {}
    void ShowData() override {}
    void update() override;
    // Advances the display by that much real time.
    void advance(float frameSeconds);
};

}  // namespace ui
