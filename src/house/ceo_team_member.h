#pragma once

// NOT BUILT: the club gamer living in the house. Only what the tables and the club team reach
// is here; the house simulation replaces this with the full member.

#include <string>

#include "data/league/contracts.h"
#include "data/ports/club_port.h"
#include "engine/core/object.h"

namespace house {

class CEOTeamMember : public engine::Component, public DB::ClubMember {
  public:
    // Loads the gamer's record; the behaviour machine is NOT BUILT.
    void Init(int idGamer);
    // Finishes entering the current behaviour state (NOT BUILT).
    void CompleteEnterState();
    // Applies the character's looks (NOT BUILT).
    void Customize();

    // The character's bio id, which is the gamer's id.
    int GetId() const { return idNPC; }
    // The gamer record's current position (0 without a record).
    int LineupPosition() const;
    int TeamMemberIndex() const { return LineupPosition(); }
    // The gamer's contract with the club, or none.
    DB::Ckyn_team_memberPtr TeamRelation() const;
    float Mood() const;
    // The gamer record's mood state; an unknown name reads as None.
    MoodState Mood_State() const;
    // Stressed, Nervous, Angry or Depressed.
    bool isInSpecialMoodState() const;

    int idNPC = 0;
    // The change of chemistry made by the member's last chemistry update.
    float LastDeltaTeam_Chemistry = 0;

    // Hands an actor event to the member's behaviour machine (NOT BUILT).
    void ManageEvent(const core::BaseEventPtr& e) override;
    // Enters a special mood unless the priority check refuses it (NOT BUILT).
    void changeToSpecialMoodState(MoodState state, float value, bool checkForPriority,
                                  const std::string& locale, bool pendingOffice,
                                  bool stopTask) override;
    // Shows or removes an icon of the status bubble (NOT BUILT).
    void ShowWorldStatusInfo(GamerStatusInfo info) override;
    void RemoveStatusInfo(GamerStatusInfo info) override;
};

}  // namespace house
