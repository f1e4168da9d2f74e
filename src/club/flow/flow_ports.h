#pragma once

// What the manager's flow needs of the screens, the house view and the club mode that are not
// built yet. The NotBuilt implementation logs "NOT BUILT: <operation>" and returns the neutral
// value.

#include <functional>
#include <memory>
#include <string>

#include "base/club/ceo_types.h"
#include "base/ui/gui_type.h"
#include "data/catalogs/mission_types.h"

namespace engine {
class Transform;
}

namespace house {
class CEOStaffMember;
class CEOTeamMember;
}  // namespace house

namespace club {

class FlowPort {
  public:
    virtual ~FlowPort() = default;
    // Screen manager.
    virtual bool isScreenOpen(GUIType guiType) = 0;
    virtual void showScreen(GUIType guiType) = 0;
    virtual void closeScreen(GUIType guiType) = 0;
    virtual void showCEOAlert(const std::string& title, const std::string& desc, bool hasCancel,
                              std::function<void(bool ok)> answer) = 0;
    virtual void showHireStaff(CEOStaffType staffType) = 0;
    virtual void showPlayerInfoStackable(int gamerId) = 0;
    // Set-up of the screens that need data, by their screen type.
    virtual void setUpGamerScreen(GUIType guiType, int gamerId) = 0;
    virtual void setUpRivalTeam(int teamId, bool hasToStopTask) = 0;
    virtual void setUpTutorial(CEOMissionTutorial step, bool hasToStopTask) = 0;
    virtual void setUpMemberScreen(GUIType guiType, house::CEOTeamMember* member) = 0;
    // The club mode's round-one message: opens the start-of-competition alert with it; false
    // when there is none.
    virtual bool showRoundOneMessage() = 0;
    // The club game mode's end-of-day hook.
    virtual void onDayFinished() = 0;
    // The manager camera back to its default place.
    virtual void defaultLocation() = 0;
    // The manager's body (the club's CEO staff member); its talk, triggers and turns go to its
    // locomotion (src/club/flow/manager_body_locomotion.cpp).
    virtual void warpTo(house::CEOStaffMember& body, engine::Transform* target) = 0;
    virtual void setTalkStyle(house::CEOStaffMember& body, int style);
    virtual void setTrigger(house::CEOStaffMember& body, const std::string& trigger);
    virtual void lookAtMe(house::CEOStaffMember& body, engine::Transform* target);
};

class NotBuiltFlowPort : public FlowPort {
  public:
    bool isScreenOpen(GUIType guiType) override;
    void showScreen(GUIType guiType) override;
    void closeScreen(GUIType guiType) override;
    void showCEOAlert(const std::string& title, const std::string& desc, bool hasCancel,
                      std::function<void(bool ok)> answer) override;
    void showHireStaff(CEOStaffType staffType) override;
    void showPlayerInfoStackable(int gamerId) override;
    void setUpGamerScreen(GUIType guiType, int gamerId) override;
    void setUpRivalTeam(int teamId, bool hasToStopTask) override;
    void setUpTutorial(CEOMissionTutorial step, bool hasToStopTask) override;
    void setUpMemberScreen(GUIType guiType, house::CEOTeamMember* member) override;
    bool showRoundOneMessage() override;
    void onDayFinished() override;
    void defaultLocation() override;
    void warpTo(house::CEOStaffMember& body, engine::Transform* target) override;
};

// The installed port, or the NotBuilt one; never none.
FlowPort& flowPort();
// None puts the NotBuilt implementation back.
void installFlowPort(std::shared_ptr<FlowPort> port);

}  // namespace club
