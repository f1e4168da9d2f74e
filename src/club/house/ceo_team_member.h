#pragma once

// A gamer of the club's line-up living in the house: his saved rows, his behaviour machine of 17
// states, his values, diet, individual tasks, discussions, gift requests and moods.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/assets/ts_resources.h"
#include "base/club/ceo_types.h"
#include "base/view/context_option_type.h"
#include "club/house/animation_props.h"
#include "club/house/npc_controller.h"
#include "core/state/h_state_machine.h"
#include "data/hub/table_fwd.h"
#include "data/ports/club_port.h"
#include "engine/core/object.h"

namespace core {
class SceneLoadedEvent;
class BaseState;
}  // namespace core

namespace assets {
class ResourceHandle;
}  // namespace assets

namespace engine {
class AudioClip;
}  // namespace engine

namespace DB {
class CCeo_List_Gamer_States;
class CCeo_List_Gamer_State_History;
class CCharacter_Bio;
}  // namespace DB

namespace characters {
class AnimatorEvent;
}

namespace house {

using characters::AnimatorEvent;
class GamePropComputer_Base;
class TMState_Base;

class CEOTeamMember : public NPCController, public DB::ClubMember {
  public:
    // The names of the 17 behaviour states, in the order the member adds them.
    static const std::vector<std::string>& StateNames();

    CEOTeamMember() = default;
    ~CEOTeamMember() override;
    void onDestroy() override;

    // --- Construction and persistence ---

    // The prop initialisation does nothing for a member: Init(idGamer) sets it up.
    void Init() override {}
    // Binds the member to the gamer's rows, builds the behaviour machine in Idle and puts back
    // the saved state and placement.
    void Init(int idGamer);
    // Creates the 17 states, gives each this member and adds it to the machine.
    void InitStates();
    // Loads the saved state directly (no walk, no set-up) and the saved placement; a member never
    // saved is put at a random free spawn point.
    void RestoreSave();
    // Writes the current state's name, the placement and the state's sub-type into the row.
    void StoreSave();
    // Runs the normal entry of a state that RestoreSave loaded directly, when it needs one.
    void CompleteEnterState();
    // Dresses the character and gives it the animator controller of its sex.
    void Customize() override;
    TMState_Base* GetState(const std::string& name) const;
    // The current state's name; empty without one.
    std::string GetCurrentStateName() const;
    // Asks the current state to send the member back to the idle area.
    void GoToIdleArea();
    // Decides from the event's class (and for team tasks from the member's situation) whether
    // the member changes state, hands the event to the current state and saves.
    void ManageEvent(const core::BaseEventPtr& e) override;
    core::HStateMachine* StateMachine() const { return m_stateMachine.get(); }

    // --- Identity and gamer data ---

    // The bio's id; without a bio it logs "CEOTeamMember npcBio WAS NULL!" and gives idNPC.
    int GetId() const;
    DB::Ckyn_team_memberPtr TeamRelation() const { return teamRel; }
    // The gamer record's current position (0 without a record).
    int LineupPosition() const;
    int TeamMemberIndex() const { return LineupPosition(); }
    int NaturalPosition() const;
    bool IsCaptain() const;
    float Skill1() const;
    float Skill2() const;
    float Skill3() const;
    float Skill4() const;
    float Skill7() const;
    float Skill8() const;
    void setSkill1(float value);
    void setSkill2(float value);
    void setSkill3(float value);
    void setSkill4(float value);
    void setSkill7(float value);
    void setSkill8(float value);
    int Average() const;
    // The long name and the icon of a line-up position.
    static std::string GetPositionName(int position);
    static base::TSResourceEntry GetPositionSprite(int position);

    // --- Values: each setter clamps to 0..100 and keeps the change as the last delta ---

    float Mood() const;
    void setMood(float value);
    float Health();
    // At 0 or less, once the house-2 HUD is unlocked, the member turns Sick.
    void setHealth(float value);
    float GamerRelationship();
    void setGamerRelationship(float value);
    void setMood_Historial(float value);
    float ReturnTime() const;
    void setReturnTime(float value);
    // Adds the history row's experience to the mood history; nothing without a row.
    void RefreshMoodHistorial(const std::shared_ptr<DB::CCeo_List_Gamer_State_History>& history);

    float LastDeltaEnergy() const { return _lastDeltaEnergy; }
    float LastDeltaFocus() const { return _lastDeltaFocus; }
    float LastDeltaMood() const { return _lastDeltaMood; }
    float LastDeltaCool() const { return _lastDeltaCool; }
    float LastDeltaTeam_Analisys() const { return _lastDeltaTeam_Analisys; }
    float LastDeltaRelationship() const { return _lastDeltaRelationship; }
    float LastDeltaFamePotential() const { return _lastDeltaFamePotential; }
    float LastDeltaHealth() const { return _lastDeltaHealth; }
    float LastDeltaFatigue() const { return _lastDeltaFatigue; }
    float LastDeltaMood_Historial() const { return _lastDeltaMood_Historial; }
    float LastDeltaStress() const { return _lastDeltaStress; }
    float LastDeltaCeoRelation() const { return _lastDeltaCeoRelation; }

    // --- Diet, individual tasks, discussions, gifts ---

    // Applies the day's three meals to mood and health; their cost.
    float ProcessDiet();
    // Stores the individual task; in SpecialMoodDisobeing or OfficeMeeting also starts it.
    void ChangeIndividualTask(club::CEOTimerTask newTask, float duration, float value,
                              const std::string& substate);
    void StoreNextIndividualTask_OLD(club::CEOTimerTask task);
    // Ends the discussion and sends the member back to Idle and to the club's task.
    void clearDiscussion();
    bool IsWaitingForGift();
    // Settles a gift request: an unaffordable gift (by its absolute cost) or a refused one makes
    // the member Angry; an accepted one is paid.
    void ResolveGiftAsk(const DB::CTemplate_KYN_Mails_Special_GifsPtr& gift, bool accepted);

    // --- Moods ---

    // The gamer record's mood state; an unreadable name reads as Normal.
    MoodState Mood_State() const;
    // Stressed, Nervous, Angry or Depressed.
    bool isInSpecialMoodState() const;
    // Any mood but None and Normal.
    bool isInSpecialMoodState_OLD() const;
    // The row's check order is at least the current mood's.
    bool canChangeToMoodState(const std::shared_ptr<DB::CCeo_List_Gamer_States>& state) const;
    void changeToSpecialMoodState(MoodState state, float value, bool checkForPriority,
                                  const std::string& locale, bool pendingOffice,
                                  bool stopTask) override;
    void changeGamerMoodState(MoodState state);
    void ForceChangeMoodState(MoodState state);
    // Back to Normal; the argument is not consulted.
    void ClearMoodState(MoodState state);
    // baseAmount - Ambition / 10, kept within 1..99.
    float CalculeAmountLimit(float baseAmount) const;
    void checkEnergyStates(float lastTaskEnergy);
    void checkFoodStatus();
    void checkSick();
    void checkHealSick();
    void checkSad();
    void checkHealSad();
    // In TeamTask: stops the task and disobeys.
    void checkStopTask();
    void SetNervous();
    void SetStressed();
    void SetDepressed();
    void RefreshMoodState();
    void clearMoodFX();
    static assets::ResourceHandle* GetMoodStateSprite(const std::string& moodState);
    static std::string GetMoodName(const std::string& moodState);
    static std::string GetMoodDescription(const std::string& moodState);
    // The resource path of the disobeying member's voice clip.
    std::string getAudioClipForCurrentMood() const;

    // --- Status bubbles ---

    // The bubbles of the saved situation: skill points, ban, injury, mood, gift.
    void InitStatusInfos();
    void ShowWorldStatusInfo(GamerStatusInfo info) override;
    void RemoveStatusInfo(GamerStatusInfo info) override;

    // --- Fields ---

    DB::Ckyn_team_memberPtr teamRel;
    DB::CCeo_My_TeamMember_TransformPtr transformSaveState;
    club::CEOTimerTask storedNextIndividualTask = club::CEOTimerTask::None;
    bool needsToCompleteEnterState = false;
    // The change of chemistry made by the member's last chemistry update.
    float LastDeltaTeam_Chemistry = 0;
    // The props the animations have placed on the member, by prefab.
    std::map<std::string, FXSet> animationSpawnerPool;

  private:
    void OnAnimatorEvent(AnimatorEvent& e);
    void OnSceneLoadedEvent(core::SceneLoadedEvent& e);
    void changeState(const std::string& name, bool forced, const core::BaseEventPtr& injected);
    void routeTeamTask(const core::BaseEventPtr& e);
    void turnAngryAboutGift();
    void setSpecialMoodFromWeeklyEvent(MoodState state, const std::string& captionKey);
    void unregisterHandlers();

    std::unique_ptr<core::HStateMachine> m_stateMachine;
    bool listening_ = false;
    float _lastDeltaEnergy = 0;
    float _lastDeltaFocus = 0;
    float _lastDeltaMood = 0;
    float _lastDeltaCool = 0;
    float _lastDeltaTeam_Analisys = 0;
    float _lastDeltaRelationship = 0;
    float _lastDeltaFamePotential = 0;
    float _lastDeltaHealth = 0;
    float _lastDeltaFatigue = 0;
    float _lastDeltaMood_Historial = 0;
    float _lastDeltaStress = 0;
    float _lastDeltaCeoRelation = 0;

  public:
    // --- World presence: status widget, task panel, click menu, hover panel, hand props ---

    // Shows or hides the bubbles; nothing before the status widget exists.
    void setParentStatusInfoVisibility(bool active);
    // The task panel with the current state's icon, counting between the game times (days).
    void ShowWorldTaskInfo(float startTime, float endTime);
    // Clears the panel, gives it back to the pool and forgets it.
    void HideWorldTaskInfo();
    // The icon of a relax, an outing or a staff talk by its kind; the crying icon for any other
    // state, and with a warning for a kind without an icon.
    static assets::ResourceHandle& getIndividualTaskIcon(const core::BaseState* baseState);
    // The icons of the individual tasks by the kind's name, built on first read.
    static const std::map<std::string, assets::ResourceHandle*>& IndividualTaskIcons();
    // The click menu: the member's options in the house, his name, line-up index and portrait.
    void ShowContextual() override;
    std::vector<view::ContextOptionType> getContextualOptions();
    // The hover information at the pointer, unless the outline is forced; closing it.
    void OnSetOutline() override;
    void OnDisableOutline() override;
    void AttachPCParts(GamePropComputer_Base& computer);
    void DetachPCParts();
    void AttachMobile();
    void DetachMobile();
    // Plays the clip every 2.46 s of real time until StopPuchSack.
    void PlayPuchSack(std::shared_ptr<engine::AudioClip> clip);
    // Stops every routine running on the member.
    void StopPuchSack();
    // The states call it when they leave; the bubbles follow the records on their own.
    void refreshTeamMemberBanInjuryState() {}
    // Where the floating widgets hang: the child "AnchorNPCInfo", made over the head when the
    // body has none.
    engine::Transform* AnchorNPCInfo();

    engine::Ref<engine::GameObject> worldGamerStatus;
    engine::Ref<engine::GameObject> worldTaskInfo;

  private:
    engine::GameObject* widgetFromPool(const std::string& assetPath);
};

}  // namespace house
