#pragma once

// NOT BUILT: the club gamer living in the house. Only what the tables already reach is here;
// the house simulation replaces this with the full member.

#include <string>

#include "core/state/base_event.h"
#include "core/util/enum_util.h"
#include "data/catalogs/gamer_data.h"
#include "data/club/member_state.h"
#include "engine/core/object.h"
#include "house/house_types.h"

class CEOTeamMember : public engine::Component {
  public:
    VANTARO_NESTED_ENUM(MoodState, int, None = 0, OnFire = 1, Normal = 2, Sad = 3, Depressed = 4,
                        Stressed = 5, Nervous = 6, Angry = 7, Bored = 8, Tired = 9, Sick = 10);

    // The member's gamer record.
    DB::CGamer_Data_CeoPtr GamerDataCEO;

    // The member's state row: fetched by the gamer's id, cached, created when missing.
    DB::CCeo_My_TeamMembers_StatePtr MyState();
    float Mood_Historial();
    // Stored clamped to 0..100.
    void setMood_Historial(float value);
    // A conflict has started and is not pending.
    bool isInDiscussion();

    // Hands an actor event to the member's behaviour machine (NOT BUILT).
    void ManageEvent(const BaseEventPtr& e);
    // Enters a special mood unless the priority check refuses it (NOT BUILT).
    void changeToSpecialMoodState(MoodState state, float value, bool checkForPriority,
                                  const std::string& locale, bool pendingOffice, bool stopTask);
    // Shows or removes an icon of the status bubble (NOT BUILT).
    void ShowWorldStatusInfo(GamerStatusInfo info);
    void RemoveStatusInfo(GamerStatusInfo info);

  private:
    DB::CCeo_My_TeamMembers_StatePtr myState_;
};
