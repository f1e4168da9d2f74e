#pragma once

// What the match day and the money-trouble states need of screens and the house camera that are
// not built yet. The NotBuilt implementation logs "NOT BUILT: <operation>" and returns the
// neutral value.

#include <memory>

#include "base/ports/port_slot.h"
#include "data/hub/table_fwd.h"

namespace engine {
class GameObject;
}

namespace club {

class MatchDayPort {
  public:
    virtual ~MatchDayPort() = default;
    // The players screen's Next button leads to the pre-match screen.
    virtual void setPlayersComingFromMatch() = 0;
    // The result screen shows the defaulted match and leads straight to the league.
    virtual void initMatchResultDirectToLeague() = 0;
    // The sponsor challenge panel shows the challenge, or its completion with the amount.
    virtual void initChallengePanel(const DB::CCeo_List_Sponsor_ChallengesPtr& challenge) = 0;
    virtual void showChallengeCompleted(int amount) = 0;
    // The low-money advice screen shows the rescue amount; false when the screen is missing.
    virtual bool initLowMoneyAlert(float amount) = 0;
    // The manager camera glides to the camera anchor below the object, or to the object itself.
    virtual void moveCameraTo(engine::GameObject& anchor) = 0;
};

class NotBuiltMatchDayPort : public MatchDayPort {
  public:
    void setPlayersComingFromMatch() override;
    void initMatchResultDirectToLeague() override;
    void initChallengePanel(const DB::CCeo_List_Sponsor_ChallengesPtr& challenge) override;
    void showChallengeCompleted(int amount) override;
    bool initLowMoneyAlert(float amount) override;
    void moveCameraTo(engine::GameObject& anchor) override;
};

}  // namespace club

template <>
struct base::NotBuiltOf<club::MatchDayPort> {
    using type = club::NotBuiltMatchDayPort;
};

namespace club {

inline MatchDayPort& matchDayPort() {
    return base::port<MatchDayPort>();
}

}  // namespace club
