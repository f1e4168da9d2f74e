#pragma once

// The team-task areas of the house: each shows the model of the structure that serves its task
// and keeps its broken, repairing, levelling-up and working visuals in step; a click on a
// day-task area selects its task preset; they hand out seats, beds and start positions.

#include <string>
#include <vector>

#include "base/club/ceo_types.h"
#include "characters/action_anchors.h"
#include "club/game_mode_ceo_timer.h"
#include "club/house/game_prop_area_base.h"
#include "data/catalogs/mission_types.h"
#include "data/hub/table_fwd.h"
#include "engine/core/delayed_calls.h"
#include "engine/core/routine.h"

namespace engine {
class BoxCollider;
}  // namespace engine

namespace club {
class CEOHistoryBlockUnlockedEvent;
class CEOHistoryBlockTasksEvent;
}  // namespace club

namespace house {

class CEOStructureChangeStateEvent;

// The transform of an object, or none.
engine::Transform* transformOf(const engine::Ref<engine::GameObject>& object);

// Five seats handed out by a member's index: 1 to 4 give the second to fifth seat, any other
// index the first.
template <class Seat>
class FiveSeats {
  public:
    engine::Ref<Seat> Seat1, Seat2, Seat3, Seat4, Seat5;
    Seat* GetSeat(int memberIndex) const {
        switch (memberIndex) {
            case 1:
                return Seat2.get();
            case 2:
                return Seat3.get();
            case 3:
                return Seat4.get();
            case 4:
                return Seat5.get();
            default:
                return Seat1.get();
        }
    }
};

// A task area with a structure model (or one per anchor) and its four lists of state objects.
class CEOTaskGroup_Base : public GamePropAreaBase_CEO {
  public:
    engine::Ref<engine::GameObject> structureAnchor;
    engine::Ref<engine::GameObject> structureInstance;
    // The areas with several models place one under each of these.
    ObjectList structureAnchorList;
    ObjectList structureInstances;
    ObjectList BrokenGOList;
    ObjectList WorkingGOList;
    ObjectList RepairGOList;
    ObjectList UpgradeGOList;

    void Init() override;
    // Only the structure listener goes; the area stays registered and clickable.
    void onDisable() override;
    void onDestroy() override;

    void onStructureStateChange(CEOStructureChangeStateEvent& e);
    // Hides the repair objects, then the broken ones.
    void DisableRepair();
    // The level-up: its visuals for `updateTime` seconds, then the upgraded model.
    engine::Routine UpgradeCosmeticStructure();

    // The area's task row; none for an area without a task.
    virtual DB::CCeo_List_Team_TasksPtr teamTaskRow() const { return nullptr; }
    virtual club::CEOTimerTask timerTask() const { return club::CEOTimerTask::None; }
    // The sound that loops while the structure is broken.
    virtual std::string brokenSound() const;

  protected:
    // One model under each anchor of `structureAnchorList` instead of one under
    // `structureAnchor`.
    virtual bool severalModels() const { return false; }
    // The training area keeps its broken objects until the repair visuals end.
    virtual bool keepsBrokenOnRepair() const { return false; }
    // The bedroom stops the station-broken loop on every area's event, and restarts the
    // level-up of every animator under its objects.
    virtual bool isBedroom() const { return false; }

    engine::DelayedCalls delayedCalls{*this};

  private:
    engine::GameObject* placeModel(engine::GameObject* anchor, bool upgraded);
    void collectLists(engine::GameObject* model);
    void computeCosmetics();
    void refreshOutline();
    void showWorkingState();
    void restartLevelUpAnimators();
    bool listening_ = false;
};

// The five day-task areas: a click selects their preset.
class DayTaskArea : public CEOTaskGroup_Base {
  public:
    engine::Ref<engine::GameObject> SeatEmployee;
    engine::Transform* GetSeatEmployee() const { return transformOf(SeatEmployee); }

    virtual club::CEOTimerPresset presset() const = 0;

  protected:
    // Prop click, story hooks, then the preset.
    void selectPresset();
    virtual void storyHooks() {}
};

class CEOTaskGroup_Training : public DayTaskArea, public FiveSeats<TaskGroupteamAnchor_Training> {
  public:
    bool IsInteractable() override;
    void Click() override;
    DB::CCeo_List_Team_TasksPtr teamTaskRow() const override;
    club::CEOTimerTask timerTask() const override { return club::CEOTimerTask::TeamTraining; }
    club::CEOTimerPresset presset() const override { return club::CEOTimerPresset::Training; }

  protected:
    bool severalModels() const override { return true; }
    bool keepsBrokenOnRepair() const override { return true; }
    void storyHooks() override;
};

class CEOTaskGroup_Iniciative : public DayTaskArea,
                                public FiveSeats<TaskGroupteamAnchor_Iniciative> {
  public:
    bool IsInteractable() override;
    void Click() override;
    DB::CCeo_List_Team_TasksPtr teamTaskRow() const override;
    club::CEOTimerTask timerTask() const override { return club::CEOTimerTask::TeamIniciative; }
    club::CEOTimerPresset presset() const override { return club::CEOTimerPresset::Iniciative; }

  protected:
    void storyHooks() override;
};

class CEOTaskGroup_Hype : public DayTaskArea, public FiveSeats<TaskGroupteamAnchor_Hype> {
  public:
    void Click() override;
    DB::CCeo_List_Team_TasksPtr teamTaskRow() const override;
    club::CEOTimerTask timerTask() const override { return club::CEOTimerTask::TeamHype; }
    club::CEOTimerPresset presset() const override { return club::CEOTimerPresset::Hype; }

  protected:
    void storyHooks() override;
};

// The rest area has no staff place.
class CEOTaskGroup_Rest : public DayTaskArea, public FiveSeats<TaskGroupteamAnchor_Rest> {
  public:
    void Click() override;
    DB::CCeo_List_Team_TasksPtr teamTaskRow() const override;
    club::CEOTimerTask timerTask() const override { return club::CEOTimerTask::TeamRest; }
    club::CEOTimerPresset presset() const override { return club::CEOTimerPresset::Rest; }

  protected:
    void storyHooks() override;
};

class CEOTaskGroup_Scouting : public DayTaskArea, public FiveSeats<TaskGroupteamAnchor_Scouting> {
  public:
    void Click() override;
    DB::CCeo_List_Team_TasksPtr teamTaskRow() const override;
    club::CEOTimerTask timerTask() const override { return club::CEOTimerTask::TeamScouting; }
    club::CEOTimerPresset presset() const override { return club::CEOTimerPresset::Scouting; }
    std::string brokenSound() const override;

  protected:
    void storyHooks() override;
};

// The bedroom: the members' beds and the night places of the manager and the staff.
class CEOTaskGroup_NightSleep : public CEOTaskGroup_Base {
  public:
    engine::Ref<TaskNightAnchor_Sleep> Bead1, Bead2, Bead3, Bead4, Bead5;
    engine::Ref<engine::GameObject> BeadCeo, SeatCoach, SeatPsicologist, SeatMarketing;

    TaskNightAnchor_Sleep* GetBed(int memberIndex) const;
    engine::Transform* GetSeatCEO() const { return transformOf(BeadCeo); }
    engine::Transform* GetSeatCoach() const { return transformOf(SeatCoach); }
    engine::Transform* GetSeatPsicologist() const { return transformOf(SeatPsicologist); }
    engine::Transform* GetSeatMarketing() const { return transformOf(SeatMarketing); }

    bool IsInteractable() override { return false; }
    void Click() override {}
    DB::CCeo_List_Team_TasksPtr teamTaskRow() const override;
    club::CEOTimerTask timerTask() const override { return club::CEOTimerTask::TeamSleep; }

  protected:
    bool severalModels() const override { return true; }
    bool isBedroom() const override { return true; }
};

// The dinner table: where the members start their meal. No structure.
class CEOTaskGroup_NightEat : public CEOTaskGroup_Base {
  public:
    std::vector<engine::Ref<TaskNightAnchor_Eat>> startPositions;

    void Init() override { GamePropAreaBase_CEO::Init(); }
    void onDisable() override { GamePropBase::onDisable(); }
    // The position of index `i` modulo their number; none, with a warning, when there are
    // none.
    TaskNightAnchor_Eat* GetStartPosition(int i) const;
    void Click() override { quietClick(); }
};

// Keeps a day-task area unclickable until the story unlocks its block.
class CEOTaskGroup_HistoryUnlock : public engine::Component {
  public:
    engine::Ref<engine::BoxCollider> propCollider;
    club::CEOTimerPresset taskType = club::CEOTimerPresset::None;
    engine::Ref<engine::GameObject> propCanvas;
    DB::CEOHistoryBlock block = DB::CEOHistoryBlock::NONE;

    void Init();
    void prepareBlock();
    void onHistoryUnlock(club::CEOHistoryBlockUnlockedEvent& e);
    void onBlockTask(club::CEOHistoryBlockTasksEvent& e);
    void onDisable() override;

  private:
    void setCollider(bool enabled);
    void setCanvas(bool shown);
};

}  // namespace house
