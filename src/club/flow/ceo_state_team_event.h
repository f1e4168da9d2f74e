#pragma once

// A sponsor event: the club either refuses it at once, or attends it as a short time-lapse
// after which the event's effects are applied and the clock jumps over its hours.

#include <string>

#include "base/util/enum_util.h"
#include "club/flow/ceo_flow_state_events.h"
#include "club/flow/ceo_state_base.h"
#include "data/hub/table_fwd.h"

namespace club {

VANTARO_ENUM(SponsorEventAsistanceType, int, ASSISTED = 0, CANCELED = 1);

class CEOState_TeamEvent : public CEOState_Base {
  public:
    static inline const std::string Name = "CEO_TeamEvent";
    static constexpr float kRealSeconds = 3.0f;

    CEOState_TeamEvent() : CEOState_Base(false, 1) { CEOState_TeamEvent::Reset(); }
    std::string GetName() const override { return Name; }

    void InjectValues(const core::BaseEventPtr& e) override;
    void OnEnter() override;
    void OnUpdate(float dt) override;
    void ManageEvent(const core::BaseEventPtr& e) override;
    void OnExit() override;
    void Reset() override;

    void ResolveGoToEvent();
    void StartTimeLapse();
    void ShowResult();
    // Opens the result screen on this event and its answer.
    void openResult();

    // The game minutes an event of that many hours, starting at that game time, jumps.
    static int MinutesToAdd(float startTime, int durationHours);

    DB::CCeo_Sponsor_EventPtr eventState;
    DB::CCeo_List_Sponsors_EventsPtr eventDefinition;
    DB::CCeo_Sponsor_StatePtr sponsorState;
    SponsorEventAsistanceType eventAssistance = SponsorEventAsistanceType::CANCELED;
    int minutesToAdd = 0;
    bool timeCounting = false;
    float realTimeCount = 0.0f;
};

}  // namespace club
