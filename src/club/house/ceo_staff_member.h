#pragma once

// An employee of the club living in the house (coach, marketing expert, psychologist or the
// manager's own character): its saved rows, its behaviour machine of six states, the busy flag
// of its talks and absences, its work table, tooltip and click menu.

#include <memory>
#include <string>
#include <vector>

#include "base/house/staff_events.h"
#include "club/house/npc_controller.h"
#include "core/state/h_state_machine.h"
#include "data/hub/table_fwd.h"
#include "data/ports/club_port.h"
#include "engine/core/object.h"

namespace core {
class SceneLoadedEvent;
}  // namespace core

namespace characters {
class AnimatorEvent;
}

namespace house {

using characters::AnimatorEvent;
class CEOTeamMember;
class GamePropComputer_Base;
class GamePropTable_Base;
class SMState_Base;

class CEOStaffMember : public NPCController, public DB::ClubStaff {
  public:
    // The names of the six behaviour states, in the order they are added.
    static const std::vector<std::string>& StateNames();

    CEOStaffMember() = default;
    ~CEOStaffMember() override;
    void onDestroy() override;

    // --- Construction and persistence ---

    // The prop initialisation does nothing: Init(idStaffBio) sets the staff member up.
    void Init() override {}
    // Binds the rows of that character, builds the machine in Idle and restores the save.
    void Init(int idStaffBio);
    void InitStates();
    // The state change the event's class asks for, then the current state hears the event;
    // the state is saved afterwards.
    void ManageEvent(const core::BaseEventPtr& e) override;
    // The current state's name and the placement into the transform row.
    void StoreSave();
    // The saved state (loaded directly), the saved placement, or the work table's start point
    // for a staff member never saved.
    void RestoreSave();
    SMState_Base* GetState(const std::string& stateName) const;
    // The current state's name; empty without one.
    std::string GetCurrentStateName() const;
    core::HStateMachine* StateMachine() const { return m_stateMachine.get(); }

    // --- Identity, row values and flags ---

    // The bio's id; without a bio it warns "CEOStaffMember npcBio WAS NULL!" and gives idNPC.
    int GetId() const;
    float Salary() const;
    float Quality() const;
    bool IsBusy() const { return _isBusy; }
    void setBusy() { _isBusy = true; }
    void removeBusy() { _isBusy = false; }

    // A talk with the member: the staff member stops its task and goes to the talk place.
    void StartStaffSpeech(CEOTeamMember* who);
    // Only while busy: the talk is over and the staff member goes back to work.
    void EndStaffSpeech();
    // The saved return time (a point of game time, in days).
    float getDurationOutFromHome() const;
    // The return time becomes now + `duration` days.
    void setDurationOutFromHome(float duration);
    // The scene's work table of the staff type; none for None or when the scene has none.
    GamePropTable_Base* GetMyTable() const;

    void AttachPCParts(GamePropComputer_Base& computer);
    void DetachPCParts();
    void AttachMobile();
    void DetachMobile();

    // --- Looks, tooltip and click menu ---

    void Customize() override;
    void OnSetOutline() override;
    void OnDisableOutline() override;
    void ShowContextual() override;

    DB::CCeo_My_TeamMember_TransformPtr transformSaveState;
    DB::CCeo_Staff_StatePtr staffData;
    bool isTemporalStaff = false;

  private:
    void OnAnimatorEvent(AnimatorEvent& e);
    void OnSceneLoadedEvent(core::SceneLoadedEvent& e);
    void changeState(const std::string& name, bool forced, const core::BaseEventPtr& injected);
    void unregisterHandlers();

    std::unique_ptr<core::HStateMachine> m_stateMachine;
    bool _isBusy = false;
    bool listening_ = false;
};

}  // namespace house
