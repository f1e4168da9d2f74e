#pragma once

// The club creation wizard: the manager's hiring news, the creation screen, the players screen,
// then the team's presentation (or, in the tutorial, the house).

#include <string>

#include "base/util/enum_util.h"
#include "club/flow/ceo_state_base.h"

namespace club {

class CEOState_CreateTeam : public CEOState_Base {
  public:
    VANTARO_NESTED_ENUM(CreationStep, int, PawnCreation = 0, ShowNews = 1, CreateTeam = 2,
                        CreateTeamPlayers = 3, ExitCreate = 4);

    static inline const std::string Name = "CEO_CreateTeam";
    CEOState_CreateTeam() : CEOState_Base(false, 1) { CEOState_CreateTeam::Reset(); }
    std::string GetName() const override { return Name; }

    void Init() override;
    void OnEnter() override;
    void ManageEvent(const core::BaseEventPtr& e) override;
    void OnExit() override;

    void GoToStep(CreationStep step);

    CreationStep currentStep = CreationStep::PawnCreation;
    bool isInTutorial = false;
};

}  // namespace club
