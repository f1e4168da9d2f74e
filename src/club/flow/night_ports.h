#pragma once

// What the club's night needs of the HUD, the week summary, the web screen, the members' bodies
// and the weekly deck. The NotBuilt implementation logs "NOT BUILT: <operation>" and does
// nothing, but for the weekly draw, which it hands to the weekly events manager.

#include <functional>
#include <memory>

namespace house {
class CEOTeamMember;
}

namespace club {

class NightPort {
  public:
    virtual ~NightPort() = default;
    // The HUD puts the clock back to the speed the player chose.
    virtual void restoreChosenSpeed() = 0;
    // The week summary keeps what to run after it.
    virtual void setAfterSummaryAction(std::function<void()> action) = 0;
    // The web screen shows a league's page.
    virtual void openLeague(int idLeague) = 0;
    // The speed of a member's walking animation.
    virtual void setMemberAnimationSpeed(house::CEOTeamMember& member, float speed) = 0;
    // The weekly events draw.
    virtual void checkWeeklyEvents() = 0;
};

class NotBuiltNightPort : public NightPort {
  public:
    void restoreChosenSpeed() override;
    void setAfterSummaryAction(std::function<void()> action) override;
    void openLeague(int idLeague) override;
    void setMemberAnimationSpeed(house::CEOTeamMember& member, float speed) override;
    void checkWeeklyEvents() override;
};

// The installed port, or the NotBuilt one; never none.
NightPort& nightPort();
// None puts the NotBuilt implementation back.
void installNightPort(std::shared_ptr<NightPort> port);

}  // namespace club
