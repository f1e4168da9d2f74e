#pragma once

// The start of a manager who takes over a club: the sponsors screen (with the objectives and
// competitions around it), then the team's presentation.

#include <string>

#include "base/util/enum_util.h"
#include "club/flow/ceo_state_base.h"

namespace club {

class CEOState_ManagerStart : public CEOState_Base {
  public:
    VANTARO_NESTED_ENUM(CreationStep, int, PawnCreation = 0, Objectives = 1, Sponsors = 2,
                        Competitons = 3, Cinematic = 4);

    static inline const std::string Name = "CEO_ManagerStart";
    CEOState_ManagerStart() : CEOState_Base(false, 1) { CEOState_ManagerStart::Reset(); }
    std::string GetName() const override { return Name; }

    void OnEnter() override;
    void ManageEvent(const core::BaseEventPtr& e) override;
    void OnExit() override;

    void GoToStep(CreationStep step);

    CreationStep currentStep = CreationStep::Sponsors;
};

}  // namespace club
